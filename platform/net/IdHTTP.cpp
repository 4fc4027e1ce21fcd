/*
 * Runs GET and POST requests over libcurl and turns each outcome into reply text or an exception.
 * Get and both forms of Post go through perform, which builds the header list, runs the transfer
 * and fills Response. During the transfer ReadHeader picks the content type and character set out
 * of the header lines, and DecodeCharSet uses that set afterwards. Request is only read and so
 * serves several calls, while perform starts Response afresh once it has a handle.
 */
#include "platform/net/IdHTTP.h"

#include <new>
#include <string_view>

#include "platform/net/CurlShared.h"

namespace net {

namespace {

namespace texts {
constexpr const char* kSemTempo = "Time-outs must be positive";
constexpr const char* kCurl = "The HTTP client could not start";
constexpr const char* kGrande = "reply too large";
} // namespace texts

using namespace detail;

void ReadHeader(TIdHTTPResponse& r, std::string_view data) {
    std::string line(data);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // A new status line voids what an earlier set said: the content type of a 100 reply must not
    // decide how the final body is decoded.
    if (line.rfind("HTTP/", 0) == 0) {
        r.ContentType.clear();
        r.CharSet.clear();
    } else if (auto colon = line.find(':');
               colon != std::string::npos && rtl::SameText(line.substr(0, colon), "Content-Type")) {
        r.ContentType = rtl::Trim(line.substr(colon + 1));
        r.CharSet = CharSetOf(r.ContentType);
    }
}

struct Headers {
    TIdHTTPResponse* response = nullptr;
    bool failed = false;
};

// Header lines of the reply; a redirect or a 100 status starts a new set.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) noexcept {
    auto* h = static_cast<Headers*>(user);
    try {
        ReadHeader(*h->response, std::string_view(data, size * count));
    } catch (...) {
        h->failed = true;
        return 0;
    }
    return size * count;
}

} // namespace

TIdHTTP::TIdHTTP(rtl::TComponent* owner) : rtl::TComponent(owner) {
    GlobalInit();
}

std::string TIdHTTP::Get(const std::string& url) {
    return perform(url, nullptr, Request.ContentType, true);
}

std::string TIdHTTP::Post(const std::string& url, const rtl::TStrings& fields) {
    const std::string body = FormBody(fields);
    return perform(url, &body, "application/x-www-form-urlencoded", true);
}

void TIdHTTP::Post(const std::string& url, const std::string& source, std::string& responseContent) {
    responseContent = perform(url, &source, Request.ContentType, false);
}

std::string TIdHTTP::perform(const std::string& url, const std::string* body, const std::string& contentType,
                             bool decode) {
    if (ConnectTimeout <= 0 || ReadTimeout <= 0)
        throw EIdException(texts::kSemTempo);
    CurlHandle curl(curl_easy_init());
    if (!curl)
        throw EIdException(texts::kCurl);
    CURL* c = curl.get();
    // Reset before the header checks, so a call refused for a bad header leaves no earlier reply
    // behind.
    Response = {};
    Body reply;
    reply.limit = MaxReplySize > 0 ? MaxReplySize : kDefaultMaxReplySize;
    Headers headerSink{&Response};
    char error[CURL_ERROR_SIZE] = {};

    // The user agent is set through an option of its own and does not pass through Append, so it
    // is checked here.
    CheckHeaderText("User-Agent", Request.UserAgent);
    HeaderList headers;
    if (!contentType.empty())
        Append(headers, "Content-Type: " + contentType, texts::kCurl);
    if (!Request.ContentEncoding.empty())
        Append(headers, "Content-Encoding: " + Request.ContentEncoding, texts::kCurl);
    if (!Request.ContentLanguage.empty())
        Append(headers, "Content-Language: " + Request.ContentLanguage, texts::kCurl);
    Append(headers, "Accept: " + Request.Accept, texts::kCurl);
    Append(headers, "Expect:", texts::kCurl); // no 100-continue round trip
    for (int i = 0; i < Request.CustomHeaders.Count(); ++i)
        Append(headers, Request.CustomHeaders[i], texts::kCurl);

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, Request.UserAgent.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ConnectTimeout));
    // libcurl counts this over the whole transfer, connecting included, so ReadTimeout bounds the
    // entire request and not a single read.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(ReadTimeout));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CAFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, CAFile.c_str());
    if (AllowCookies)
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // in memory, this request only
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &headerSink);
    // A declared length over the limit is refused before the body comes.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(reply.limit));
    // libcurl keeps the pointer without copying, so body has to live until curl_easy_perform
    // returns; the explicit size lets zero bytes pass through.
    if (body) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }

    const CURLcode rc = curl_easy_perform(c);
    // The flags are read before rc, since a callback that stopped the transfer shows in rc only as
    // a write error.
    if (reply.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        throw EIdException(texts::kGrande);
    if (reply.failed || headerSink.failed)
        throw std::bad_alloc();
    if (rc != CURLE_OK)
        throw EIdException(error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)));
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    Response.ResponseCode = static_cast<int>(code);
    // Uses the set that ReadHeader noted during the transfer. It runs before the status is judged,
    // so the exception's ErrorMessage carries text in the same form as a success would return.
    std::string text = decode ? DecodeCharSet(reply.text, Response.CharSet) : std::move(reply.text);
    // Redirects are not followed: their body is no answer to the request.
    if (code >= 300) {
        const std::string reason = StatusText(static_cast<int>(code));
        // 404 gives "HTTP/1.1 404 Not Found"; a code StatusText does not know, such as 418, gives
        // "HTTP/1.1 418" alone. The version is fixed text and not the server's.
        throw EIdHTTPProtocolException(
            static_cast<int>(code), "HTTP/1.1 " + std::to_string(code) + (reason.empty() ? "" : " " + reason),
            std::move(text));
    }
    return text;
}

// Lines a=1 and b=2 give a=1&b=2. Only the joined text is trimmed, so blanks beside an inner &
// stay, and an empty list gives an empty body.
std::string FormBody(const rtl::TStrings& fields) {
    std::string body;
    for (int i = 0; i < fields.Count(); ++i) {
        if (i)
            body += '&';
        body += fields[i];
    }
    return rtl::Trim(body);
}

std::string CharSetOf(const std::string& contentType) {
    const std::string lower = rtl::LowerCase(contentType);
    const size_t p = lower.find("charset=");
    if (p == std::string::npos)
        return "";
    // Skips the 8 characters of "charset=". From text/xml; charset="ISO-8859-1"; v=1 the lowered
    // rest is cut at the semicolon, trimmed and unquoted to iso-8859-1.
    std::string cs = lower.substr(p + 8);
    if (auto end = cs.find(';'); end != std::string::npos)
        cs.erase(end);
    cs = rtl::Trim(cs);
    if (cs.size() >= 2 && cs.front() == '"' && cs.back() == '"')
        cs = cs.substr(1, cs.size() - 2);
    return cs;
}

std::string DecodeCharSet(const std::string& body, const std::string& charset) {
    // The comparison is exact, so it relies on the lower case that CharSetOf gives.
    if (charset != "iso-8859-1" && charset != "latin1" && charset != "latin-1" && charset != "windows-1252" &&
        charset != "iso8859-1")
        return body;
    std::string out;
    out.reserve(body.size() + body.size() / 8);
    for (unsigned char ch : body) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            // A Latin-1 byte equals its code point and from 0x80 up needs two UTF-8 bytes: 0xE9
            // becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

} // namespace net

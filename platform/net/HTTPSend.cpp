/*
 * Sends one HTTP request per call through a fresh libcurl handle and replaces the object's request
 * data with the reply's. HTTPMethod reads Headers, Document and MimeType, lets KeepHeader and
 * detail::WriteBody collect the reply into locals, and moves the outcome into the same members
 * once the transfer is over. A caller who uses the object again therefore has to call Clear and
 * fill in the request anew, or the last reply's headers and body go out as the next request.
 */
#include "platform/net/HTTPSend.h"

#include <new>
#include <string_view>

#include "platform/net/CurlShared.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/SysUtils.h"

namespace net {

namespace {

namespace texts {
constexpr const char* kSemTempoHTTPSend = "Time-outs must be positive";
constexpr const char* kCurlHTTPSend = "The HTTP client could not start";
constexpr const char* kGrandeHTTPSend = "reply too large";
} // namespace texts

struct ReplyHeaders {
    rtl::TStringList* lines = nullptr;
    bool failed = false;
};

// Each reply header line; a new status line (a 100, a proxy's) starts the set again.
size_t KeepHeader(char* data, size_t size, size_t count, void* user) noexcept {
    auto* h = static_cast<ReplyHeaders*>(user);
    try {
        std::string line(data, size * count);
        // The blank line that closes a header set is empty after this and is not kept.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // Position 0 makes rfind test only the start of the line. When a 100 reply is followed by
        // a 200, only the lines of the 200 remain.
        if (line.rfind("HTTP/", 0) == 0)
            h->lines->Clear();
        else if (!line.empty())
            h->lines->Add(line);
    } catch (...) {
        h->failed = true;
        return 0;
    }
    return size * count;
}

} // namespace

THTTPSend::THTTPSend(rtl::TComponent* owner) : rtl::TComponent(owner) {
    detail::GlobalInit();
}

// Drops MimeType too, so the next body needs its type set again; the time-out, certificate files,
// CA bundle and size limit stay.
void THTTPSend::Clear() {
    Headers.Clear();
    Document.clear();
    MimeType.clear();
    ResultCode = 0;
    ResultString.clear();
    SocketError = 0;
}

bool THTTPSend::HTTPMethod(const std::string& Method, const std::string& URL) {
    if (Timeout <= 0)
        throw EIdException(texts::kSemTempoHTTPSend);
    detail::CurlHandle curl(curl_easy_init());
    if (!curl)
        throw EIdException(texts::kCurlHTTPSend);
    CURL* c = curl.get();
    detail::Body reply;
    // Zero or a negative limit falls back to 16 MiB (16,777,216 bytes).
    reply.limit = MaxReplySize > 0 ? MaxReplySize : int64_t{16} << 20;
    char error[CURL_ERROR_SIZE] = {};

    detail::HeaderList headers;
    if (!MimeType.empty())
        detail::Append(headers, "Content-Type: " + MimeType, texts::kCurlHTTPSend);
    detail::Append(headers, "Expect:", texts::kCurlHTTPSend);
    for (int i = 0; i < Headers.Count(); ++i)
        detail::Append(headers, Headers[i], texts::kCurlHTTPSend);

    curl_easy_setopt(c, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Replaces only the verb on the request line; whether a body goes along is settled by the
    // options set under hasBody.
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, Method.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timeout));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Decodes gzip and deflate replies; the caller's own Accept-Encoding line is what is sent.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CAFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, CAFile.c_str());
    if (!CertificateFile.empty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT, CertificateFile.c_str());
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
    }
    if (!PrivateKeyFile.empty()) {
        curl_easy_setopt(c, CURLOPT_SSLKEY, PrivateKeyFile.c_str());
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    if (!KeyPassword.empty())
        curl_easy_setopt(c, CURLOPT_KEYPASSWD, KeyPassword.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, detail::WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    rtl::TStringList replyHeaders;
    ReplyHeaders sink{&replyHeaders};
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, KeepHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &sink);
    // This refuses a declared length over the limit; WriteBody counts the decoded bytes, which
    // catches replies with no length and small compressed ones that unpack beyond it.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(reply.limit));
    // POST, PUT and the like send a body even when Document is empty, with a length of zero.
    // libcurl does not copy the bytes, so Document has to stay untouched until the transfer ends.
    const bool hasBody = !Document.empty() || (Method != "GET" && Method != "HEAD");
    if (hasBody) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, Document.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Document.size()));
    } else if (Method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }

    const CURLcode rc = curl_easy_perform(c);
    // The key's passphrase leaves no copy in the handle once the call is over.
    curl_easy_setopt(c, CURLOPT_KEYPASSWD, nullptr);
    // Tested before rc, because a callback that gave up shows there only as a write error. The
    // members still hold the request when this is thrown.
    if (reply.failed || sink.failed)
        throw std::bad_alloc();
    ResultCode = 0;
    SocketError = rc == CURLE_COULDNT_CONNECT ? 10061 : 0;
    Headers.Clear();
    Document.clear();
    MimeType.clear();
    if (reply.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        ResultString = texts::kGrandeHTTPSend;
        return false;
    }
    if (rc != CURLE_OK) {
        ResultString = error[0] ? std::string(error) : std::string(curl_easy_strerror(rc));
        return false;
    }
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    ResultCode = static_cast<int>(code);
    ResultString = detail::StatusText(ResultCode);
    Headers.Assign(replyHeaders);
    Document = std::move(reply.text);
    MimeType = ReplyHeader("Content-Type");
    return true;
}

// Splits at the first colon, so a value such as 10:30:00 stays whole; the first matching line wins
// when a header is repeated.
std::string THTTPSend::ReplyHeader(const std::string& Name) const {
    for (int i = 0; i < Headers.Count(); ++i) {
        const std::string& line = Headers[i];
        const size_t colon = line.find(':');
        if (colon != std::string::npos && rtl::SameText(rtl::Trim(line.substr(0, colon)), Name))
            return rtl::Trim(line.substr(colon + 1));
    }
    return "";
}

} // namespace net

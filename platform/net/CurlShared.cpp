/*
 * Checks header lines, starts libcurl once for the process and collects reply bodies for both HTTP
 * clients. A client calls GlobalInit when it is constructed, builds its header list through
 * Append, which checks each line first, and gives WriteBody to libcurl with a Body as its user
 * pointer. After the transfer it reads the Body's flags and names the status with StatusText.
 */
#include "platform/net/CurlShared.h"

#include <mutex>

#include "platform/net/IdHTTP.h"

namespace net::detail {

namespace {

namespace curltexts {
// Names the header only: its value may be a token or a password.
constexpr const char* kControleCabecalho = "A control character is not allowed in the HTTP header ";
} // namespace curltexts

// Takes the bytes as unsigned, so UTF-8 bytes from 0x80 up pass; as signed char they could compare
// below 0x20.
bool HasControl(const std::string& text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return true;
    return false;
}

} // namespace

void CheckHeaderText(const std::string& name, const std::string& value) {
    if (HasControl(name) || HasControl(value))
        throw EIdException(curltexts::kControleCabecalho + (HasControl(name) ? std::string() : name));
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Append(HeaderList& list, const std::string& line, const char* failure) {
    const size_t colon = line.find(':');
    CheckHeaderText(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 1));
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (!grown)
        throw EIdException(failure);
    // libcurl returns the same head when the list was not empty, so ownership is released first:
    // reset alone would free the list it had just taken.
    list.release();
    list.reset(grown);
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    // Checked before the append, so text stays within the limit: with a limit of 10 and 8 bytes
    // held, a chunk of 3 is refused and a chunk of 2 fits.
    if (static_cast<int64_t>(body->text.size() + n) > body->limit) {
        body->tooLarge = true;
        return 0;
    }
    try {
        body->text.append(data, n);
    } catch (...) {
        body->failed = true;
        return 0;
    }
    return n;
}

std::string StatusText(int code) {
    switch (code) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "";
    }
}

} // namespace net::detail

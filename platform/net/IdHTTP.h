#pragma once
// The HTTP client of the manager windows (IdHTTP1): GET and form POST over libcurl, with the request
// fields the windows set, one custom-header line list, replies decoded from their declared character set,
// finite time-outs and TLS peer verification.
#include <cstdint>
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace net {

// A transport failure (no connection, time-out, TLS refused): the message is the client's text.
class EIdException : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EIdException"; }
};
// The server answered with an error status; the message is the status line's text.
class EIdHTTPProtocolException : public EIdException {
public:
    EIdHTTPProtocolException(int code, const std::string& message, std::string body)
        : EIdException(message), ErrorCode(code), ErrorMessage(std::move(body)) {}
    const char* ClassName() const override { return "EIdHTTPProtocolException"; }
    int ErrorCode;
    std::string ErrorMessage; // the reply body
};

struct TIdHTTPRequest {
    std::string ContentType;
    std::string ContentEncoding;
    std::string ContentLanguage;
    std::string Accept;
    std::string UserAgent;
    // Lines "Name: value" sent as they stand, after the fields above.
    rtl::TStringList CustomHeaders;
};

struct TIdHTTPResponse {
    int ResponseCode = 0;
    std::string ContentType;
    std::string CharSet; // as declared by the reply; empty when none
};

class TIdHTTP : public rtl::TComponent {
public:
    explicit TIdHTTP(rtl::TComponent* owner);
    std::string ClassName() const override { return "TIdHTTP"; }

    TIdHTTPRequest Request;
    TIdHTTPResponse Response;
    bool AllowCookies = true;
    // Milliseconds; zero is refused so that no request waits forever.
    int ConnectTimeout = 15000;
    int ReadTimeout = 120000;
    // A CA bundle for TLS peers; empty uses the system's. Verification is never switched off.
    std::string CAFile;
    // Bytes of a reply body at most; a longer one ends the transfer with "reply too large".
    int64_t MaxReplySize = kDefaultMaxReplySize;
    static constexpr int64_t kDefaultMaxReplySize = int64_t{64} << 20;

    // The reply body as UTF-8 text; an error status, and a redirect (which is not followed), raise
    // EIdHTTPProtocolException.
    std::string Get(const std::string& url);
    // Sends the lines joined by "&", trimmed at both ends, as a form; the values are taken as already
    // encoded.
    std::string Post(const std::string& url, const rtl::TStrings& fields);
    // Sends the bytes as they stand under Request.ContentType and gives the reply's bytes undecoded (an
    // XML reply names its own encoding); an error status raises EIdHTTPProtocolException with the bytes.
    void Post(const std::string& url, const std::string& source, std::string& responseContent);

private:
    std::string perform(const std::string& url, const std::string* body, const std::string& contentType,
                        bool decode);
};

// The body of a form post: the lines joined by "&", trimmed at both ends.
std::string FormBody(const rtl::TStrings& fields);
// Latin-1 (ISO-8859-1, Windows-1252 read as Latin-1) to UTF-8; UTF-8 and unknown sets pass unchanged.
std::string DecodeCharSet(const std::string& body, const std::string& charset);
// The charset parameter of a Content-Type value, in lower case; empty when none.
std::string CharSetOf(const std::string& contentType);

} // namespace net

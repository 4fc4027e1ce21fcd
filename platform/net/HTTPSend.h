#pragma once
// The HTTP client of the PIX provider (THTTPSend): any method, the request's header lines and body, TLS
// with a client certificate and key, compressed replies decoded, finite time-outs. It follows no redirect
// and raises on no status: the caller reads ResultCode and the reply's headers and decides.
#include <cstdint>
#include <string>

#include "platform/rtl/Classes.h"

namespace net {

class THTTPSend : public rtl::TComponent {
public:
    explicit THTTPSend(rtl::TComponent* owner);
    std::string ClassName() const override { return "THTTPSend"; }

    // Request header lines "Name: value", sent as they stand; after a call, the reply's header lines.
    rtl::TStringList Headers;
    // The request body before a call, the reply body (decompressed) after it.
    std::string Document;
    // Content type of the request body; after a call, the reply's.
    std::string MimeType;
    // Milliseconds for the whole exchange; zero is refused so that no request waits forever.
    int Timeout = 90000;
    // PEM files of the client certificate and its private key, and the key's passphrase.
    std::string CertificateFile, PrivateKeyFile, KeyPassword;
    // A CA bundle for the peer; empty uses the system's. Verification is never switched off.
    std::string CAFile;
    int64_t MaxReplySize = int64_t{16} << 20;

    int ResultCode = 0;
    std::string ResultString; // the reason phrase of the status
    // The socket layer's code of the last failure: 10061 when the peer refused the connection, else 0.
    int SocketError = 0;

    // Clears the headers, the body and the last result.
    void Clear();
    // Sends the request; false with ResultString holding the transport's text when no reply came.
    bool HTTPMethod(const std::string& Method, const std::string& URL);
    // The value of a reply header, empty when absent (names compare without regard to case).
    std::string ReplyHeader(const std::string& Name) const;
};

} // namespace net

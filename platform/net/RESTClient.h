#pragma once
// The REST client components (TRESTClient, TRESTRequest, TRESTResponse and the basic and bearer
// authenticators) over THTTPSend: one request at a time, waiting for its answer, TLS verified.
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace net {

class THTTPSend;

// A call that got no answer, or an answer with status 500 or above while the client raises on those.
class ERESTException : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "ERESTException"; }
};

enum class TRESTRequestMethod { rmGET, rmPOST, rmPUT, rmDELETE, rmPATCH };

class TCustomAuthenticator : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;
    virtual void ResetToDefaults() = 0;
    // Adds the authorisation of the request.
    virtual void Authenticate(THTTPSend& http) const = 0;
};

class THTTPBasicAuthenticator : public TCustomAuthenticator {
public:
    using TCustomAuthenticator::TCustomAuthenticator;
    std::string ClassName() const override { return "THTTPBasicAuthenticator"; }
    std::string Username, Password;
    void ResetToDefaults() override;
    void Authenticate(THTTPSend& http) const override;
};

enum class TOAuth2TokenType { ttNONE, ttBEARER };

class TOAuth2Authenticator : public TCustomAuthenticator {
public:
    using TCustomAuthenticator::TCustomAuthenticator;
    std::string ClassName() const override { return "TOAuth2Authenticator"; }
    std::string AccessToken;
    TOAuth2TokenType TokenType = TOAuth2TokenType::ttNONE;
    void ResetToDefaults() override;
    void Authenticate(THTTPSend& http) const override;
};

class TRESTResponse : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;
    std::string ClassName() const override { return "TRESTResponse"; }
    int StatusCode = 0;
    std::string Content;
    std::string ContentType;
    void ResetToDefaults();
};

class TRESTClient : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;
    std::string ClassName() const override { return "TRESTClient"; }
    std::string BaseURL;
    TCustomAuthenticator* Authenticator = nullptr;
    // An answer with status 500 or above raises instead of returning.
    bool RaiseExceptionOn500 = true;
    // A CA bundle for the peer; empty uses the system's.
    std::string CAFile;
    // Clears the base address; the authenticator stays, as the calls after a login need it.
    void ResetToDefaults();
};

class TRESTRequest : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;
    std::string ClassName() const override { return "TRESTRequest"; }
    TRESTClient* Client = nullptr;
    TRESTResponse* Response = nullptr;
    TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
    int Timeout = 30000; // milliseconds
    std::string Accept = "application/json";

    // Method GET, no header, field or body, the default time-out and accept.
    void ResetToDefaults();
    void AddHeader(const std::string& name, const std::string& value);
    // A form field; the fields go form-encoded as the body.
    void AddFormField(const std::string& name, const std::string& value);
    void AddBody(const std::string& text, const std::string& contentType = "application/json");
    // The text of the request body as it goes (the form-encoded fields when there are any).
    std::string BodyText() const;
    // Sends the request to the client's base address and fills the response.
    void Execute();

private:
    std::vector<std::pair<std::string, std::string>> headers_, fields_;
    std::string body_, contentType_;
};

// A value percent-encoded for a URL's path or query (RFC 3986 unreserved characters kept).
std::string URLEncode(const std::string& value);

} // namespace net

/*
 * Builds a REST call from a request's settings and sends it with a THTTPSend made for that one
 * call. Execute gathers the headers, lets the client's authenticator add its own, takes the body
 * from BodyText and copies the outcome into Response. Client and Response have to be set before
 * Execute. The request keeps its headers, fields and body afterwards, so it can be executed again,
 * and ResetToDefaults is what empties it.
 */
#include "platform/net/RESTClient.h"

#include "platform/net/HTTPSend.h"

namespace net {

namespace {

namespace texts {
constexpr const char* kSemClienteREST = "The REST request has no client or response";
constexpr const char* kSemRespostaREST = "No answer from ";
constexpr const char* kErroServidorREST = "Server error ";
} // namespace texts

const char* MethodName(TRESTRequestMethod m) {
    switch (m) {
    case TRESTRequestMethod::rmPOST:
        return "POST";
    case TRESTRequestMethod::rmPUT:
        return "PUT";
    case TRESTRequestMethod::rmDELETE:
        return "DELETE";
    case TRESTRequestMethod::rmPATCH:
        return "PATCH";
    case TRESTRequestMethod::rmGET:
        break;
    }
    return "GET";
}

// Base64 of a text, for the basic authorisation header.
std::string Base64RESTClient(const std::string& in) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = -6;
    for (unsigned char c : in) {
        value = (value << 8) + c;
        bits += 8;
        // bits is the count of waiting bits less six, so zero or more means a full group. For "A"
        // (65) it reaches 2, 65 >> 2 = 16 gives Q, and the -4 left over means two bits still wait.
        while (bits >= 0) {
            out.push_back(alphabet[(value >> bits) & 0x3F]);
            bits -= 6;
        }
    }
    // Fills the waiting bits up to six with zeros: for "A", (65 << 8) >> 4 masked is 16, Q again,
    // and padding to a multiple of four gives QQ==.
    if (bits > -6)
        out.push_back(alphabet[((value << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4)
        out.push_back('=');
    return out;
}

} // namespace

std::string URLEncode(const std::string& value) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so each byte of a UTF-8 character is escaped by itself: a space gives
    // %20 and the bytes C3 A9 give %C3%A9.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

void THTTPBasicAuthenticator::ResetToDefaults() {
    Username.clear();
    Password.clear();
}

void THTTPBasicAuthenticator::Authenticate(THTTPSend& http) const {
    http.Headers.Add("Authorization: Basic " + Base64RESTClient(Username + ":" + Password));
}

void TOAuth2Authenticator::ResetToDefaults() {
    AccessToken.clear();
    TokenType = TOAuth2TokenType::ttNONE;
}

// Without both the bearer type and a token no header is added and the request goes out without
// one, so both have to be set again after ResetToDefaults.
void TOAuth2Authenticator::Authenticate(THTTPSend& http) const {
    if (TokenType == TOAuth2TokenType::ttBEARER && !AccessToken.empty())
        http.Headers.Add("Authorization: Bearer " + AccessToken);
}

void TRESTResponse::ResetToDefaults() {
    StatusCode = 0;
    Content.clear();
    ContentType.clear();
}

void TRESTClient::ResetToDefaults() {
    BaseURL.clear();
    RaiseExceptionOn500 = true;
}

void TRESTRequest::ResetToDefaults() {
    Method = TRESTRequestMethod::rmGET;
    Timeout = 30000;
    Accept = "application/json";
    headers_.clear();
    fields_.clear();
    body_.clear();
    contentType_.clear();
}

void TRESTRequest::AddHeader(const std::string& name, const std::string& value) {
    headers_.emplace_back(name, value);
}

void TRESTRequest::AddFormField(const std::string& name, const std::string& value) {
    fields_.emplace_back(name, value);
}

void TRESTRequest::AddBody(const std::string& text, const std::string& contentType) {
    body_ = text;
    contentType_ = contentType;
}

// Form fields win over a text given to AddBody. Field a holding "x y" and field b holding "1&2"
// give a=x%20y&b=1%262.
std::string TRESTRequest::BodyText() const {
    if (fields_.empty())
        return body_;
    std::string form;
    for (const auto& [name, value] : fields_)
        form += (form.empty() ? "" : "&") + URLEncode(name) + "=" + URLEncode(value);
    return form;
}

void TRESTRequest::Execute() {
    if (!Client || !Response)
        throw ERESTException(texts::kSemClienteREST);
    // Emptied first, so a call that gets no answer leaves no earlier one to be mistaken for it.
    Response->ResetToDefaults();
    THTTPSend http(nullptr);
    http.Timeout = Timeout;
    http.CAFile = Client->CAFile;
    if (!Accept.empty())
        http.Headers.Add("Accept: " + Accept);
    for (const auto& [name, value] : headers_)
        http.Headers.Add(name + ": " + value);
    if (Client->Authenticator)
        Client->Authenticator->Authenticate(http);
    // A GET carries no body on the wire.
    if (Method != TRESTRequestMethod::rmGET) {
        http.Document = BodyText();
        http.MimeType = fields_.empty() ? contentType_ : "application/x-www-form-urlencoded";
    }
    if (!http.HTTPMethod(MethodName(Method), Client->BaseURL))
        throw ERESTException(texts::kSemRespostaREST + Client->BaseURL + ": " + http.ResultString);
    Response->StatusCode = http.ResultCode;
    Response->Content = http.Document;
    Response->ContentType = http.MimeType;
    // Response is already filled, so a caller who catches this can still read the status and
    // content. A 404 or a redirect raises nothing here and has to be seen in StatusCode.
    if (Client->RaiseExceptionOn500 && http.ResultCode >= 500)
        throw ERESTException(texts::kErroServidorREST + std::to_string(http.ResultCode));
}

} // namespace net

#include "platform/net/URLParts.h"

#include <curl/curl.h>

#include <memory>

#include "platform/rtl/SysUtils.h"

namespace net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// The part as libcurl gives it, or nothing when the address has none.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text)
        return std::nullopt;
    std::string out(text);
    // libcurl allocated the text, so it is copied first and then released with libcurl's own
    // function.
    curl_free(text);
    return out;
}

} // namespace

std::optional<TURLParts> ParseURL(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = Part(u.get(), CURLUPART_SCHEME);
    const auto host = Part(u.get(), CURLUPART_HOST);
    // With this flag libcurl fills in the scheme's port, 443 for https; without it an address that
    // names none would be refused below.
    const auto port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty() || !port)
        return std::nullopt;
    TURLParts p;
    p.Scheme = rtl::LowerCase(*scheme);
    p.Host = rtl::LowerCase(*host);
    p.Port = static_cast<long>(rtl::StrToInt64Def(*port, 0));
    p.UserInfo = Part(u.get(), CURLUPART_USER) || Part(u.get(), CURLUPART_PASSWORD) ||
                 Part(u.get(), CURLUPART_OPTIONS);
    return p;
}

std::string Origin(const std::string& url) {
    const auto p = ParseURL(url);
    return p ? p->Scheme + "://" + p->Host + ":" + std::to_string(p->Port) : std::string();
}

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace net

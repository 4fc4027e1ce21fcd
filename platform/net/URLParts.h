#pragma once
// An address read by libcurl's own URL parser, the one the clients send with, so that a check on a host
// and what is then reached are the same thing (a user-info part "a:b@" before the host included).
#include <optional>
#include <string>

namespace net {

struct TURLParts {
    std::string Scheme; // lower case
    std::string Host;   // lower case; an IPv6 address in brackets
    long Port = 0;      // the scheme's default when the address names none
    bool UserInfo = false;
};

// An absolute address (with its scheme); nothing when the parser refuses it.
std::optional<TURLParts> ParseURL(const std::string& url);
// "scheme://host:port", the origin that credentials belong to; empty for a text that is no address.
std::string Origin(const std::string& url);
// 127.0.0.1, localhost or [::1].
bool IsLoopbackHost(const std::string& host);

} // namespace net

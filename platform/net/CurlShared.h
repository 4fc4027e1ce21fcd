#pragma once
// What the two HTTP clients share of libcurl: the one global start, owners of the handles, and the reply
// body gathered up to a limit.
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>

namespace net::detail {

void GlobalInit();

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

// Appends one header line; raises the client's start failure when libcurl has no memory. A line holding a
// control character (CR and LF among them, a tab excepted) is refused before anything is sent: it would end
// the line and start a header, or a request, of someone else's choosing.
void Append(HeaderList& list, const std::string& line, const char* failure);
// Raises the same refusal for a value the client sends in a header of its own (the user agent).
void CheckHeaderText(const std::string& name, const std::string& value);

// The body as it arrives, up to the limit. Returning less than was given ends the transfer; nothing
// may be thrown through libcurl's C frames, so a failure is only noted here.
struct Body {
    std::string text;
    int64_t limit = 0;
    bool tooLarge = false;
    bool failed = false;
};
size_t WriteBody(char* data, size_t size, size_t count, void* user) noexcept;

// The reason phrase of a status line is not kept by libcurl; the common ones are named.
std::string StatusText(int code);

} // namespace net::detail

#include "platform/http_get.h"

#include <curl/curl.h>
#include <memory>

namespace platform {

namespace {

constexpr long maxRedirects = 5;

// libcurl wants one global initialisation before any handle; a function-local static makes it
// happen once, whichever thread asks first.
bool curlReady() {
    static const bool ready = ::curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { ::curl_easy_cleanup(handle); }
};

// Appends a chunk of the body; returning less than was offered makes libcurl abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<ByteBuffer*>(user);
    const std::size_t bytes = size * count;
    if (body.size() + bytes > httpMaxBodyBytes)
        return 0;
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

} // namespace

ByteBuffer httpGet(const std::string& url, const HttpTimeouts& timeouts) {
    if (!curlReady())
        return {};
    const std::unique_ptr<CURL, CurlDeleter> curl(::curl_easy_init());
    if (!curl)
        return {};
    ByteBuffer body;
    CURL* handle = curl.get();
    // Signals would reach other threads of the program; the threaded resolver needs none.
    ::curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    ::curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    ::curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    ::curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    ::curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    ::curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    ::curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    ::curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.whole.count()));
    ::curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(httpMaxBodyBytes));
    ::curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    ::curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    if (::curl_easy_perform(handle) != CURLE_OK)
        return {};
    long status = 0;
    ::curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        return {};
    return body;
}

} // namespace platform

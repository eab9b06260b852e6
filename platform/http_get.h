#pragma once

#include "platform/byte_buffer.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

// How long a request may take: to connect, and in all (connect, redirects and body).
struct HttpTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds whole{30'000};
};

// Largest body a request accepts; a longer one fails the request.
inline constexpr std::size_t httpMaxBodyBytes = 16u * 1024 * 1024;

// Blocking GET of an http:// or https:// URL, following at most 5 redirects (http/https only).
// The body; empty on any failure, a final status other than 2xx or a body over httpMaxBodyBytes.
ByteBuffer httpGet(const std::string& url, const HttpTimeouts& timeouts = {});

} // namespace platform

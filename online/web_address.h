#pragma once

#include <functional>
#include <string>

namespace online {

// Hands an address to the default browser; the result is not used.
using UrlOpener = std::function<bool(const std::string& url)>;

// Whether url is an absolute http:// or https:// address with a host, and nothing else
// (no other scheme, no local path, no option-like text).
bool isWebAddress(const std::string& url);

// Opens url through open when it is a web address; any other text is dropped silently, as an
// empty link is.
void openWebAddress(const UrlOpener& open, const std::string& url);

} // namespace online

#pragma once

#include "online/about_view.h"
#include "online/web_address.h"
#include "platform/http_get.h"

#include <string>

namespace online {

// Where the about text is published: hosts with an optional ":port", asked over plain HTTP,
// and the marker that every valid page carries (not empty; 15 characters in the program).
struct AboutSites {
    std::string makerSite;
    std::string secondSite;
    std::string marker;
    platform::HttpTimeouts timeouts;
};

// Created event of the about window (UI thread): fetches the page from the maker's site, else
// from the second site, and shows it without its markers; when neither page carries the marker,
// shows "加载失败！" and destroys the window.
void LoadAboutText(AboutView& view, const AboutSites& sites);

// Menu item "作者主页": opens the home page, a bare host name, as "http://" + host.
void OpenHomepage(const std::string& homepageHost, const UrlOpener& openUrl);

} // namespace online

# The maker's sites and the about marker are settings of the build. No real site is configured:
# the defaults lie under the reserved ".example" domain.
set(BQ_MAKER_SITE "www.bellorn.example" CACHE STRING "Host (optional :port) of the maker's site: update check, about text")
set(BQ_SECOND_SITE "www2.bellorn.example" CACHE STRING "Host (optional :port) asked for the about text when the maker's site fails")
set(BQ_HOMEPAGE_HOST "www.bellorn.example" CACHE STRING "Bare host name of the maker's home page")
set(BQ_ABOUT_MARKER "[bellorn-about]" CACHE STRING "Text of exactly 15 printable ASCII characters that every valid about page carries")

foreach(host BQ_MAKER_SITE BQ_SECOND_SITE BQ_HOMEPAGE_HOST)
  if(NOT ${host} MATCHES "^[A-Za-z0-9.-]+(:[0-9]+)?$")
    message(FATAL_ERROR "${host} must be a host name with an optional :port, not \"${${host}}\"")
  endif()
endforeach()
string(LENGTH "${BQ_ABOUT_MARKER}" marker_length)
if(NOT marker_length EQUAL 15 OR NOT BQ_ABOUT_MARKER MATCHES "^[ -~]+$" OR BQ_ABOUT_MARKER MATCHES "[\"\\\\]")
  message(FATAL_ERROR "BQ_ABOUT_MARKER must be exactly 15 printable ASCII characters without \" or \\, not \"${BQ_ABOUT_MARKER}\"")
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/site_settings/site_settings.h @ONLY CONTENT [[
#pragma once

// Generated from the build settings BQ_MAKER_SITE, BQ_SECOND_SITE, BQ_HOMEPAGE_HOST, BQ_ABOUT_MARKER.
namespace site_settings {
inline constexpr const char* makerSite = "@BQ_MAKER_SITE@";
inline constexpr const char* secondSite = "@BQ_SECOND_SITE@";
inline constexpr const char* homepageHost = "@BQ_HOMEPAGE_HOST@";
inline constexpr const char* aboutTextMarker = "@BQ_ABOUT_MARKER@";
} // namespace site_settings
]])
add_library(site_settings INTERFACE)
target_include_directories(site_settings INTERFACE ${CMAKE_BINARY_DIR}/generated/site_settings)

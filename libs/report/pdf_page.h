#pragma once

#include "libs/report/page.h"
#include "platform/byte_buffer.h"

namespace report {

// The page as a one-page PDF file's bytes of the page's exact size, every horizontal run of dark
// modules one filled black rectangle; empty when the writer fails, a page side exceeds 200 inches,
// a symbol would reach beyond the paper or a module would be shorter than a point.
platform::ByteBuffer writePdfPage(const Page& page);

} // namespace report

#pragma once

#include "libs/report/page.h"
#include "libs/report/report_engine.h"
#include "platform/byte_buffer.h"

namespace report {

// The page at dpi dots per inch as a JPEG (8-bit grey, highest quality) or TIFF (24-bit RGB,
// LZW) file's bytes, black modules on white snapped to whole pixels, the resolution written
// into the file. Empty when the type is another, the dpi is not positive, the page would
// exceed 256 MiB of pixels, a symbol would reach beyond the paper or a module would be
// smaller than a pixel.
platform::ByteBuffer encodeRasterPage(const Page& page, GRExportImageType type, int dpi);

} // namespace report

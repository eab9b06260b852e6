#pragma once

#include "platform/byte_buffer.h"

namespace recognition {

// The report template "TAV.grf" that every render writes into the data directory: a 10 x 10
// page without margins and one QR Code barcode item "bellorn" in the 9 x 9 square at 0.5,
// 543 bytes of code page 936 text with CR LF line ends.
const platform::ByteBuffer& reportTemplate();

} // namespace recognition

#include "jpeg_grey_reader.h"

#include "platform/image_read.h"
#include "symbol_room.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace decode {

namespace {

constexpr int notAPicture = -3;
constexpr int outOfMemory = -5;

// libjpeg reports a fatal error through error_exit, which must not return. It jumps back into
// the one function that called libjpeg; those functions hold no object with a destructor, so
// the jump skips nothing but libjpeg's own C frames.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1); }

// Warnings (a corrupt byte, extra bytes) are not fatal to the picture and are not printed.
void ignoreMessage(j_common_ptr, int) {}

// One decompression, destroyed with its object whatever way the decoding ends.
class Decompression {
public:
    Decompression() {
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = jumpBack;
        m_errors.manager.emit_message = ignoreMessage;
        jpeg_create_decompress(&m_info);
    }
    ~Decompression() { jpeg_destroy_decompress(&m_info); }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;

    jpeg_decompress_struct& info() { return m_info; }
    std::jmp_buf& jump() { return m_errors.jump; }

private:
    JumpingErrors m_errors{};
    jpeg_decompress_struct m_info{};
};

bool readHeader(Decompression& decompression, const QByteArray& bytes) {
    jpeg_decompress_struct& info = decompression.info();
    if (setjmp(decompression.jump()) != 0)
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    return true;
}

bool startGrey(Decompression& decompression) {
    jpeg_decompress_struct& info = decompression.info();
    if (setjmp(decompression.jump()) != 0)
        return false;
    info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&info);
    return true;
}

// Fills the rows of the picture, which has the decompression's output size.
bool readRows(Decompression& decompression, QImage& grey) {
    jpeg_decompress_struct& info = decompression.info();
    if (setjmp(decompression.jump()) != 0)
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = grey.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// A JPEG whose last scan has no end-of-image marker after it was cut short: libjpeg would fill
// the missing rows with grey and call it a picture. The last end-of-image marker is sought from
// the end and the first scan from the start, so the scan data between them is never searched.
bool isTruncated(const QByteArray& bytes) {
    constexpr QByteArrayView startOfScan("\xFF\xDA");
    const qsizetype lastEnd = bytes.lastIndexOf(QByteArrayView("\xFF\xD9"));
    return lastEnd < 0 || bytes.indexOf(startOfScan, lastEnd) >= 0 || bytes.indexOf(startOfScan) < 0;
}

} // namespace

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

std::optional<GreyPicture> readJpegGrey(const QByteArray& bytes) {
    if (isTruncated(bytes))
        return GreyPicture{notAPicture, {}};
    Decompression decompression;
    if (!readHeader(decompression, bytes))
        return GreyPicture{notAPicture, {}};
    const J_COLOR_SPACE colours = decompression.info().jpeg_color_space;
    if (colours == JCS_CMYK || colours == JCS_YCCK)
        return std::nullopt;
    const JDIMENSION width = decompression.info().image_width;
    const JDIMENSION height = decompression.info().image_height;
    if (!hasRoomForASymbol(QSize(static_cast<int>(width), static_cast<int>(height))))
        return GreyPicture{0, {}};
    if (!platform::fitsPixelLimit(width, height))
        return GreyPicture{outOfMemory, {}};
    if (!startGrey(decompression))
        return GreyPicture{notAPicture, {}};
    GreyPicture picture{0, QImage(static_cast<int>(decompression.info().output_width),
                                  static_cast<int>(decompression.info().output_height), QImage::Format_Grayscale8)};
    if (picture.grey.isNull())
        return GreyPicture{outOfMemory, {}};
    if (!readRows(decompression, picture.grey))
        return GreyPicture{notAPicture, {}};
    return picture;
}

} // namespace decode

/*
 * Converts a Qt picture to 32-bit RGB and writes it row by row through libjpeg as a four-component
 * CMYK file.
 */
#include "cmyk_jpeg.h"

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace decodetest {

bool saveCmykJpeg(const QImage& picture, const std::string& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be set first, since jpeg_create_compress may already report through
    // it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // Reads in_color_space, so it has to come after it: for CMYK input it keeps four components
    // and turns the Adobe marker on.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            // Inverted CMY without black: the stored values are the red, green and blue levels.
            JSAMPLE* out = &row[static_cast<std::size_t>(x) * 4];
            out[0] = static_cast<JSAMPLE>(qRed(in[x]));
            out[1] = static_cast<JSAMPLE>(qGreen(in[x]));
            out[2] = static_cast<JSAMPLE>(qBlue(in[x]));
            // No black ink: pure red is stored as 255, 0, 0, 255.
            out[3] = 255;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes the last buffered bytes, so a full disk can still show up here as false.
    return std::fclose(file) == 0;
}

} // namespace decodetest

#include "grey_picture.h"

#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace decode {

namespace {

constexpr int noSuchFile = -1;
constexpr int readError = -2;
constexpr int notAPicture = -3;
constexpr int cannotOpen = -4;
constexpr int outOfMemory = -5;

struct FileBytes {
    int status = 0;
    QByteArray bytes;
};

FileBytes readWholeFile(const char* path) {
    // Non-blocking, so that a named pipe gives "not a picture" instead of waiting for a writer.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? noSuchFile : cannotOpen, {}};
    FileBytes file;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        file.status = readError;
    else if (!S_ISREG(info.st_mode))
        file.status = notAPicture;
    else {
        file.bytes.resize(static_cast<qsizetype>(info.st_size));
        qsizetype filled = 0;
        while (filled < file.bytes.size()) {
            const ssize_t got = ::read(fd, file.bytes.data() + filled, static_cast<size_t>(file.bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                file.status = got < 0 ? readError : 0;
                break;
            }
            filled += got;
        }
        file.bytes.resize(filled);
    }
    ::close(fd);
    return file;
}

// A JPEG whose last scan has no end-of-image marker after it was cut short: the reader would
// fill the missing rows with grey and call it a picture.
bool isTruncatedJpeg(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8\xFF"))
        return false;
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan < 0 || bytes.indexOf("\xFF\xD9", lastScan) < 0;
}

bool fitsPixelLimit(QSize size) {
    return static_cast<qint64>(size.width()) * size.height() * 4 <= platform::Picture::maxPixelBytes;
}

// Luminance by the integer weights of ITU-R BT.601; Qt's own conversion to grey costs as much
// as decoding the JPEG.
QImage greyOfRgb32(const QImage& image) {
    QImage grey(image.size(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = static_cast<uchar>((306 * qRed(in[x]) + 601 * qGreen(in[x]) + 117 * qBlue(in[x]) + 0x200) >> 10);
    }
    return grey;
}

QImage toGrey(QImage image) {
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    if (image.hasAlphaChannel()) {
        // Transparent pixels count as the light paper under them.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(flat);
    }
    return greyOfRgb32(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32));
}

} // namespace

GreyPicture readGreyPicture(const char* path) {
    FileBytes file = readWholeFile(path);
    if (file.status != 0)
        return {file.status, {}};
    if (file.bytes.isEmpty() || isTruncatedJpeg(file.bytes))
        return {notAPicture, {}};
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(platform::Picture::maxPixelBytes / (1024 * 1024)));
    const QSize announced = reader.size();
    if (announced.isValid() && !fitsPixelLimit(announced))
        return {outOfMemory, {}};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {notAPicture, {}};
    QImage grey = toGrey(std::move(image));
    if (grey.isNull())
        return {outOfMemory, {}};
    return {0, std::move(grey)};
}

} // namespace decode

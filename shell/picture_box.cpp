/*
 * Decodes an encoded picture from memory and shows it stretched over the label, whatever its
 * proportions.
 */
#include "shell/picture_box.h"

#include "platform/image_read.h"

#include <QBuffer>
#include <QPixmap>

namespace shell {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setAutoFillBackground(true);
}

void PictureBox::setEncodedPicture(const platform::ByteBuffer& encoded) {
    if (encoded.empty()) {
        clear();
        return;
    }
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
    // The buffer reads from bytes without owning it, so bytes must outlive it.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const platform::ImageRead read = platform::readImageWithinLimit(&device);
    // A failed read also removes the previous picture, so hasPicture then reports false.
    if (read.outcome != platform::ImageReadOutcome::Read) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(read.image));
}

bool PictureBox::hasPicture() const { return !pixmap().isNull(); }

} // namespace shell

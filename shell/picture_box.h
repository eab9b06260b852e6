#pragma once

#include "platform/byte_buffer.h"

#include <QLabel>

namespace shell {

// A picture box: shows one picture scaled to fill the whole box, or nothing.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent);

    // An encoded picture (any format Qt reads); an empty or unreadable buffer clears the box.
    void setEncodedPicture(const platform::ByteBuffer& encoded);
    bool hasPicture() const;
};

} // namespace shell

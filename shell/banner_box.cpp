/*
 * Lets the base class handle a mouse release first, then emits the signal if it was the left
 * button.
 */
#include "shell/banner_box.h"

#include <QMouseEvent>

namespace shell {

BannerBox::BannerBox(QWidget* parent) : PictureBox(parent) {
    setCursor(Qt::PointingHandCursor);
    hide();
}

void BannerBox::mouseReleaseEvent(QMouseEvent* event) {
    PictureBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit leftButtonReleased();
}

} // namespace shell

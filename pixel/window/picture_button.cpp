/*
 * Paints a picture as a button and tints it by state; clicking itself is left to QAbstractButton.
 */
#include "pixel/window/picture_button.h"

#include <QPainter>

namespace pixelwindow {

PictureButton::PictureButton(const QImage& picture, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture) {
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
    // Pressed wins over hovered; the alphas of 50 and 45 out of 255 keep the picture visible
    // beneath.
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 50));
    else if (m_hovered)
        painter.fillRect(rect(), QColor(255, 255, 255, 45));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace pixelwindow

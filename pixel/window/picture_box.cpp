/*
 * Keeps a picture and paints it stretched to the widget, caching the stretched copy between
 * paints.
 */
#include "pixel/window/picture_box.h"

#include "pixel/box_picture.h"

#include <QPainter>

namespace pixelwindow {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    // paintEvent compares sizes only, so a new picture must drop the old copy.
    m_stretched = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    if (m_stretched.size() != size())
        m_stretched = pixel::stretchToBox(m_picture, width(), height());
    QPainter painter(this);
    painter.drawImage(0, 0, m_stretched);
}

} // namespace pixelwindow

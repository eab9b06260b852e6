/*
 * Keeps a widget's size, visibility and pixels in step with the canvas it shows.
 */
#include "pixel/window/canvas_widget.h"

#include <QPainter>

namespace pixelwindow {

CanvasWidget::CanvasWidget(int width, int height, bool visible, QWidget* parent)
    : QWidget(parent), m_canvas(*this, width, height, visible) {
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    follow();
}

void CanvasWidget::follow() {
    resize(m_canvas.width(), m_canvas.height());
    setVisible(m_canvas.isVisible());
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas.image());
}

} // namespace pixelwindow

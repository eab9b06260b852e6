#include "pixel/window/import_button.h"

#include <QMouseEvent>

namespace pixelwindow {

void ImportButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Taken, so that the release comes back to this button.
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void ImportButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit rightReleased();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

} // namespace pixelwindow

/*
 * Polls the server's screenshots until the caller's condition accepts the chosen area, and counts
 * the pixels in which two pictures differ.
 */
#include "screen_wait.h"

#include "x_server.h"

#include <QDeadlineTimer>
#include <QThread>

namespace e2e {

std::optional<QImage> waitForScreen(const XServer& server, QRect area,
                                    const std::function<bool(const QImage&)>& shows, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The deadline is tested after the reading, so even a timeout of 0 looks at the screen once. A
    // null screenshot is passed over and tried again.
    do {
        const QImage screen = server.screenshot();
        if (!screen.isNull()) {
            const QImage part = screen.copy(area);
            if (shows(part))
                return part;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

qint64 differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qint64(qMax(a.width(), b.width())) * qMax(a.height(), b.height());
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            count += (lineA[x] & 0xffffff) != (lineB[x] & 0xffffff);
    }
    return count;
}

} // namespace e2e

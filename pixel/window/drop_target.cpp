/*
 * Watches a window's drag and drop events and turns a drop of local files into one filesDropped
 * signal. registerOn makes the window accept drops and routes its events through eventFilter,
 * which asks localPaths whether the dragged data holds a file it can use. Data without local files
 * is left to the window's own handling.
 */
#include "pixel/window/drop_target.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace pixelwindow {

namespace {

QByteArray localPaths(const QMimeData* data) {
    QByteArray paths;
    if (data == nullptr)
        return paths;
    for (const QUrl& url : data->urls()) {
        // Web addresses and other non-file URLs are skipped, so a mixed drag still yields its
        // local files.
        if (!url.isLocalFile())
            continue;
        // The separator goes only between paths: two files give "a\r\nb", one gives "a".
        if (!paths.isEmpty())
            paths += "\r\n";
        paths += QFile::encodeName(url.toLocalFile());
    }
    return paths;
}

} // namespace

DropTarget::DropTarget(QObject* parent) : QObject(parent) {}

void DropTarget::registerOn(QWidget* window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Moves are checked like the entry, so the drag stays accepted while it crosses the
        // window.
        if (localPaths(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QByteArray paths = localPaths(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Reported after the drop has ended, so that what it starts (a message box, the
        // location) does not hold the dragging program waiting.
        QMetaObject::invokeMethod(
            this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace pixelwindow

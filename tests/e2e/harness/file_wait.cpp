/*
 * Polls the file's size every 200 ms until two readings in a row agree.
 */
#include "file_wait.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace e2e {

bool waitForFinishedFile(const QString& path, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // No real size equals -1, so success takes at least two readings.
    qint64 lastSize = -1;
    do {
        const qint64 size = QFileInfo(path).size();
        if (size > 0 && size == lastSize)
            return true;
        lastSize = QFileInfo::exists(path) ? size : -1;
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace e2e

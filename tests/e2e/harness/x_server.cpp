#include "x_server.h"

#include "child_process.h"
#include "screen_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <unistd.h>

namespace e2e {
namespace {

constexpr int startTimeoutMs = 15000;
constexpr int tries = 20;

// A display number that no server on this machine holds now; another may take it before us,
// so the caller tries the next one when the server fails to start.
bool displayLooksFree(int number) {
    return !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
        && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
}

QByteArray randomCookie() {
    QByteArray cookie(16, '\0');
    for (char& byte : cookie)
        byte = char(QRandomGenerator::system()->bounded(256));
    return cookie;
}

} // namespace

XServer::XServer(QSize screenSize) : m_screenSize(screenSize), m_cookie(randomCookie()) {
    // Start from a number of this process, so tests running side by side seldom meet.
    int number = 100 + int(getpid() % 800);
    for (int attempt = 0; attempt < tries && !isRunning(); ++number) {
        if (!displayLooksFree(number))
            continue;
        ++attempt;
        startOn(number);
    }
}

XServer::~XServer() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM lets the server remove its lock file and socket.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool XServer::isRunning() const {
    return !m_display.isEmpty() && m_process.state() == QProcess::Running;
}

bool XServer::startOn(int displayNumber) {
    const QString display = QStringLiteral(":%1").arg(displayNumber);
    const QString authority = m_dir.filePath(QStringLiteral("Xauthority"));
    QFile::remove(authority);
    if (QProcess::execute(QStringLiteral("xauth"),
                          {QStringLiteral("-q"), QStringLiteral("-f"), authority, QStringLiteral("add"), display,
                           QStringLiteral("."), QString::fromLatin1(m_cookie.toHex())})
        != 0)
        return false;

    m_process.setProgram(QStringLiteral("Xvfb"));
    m_process.setArguments({display, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(m_screenSize.width()).arg(m_screenSize.height()),
                            QStringLiteral("-fbdir"), m_dir.path(), QStringLiteral("-auth"), authority,
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                            // The server writes its display number to standard output once it takes clients.
                            QStringLiteral("-displayfd"), QStringLiteral("1")});
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    endWithParent(m_process);
    m_process.start();
    if (!m_process.waitForStarted(startTimeoutMs))
        return false;
    const QDeadlineTimer deadline(startTimeoutMs);
    while (m_process.state() == QProcess::Running && !m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    if (m_process.state() != QProcess::Running || m_process.readLine().trimmed() != QByteArray::number(displayNumber)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        return false;
    }
    m_display = display;
    return true;
}

QProcessEnvironment XServer::clientEnvironment(QProcessEnvironment base) const {
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    base.remove(QStringLiteral("QT_QPA_PLATFORM"));
    base.insert(QStringLiteral("DISPLAY"), m_display);
    base.insert(QStringLiteral("XAUTHORITY"), m_dir.filePath(QStringLiteral("Xauthority")));
    return base;
}

QImage XServer::screenshot() const {
    return readScreenFile(m_dir.filePath(QStringLiteral("Xvfb_screen0")));
}

} // namespace e2e

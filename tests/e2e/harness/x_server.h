#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace e2e {

// An Xvfb server of its own on a free display, without a window manager, that lets in only
// clients holding its cookie. Its screen lies in a file, so a screenshot is a read of that file.
class XServer {
public:
    // Starts the server and waits until it takes clients; isRunning() tells whether it came up.
    explicit XServer(QSize screenSize = {1280, 1024});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const;
    QString display() const { return m_display; } // ":<number>"
    QSize screenSize() const { return m_screenSize; }
    // The MIT-MAGIC-COOKIE-1 that clients must present, as raw bytes.
    QByteArray authCookie() const { return m_cookie; }

    // base with DISPLAY and XAUTHORITY of this server, and without any other display or platform choice.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // The whole screen as it is now; a null image when the screen file cannot be read.
    QImage screenshot() const;

private:
    bool startOn(int displayNumber);

    QSize m_screenSize;
    QByteArray m_cookie;
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_display;
};

} // namespace e2e

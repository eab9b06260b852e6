#include "shell/about_window.h"

#include "platform/cp936_text.h"
#include "shell/message_boxes.h"
#include "site_settings.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace shell {

QString aboutStartText() {
    return QString::fromUtf8("bellornQuillmere 3.2\n\n"
                             "本软件按原样提供，不附带任何明示或暗示的担保。"
                             "重新生成的二维码请在使用前自行扫描核对。\n\n"
                             "联系作者：http://%1")
        .arg(QString::fromUtf8(site_settings::homepageHost));
}

AboutWindow::AboutWindow(QWidget* owner) : QWidget(owner, Qt::Window), m_text(new QPlainTextEdit(this)) {
    setObjectName(QString::fromUtf8("窗口关于"));
    setWindowTitle(QString::fromUtf8("窗口关于"));
    setFixedSize(600, 360);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(20, 110, 90));
    setPalette(ground);
    setAutoFillBackground(true);

    m_text->setObjectName(QString::fromUtf8("编辑框1"));
    m_text->setGeometry(15, 8, 572, 316);
    m_text->setFrameShape(QFrame::NoFrame);
    QPalette textColours = m_text->palette();
    textColours.setColor(QPalette::Base, QColor(20, 110, 90));
    textColours.setColor(QPalette::Text, Qt::yellow);
    m_text->setPalette(textColours);
    m_text->setPlainText(aboutStartText());
}

QString AboutWindow::text() const { return m_text->toPlainText(); }

void AboutWindow::processPendingEvents() { QCoreApplication::processEvents(); }

void AboutWindow::setAboutText(const std::string& cp936Text) {
    const std::optional<std::string> utf8 = platform::cp936ToUtf8(cp936Text);
    m_text->setPlainText(
        utf8 ? QString::fromStdString(*utf8)
             : QString::fromLatin1(cp936Text.data(), static_cast<qsizetype>(cp936Text.size())));
}

void AboutWindow::destroyWindow() {
    hide();
    deleteLater();
}

online::MessageBoxButton AboutWindow::showMessageBox(const std::string& text, const std::string& title,
                                                     online::MessageBoxFlags flags) {
    return shell::showMessageBox(this, text, title, static_cast<int>(flags));
}

} // namespace shell

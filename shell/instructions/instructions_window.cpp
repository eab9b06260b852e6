/*
 * Shows one web page in a modal dialog, which the exported C function creates, runs and destroys
 * within a single call.
 */
#include "shell/instructions/instructions_window.h"

#include "shell/instructions/instructions_module.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWebEngineView>

namespace shell {

InstructionsWindow::InstructionsWindow(QWidget* owner, const QUrl& address)
    : QDialog(owner), m_view(new QWebEngineView(this)), m_address(address) {
    setWindowTitle(QString::fromUtf8("使用说明"));
    setFixedSize(960, 650);
    m_view->setObjectName(QString::fromUtf8("超文本浏览框1"));
    m_view->setGeometry(8, 5, 940, 606);
    // The page keeps the Escape key to itself; the window still closes with it, as a dialog does.
    qApp->installEventFilter(this);
}

// Installed on the application, so it sees the events of all widgets; the ancestor test limits it
// to those inside this dialog. The type tests must come before the casts.
bool InstructionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched))) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void InstructionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once; a page already loaded is kept.
    if (m_view->url().isEmpty())
        m_view->load(m_address);
}

} // namespace shell

// C linkage and default visibility keep the name findable by the string it is looked up with.
extern "C" __attribute__((visibility("default"))) void
bqOpenInstructionsWindow(QWidget* owner, const char* address, const QPoint* position) {
    shell::InstructionsWindow window(owner, QUrl(QString::fromUtf8(address)));
    if (position != nullptr)
        window.move(*position);
    window.exec();
}

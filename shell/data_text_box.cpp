#include "shell/data_text_box.h"

#include "platform/cp936_text.h"
#include "shell/windows_key.h"

namespace shell {

namespace {

// Bytes that are no code page 936 text are shown as Latin-1, so that nothing is hidden.
QString displayOf(const std::string& cp936Text) {
    const std::optional<std::string> utf8 = platform::cp936ToUtf8(cp936Text);
    if (!utf8)
        return QString::fromLatin1(cp936Text.data(), static_cast<qsizetype>(cp936Text.size()));
    return QString::fromStdString(*utf8);
}

} // namespace

DataTextBox::DataTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

std::string DataTextBox::cp936Text() const {
    const QString shown = toPlainText();
    if (shown == m_programDisplay)
        return m_programText;
    QString typed = shown;
    typed.replace(u'\n', QStringLiteral("\r\n"));
    return platform::utf8ToCp936UntilUnmappable(typed.toStdString());
}

void DataTextBox::setCp936Text(const std::string& cp936Text) {
    m_programText = cp936Text;
    setPlainText(displayOf(cp936Text));
    // What the box holds after the set, which may differ from the text (line breaks).
    m_programDisplay = toPlainText();
}

void DataTextBox::setKeyDownHandler(KeyDownHandler handler) { m_keyDown = std::move(handler); }

void DataTextBox::keyPressEvent(QKeyEvent* event) {
    if (m_keyDown && m_keyDown(windowsKeyCode(*event), windowsModifiers(event->modifiers()))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DataTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu opening takes no focus from an edit box on Windows.
    if (event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

} // namespace shell

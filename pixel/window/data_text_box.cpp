#include "pixel/window/data_text_box.h"

#include "pixel/window/key_code.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <algorithm>

namespace pixelwindow {

DataTextBox::DataTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    // A file dropped on the box goes to the window's drop target, not into the text.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setTabChangesFocus(true);
}

QString DataTextBox::text() const {
    const QString shown = toPlainText();
    return shown == m_shown ? m_text : shown;
}

void DataTextBox::setText(const QString& text) {
    setPlainText(text);
    m_text = text;
    m_shown = toPlainText();
}

void DataTextBox::selectBytes(int start, int length) {
    // A box position per character, one for a CR LF; a byte per ASCII character, two for
    // any other character of code page 936.
    const QString current = text();
    const auto position = [&current](int bytes) {
        int characters = 0;
        int used = 0;
        for (qsizetype i = 0; i < current.size() && used < bytes; ++i, ++characters) {
            if (current.at(i) == u'\r' && i + 1 < current.size() && current.at(i + 1) == u'\n') {
                used += 2;
                ++i;
            } else {
                used += current.at(i).unicode() < 0x80 ? 1 : 2;
            }
        }
        return characters;
    };
    const int end = document()->characterCount() - 1;
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(position(start), 0, end));
    cursor.setPosition(std::clamp(position(start + length), 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void DataTextBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(virtualKeyCode(*event), modifierState(event->modifiers()));
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace pixelwindow

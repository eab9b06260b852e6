/*
 * Implements a digits-only spin box that leaves counting to its listeners. Keys are translated and
 * reported first, then mostly passed to QAbstractSpinBox, whose arrow handling comes back through
 * stepBy as a signal. The text changes by typing or through setText, never by a step. An event
 * filter on the inner line edit catches double clicks, which do not reach the box's own handlers.
 */
#include "pixel/window/module_count_box.h"

#include "pixel/pixel_keys.h"
#include "pixel/window/key_code.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QWheelEvent>

namespace pixelwindow {

namespace {

// The application's style with narrow spin arrows, so that two digits fit the box's 33 pixels.
class NarrowArrowsStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_SpinBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        constexpr int arrowWidth = 11;
        const QRect box = option->rect;
        const int half = box.height() / 2;
        switch (part) {
        case SC_SpinBoxUp:
            // For a box 33 wide and 22 high, box.right() is 32, so the arrows start at x 21 and
            // are 11 high each; the edit field takes x 3 to 20.
            return QRect(box.right() - arrowWidth, box.top(), arrowWidth, half);
        case SC_SpinBoxDown:
            // The lower arrow takes the remainder, so an odd height leaves no gap: 23 splits into
            // 11 and 12.
            return QRect(box.right() - arrowWidth, box.top() + half, arrowWidth, box.height() - half);
        case SC_SpinBoxEditField:
            return QRect(box.left() + 3, box.top() + 2, box.width() - arrowWidth - 4, box.height() - 4);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

} // namespace

ModuleCountBox::ModuleCountBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
    auto* style = new NarrowArrowsStyle;
    // setStyle does not take ownership; the parent makes the style go away with the box.
    style->setParent(this);
    setStyle(style);
    lineEdit()->installEventFilter(this);
    // A file dropped on the box goes to the window's drop target, not into the text.
    setAcceptDrops(false);
    lineEdit()->setAcceptDrops(false);
}

QString ModuleCountBox::text() const {
    return lineEdit()->text();
}

void ModuleCountBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

void ModuleCountBox::stepBy(int steps) {
    // The size of the step is dropped: Page Up asks for 10 steps and is still reported as 1.
    if (steps != 0)
        emit stepped(steps > 0 ? 1 : -1);
}

QValidator::State ModuleCountBox::validate(QString& input, int&) const {
    // Only ASCII digits pass. Empty text is acceptable too, and no range is checked, so a reader
    // of text() must handle both.
    for (const QChar character : input)
        if (character < u'0' || character > u'9')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled ModuleCountBox::stepEnabled() const {
    // Both directions stay enabled at every count, as the box holds no limits of its own.
    return StepUpEnabled | StepDownEnabled;
}

void ModuleCountBox::keyPressEvent(QKeyEvent* event) {
    const int code = virtualKeyCode(*event);
    emit keyDown(code, modifierState(event->modifiers()));
    if (code == pixel::keypadPlusKey || code == pixel::mainMinusKey) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void ModuleCountBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Disabling the box moves the focus away; that is no user leaving the box. Nor is a
    // context menu of the box opening.
    if (isEnabled() && event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

void ModuleCountBox::wheelEvent(QWheelEvent* event) {
    // Ignoring the event lets it travel on to the parent widget.
    event->ignore();
}

bool ModuleCountBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
    // The double click is only observed; the line edit still handles it.
    return QAbstractSpinBox::eventFilter(watched, event);
}

} // namespace pixelwindow

#pragma once

#include <QAbstractSpinBox>

namespace pixelwindow {

// The module-count box 编辑框1: an edit box for whole numbers with spin arrows. It only
// reports: the arrows (and the Up and Down keys) report a step of +1 or -1 without changing the
// text, so that the operation behind them adds the step and bounds the count itself.
class ModuleCountBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit ModuleCountBox(QWidget* parent);

    QString text() const;
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

  signals:
    // Every key pressed, as key code and modifier state (see key_code.h), before the box
    // handles it. The keypad "+" (107) and the main "-" (189) step the count and never reach
    // the box.
    void keyDown(int keyCode, int modifierState);
    void stepped(int step);
    void focusLost();
    void doubleClicked();

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel steps nothing: only the arrows and the keys do.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pixelwindow

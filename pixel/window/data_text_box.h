#pragma once

#include <QPlainTextEdit>

namespace pixelwindow {

// The data text box 编辑框2: a multi-line edit box that gives back exactly the text it was
// given (line ends included) until the user changes it, and reports every key pressed.
class DataTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit DataTextBox(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    // Selects from start, length long, both counted in bytes of the text in code page 936.
    void selectBytes(int start, int length);

  signals:
    // Every key pressed, as key code and modifier state (see key_code.h), before the box
    // handles it. Selecting all is left to the operation behind it.
    void keyDown(int keyCode, int modifierState);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString m_text;  // as given
    QString m_shown; // as the box shows it (its own line ends)
};

} // namespace pixelwindow

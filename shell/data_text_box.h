#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace shell {

// 编辑框数据: a box of several lines holding a code page 936 data text. The text set by the program
// comes back byte for byte until the user changes it; a text the user typed comes back with
// "\r\n" at every line break, as a Windows edit box gives it.
class DataTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // Receives the Windows key code and modifier flags of a key press; true consumes the key.
    using KeyDownHandler = std::function<bool(int keyCode, int modifiers)>;

    explicit DataTextBox(QWidget* parent);

    std::string cp936Text() const;
    void setCp936Text(const std::string& cp936Text);
    void setKeyDownHandler(KeyDownHandler handler);

signals:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    std::string m_programText;
    QString m_programDisplay;
    KeyDownHandler m_keyDown;
};

} // namespace shell

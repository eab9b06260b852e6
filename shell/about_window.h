#pragma once

#include "online/about_view.h"

#include <QWidget>

class QPlainTextEdit;

namespace shell {

// 窗口关于: a window of its own over the main window, not modal, dark green, whose one text box
// 编辑框1 shows yellow text. Its start text is a short disclaimer with the maker's contact line;
// the about text replaces it once loaded.
class AboutWindow : public QWidget, public online::AboutView {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner);

    QString text() const;

    // online::AboutView
    void processPendingEvents() override;
    void setAboutText(const std::string& cp936Text) override;
    void destroyWindow() override;
    online::MessageBoxButton showMessageBox(const std::string& text, const std::string& title,
                                            online::MessageBoxFlags flags) override;

private:
    QPlainTextEdit* m_text;
};

// The start text of 编辑框1.
QString aboutStartText();

} // namespace shell

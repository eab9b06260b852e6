#pragma once

#include <QDialog>
#include <QUrl>

class QWebEngineView;

namespace shell {

// The instructions window "使用说明": 960 x 650, with the HTML view 超文本浏览框1 at 8, 5,
// 940 x 606 that loads its address when the window opens.
class InstructionsWindow : public QDialog {
    Q_OBJECT
public:
    InstructionsWindow(QWidget* owner, const QUrl& address);

    QWebEngineView* view() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* m_view;
    QUrl m_address;
};

} // namespace shell

#pragma once

#include <QPushButton>

namespace pixelwindow {

// 超级按钮1: a push button that also reports a release of the right mouse button over it,
// which Qt's buttons otherwise pass by.
class ImportButton : public QPushButton {
    Q_OBJECT
  public:
    ImportButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

  signals:
    void rightReleased();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace pixelwindow

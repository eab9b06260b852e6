#pragma once

#include <QAbstractButton>
#include <QImage>

namespace pixelwindow {

// A title-bar button that is its picture: lighter under the mouse, darker while pressed.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QImage& picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QImage m_picture;
    bool m_hovered = false;
};

} // namespace pixelwindow

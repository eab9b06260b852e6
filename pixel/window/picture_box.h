#pragma once

#include <QImage>
#include <QWidget>

namespace pixelwindow {

// A picture box that shows its picture stretched to the whole box (pixel::stretchToBox, the
// stretch that the logic's sampling expects); empty without a picture.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent);

    // A null picture empties the box.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
    QImage m_stretched; // m_picture at the size of the box it was last painted at
};

} // namespace pixelwindow

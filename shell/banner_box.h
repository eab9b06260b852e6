#pragma once

#include "shell/picture_box.h"

namespace shell {

// 图片框1: the banner picture box along the bottom of the main window; hidden at start, with a
// hand cursor. Reports a release of the left mouse button over it.
class BannerBox : public PictureBox {
    Q_OBJECT
public:
    explicit BannerBox(QWidget* parent);

signals:
    void leftButtonReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace shell

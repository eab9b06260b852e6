#pragma once

#include <QWidget>

namespace shell {

// An up-down control: two arrow buttons, one above the other, each half the control's height.
// A click on the upper arrow reports +1, on the lower one -1.
class MaskStepper : public QWidget {
    Q_OBJECT
public:
    explicit MaskStepper(QWidget* parent);

signals:
    void stepped(int direction);
};

} // namespace shell

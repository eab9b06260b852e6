#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace pixelwindow {

// Gives a control its form name and its stored place and size in its parent.
template <typename Control>
Control* placed(Control* control, const QString& name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace pixelwindow

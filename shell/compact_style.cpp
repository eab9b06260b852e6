/*
 * Overrides a few measurements of the application's style and leaves the other queries to
 * QProxyStyle.
 */
#include "shell/compact_style.h"

#include <QStyleOption>

namespace shell {

namespace {

constexpr int comboArrowWidth = 14;
constexpr int comboFrame = 3;
constexpr int radioLabelSpacing = 3;

} // namespace

CompactStyle::CompactStyle() = default;

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_RadioButtonLabelSpacing)
        return radioLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect CompactStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // For a box 100 wide at x 0, right() is 99: the arrow starts at 85 and covers columns 85 to
    // 98, leaving 99 to the frame. The edit field starts at 3 and is 100 - 6 - 14 + 2 = 82 wide,
    // so it ends at 84, right before the arrow.
    const QRect box = option->rect;
    switch (part) {
    case SC_ComboBoxArrow:
        return QRect(box.right() - comboArrowWidth, box.top(), comboArrowWidth, box.height());
    case SC_ComboBoxEditField:
        return QRect(box.left() + comboFrame, box.top() + 1,
                     box.width() - 2 * comboFrame - comboArrowWidth + 2, box.height() - 2);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

QStringList chineseFontFamilies() {
    return {QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")};
}

} // namespace shell

#pragma once

#include <QProxyStyle>

namespace shell {

// The look of the main window's small controls, which the form sizes for a narrow system font:
// combo boxes with a narrow arrow, radio buttons with a short gap before their text.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

// The family of the program's control text: SimSun, else an installed CJK font; empty when
// neither is installed (the system's font stays).
QString chineseFontFamily();

} // namespace shell

#pragma once

#include <QProxyStyle>

namespace shell {

// The look of the main window's small controls, which the form sizes for a narrow system font:
// combo boxes with a narrow arrow, radio buttons with a short gap before their text. It draws
// with the application's style otherwise.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

// The families of the program's text, first choice first: SimSun, else a CJK font that Debian
// installs. The font system takes the first one installed, else its own default.
QStringList chineseFontFamilies();

} // namespace shell

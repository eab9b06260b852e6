/*
 * Wraps the text in one HTML paragraph that carries the font list, size and colour.
 */
#include "shell/balloon_tip.h"

#include "shell/compact_style.h"

#include <QPoint>
#include <QToolTip>

namespace shell {

void showBalloon(int screenX, int screenY, const std::string& text) {
    QString families;
    for (const QString& family : chineseFontFamilies())
        families += QStringLiteral("'%1', ").arg(family);
    families += QStringLiteral("Verdana");
    // Escaping keeps a < or & in the text from being read as markup.
    const QString html = QStringLiteral("<p style=\"font-family:%1; font-size:9pt; color:black\">%2</p>")
                             .arg(families, QString::fromStdString(text).toHtmlEscaped());
    QToolTip::showText(QPoint(screenX, screenY), html);
}

} // namespace shell

#include "symbol_blanking.h"

#include <QPainter>
#include <QPolygonF>

namespace decode {

namespace {

// How far beyond its corners a symbol is painted over, as a share of the distance from its
// centre: enough to cover corners read a pixel or two short, too little to reach a neighbour's
// modules across their quiet zones.
constexpr double reach = 1.06;

void paintOver(QImage& grey, const Corners& corners, double scale, bool lightOnDark) {
    PointF centre;
    for (const PointF& corner : corners)
        centre = {centre.x + corner.x / 4, centre.y + corner.y / 4};
    QPolygonF area;
    for (const PointF& corner : corners)
        area << QPointF((centre.x + (corner.x - centre.x) * reach) / scale, (centre.y + (corner.y - centre.y) * reach) / scale);
    QPainter painter(&grey);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightOnDark ? Qt::black : Qt::white);
    painter.drawPolygon(area);
}

} // namespace

void blankSymbol(SearchPicture& picture, const Corners& corners, const SearchPass& pass) {
    if (pass.picture == PassPicture::Full)
        paintOver(picture.full, corners, 1, pass.inverted);
    else
        paintOver(picture.reduced, corners, picture.reduction, pass.inverted);
}

} // namespace decode

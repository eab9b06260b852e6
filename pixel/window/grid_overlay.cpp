#include "pixel/window/grid_overlay.h"

#include <QPainter>

namespace pixelwindow {

namespace {

QColor colourOf(std::uint32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QRect rectOf(const pixel::GridLine& line) {
    return QRect(line.left, line.top, line.width, line.height);
}

std::vector<pixel::GridLine> visibleLines(const pixel::GridSlots& lineSlots, QRect& bounds) {
    std::vector<pixel::GridLine> lines;
    for (const std::optional<pixel::GridLine>& line : lineSlots) {
        if (line && line->visible && line->width > 0 && line->height > 0) {
            lines.push_back(*line);
            bounds |= rectOf(*line);
        }
    }
    return lines;
}

} // namespace

GridOverlay::GridOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void GridOverlay::setLines(const pixel::GridSlots& columns, const pixel::GridSlots& rows) {
    QRect bounds;
    m_columns = visibleLines(columns, bounds);
    m_rows = visibleLines(rows, bounds);
    // The overlay covers only the lines, so that it hides nothing else of the window.
    setGeometry(bounds);
    setVisible(!bounds.isEmpty());
    update();
}

void GridOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(-pos());
    // In the order the lines are made, slot by slot a vertical and then a horizontal one; a
    // later line lies over an earlier one where they cross.
    for (std::size_t i = 0; i < std::max(m_columns.size(), m_rows.size()); ++i) {
        if (i < m_columns.size())
            painter.fillRect(rectOf(m_columns[i]), colourOf(m_columns[i].colour));
        if (i < m_rows.size())
            painter.fillRect(rectOf(m_rows[i]), colourOf(m_rows[i].colour));
    }
}

} // namespace pixelwindow

#pragma once

#include "pixel/grid_line.h"

#include <QWidget>
#include <vector>

namespace pixelwindow {

// The module grid drawn over the picture: every visible line of the slots as a filled
// rectangle in its colour, at its place in the window. It takes no mouse input.
class GridOverlay : public QWidget {
    Q_OBJECT
  public:
    explicit GridOverlay(QWidget* parent);

    void setLines(const pixel::GridSlots& columns, const pixel::GridSlots& rows);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<pixel::GridLine> m_columns;
    std::vector<pixel::GridLine> m_rows;
};

} // namespace pixelwindow

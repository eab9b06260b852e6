/*
 * Draws the sample symbol and the two shape previews from one table of module rows. The full
 * symbol is painted as plain filled cells, while both previews share cornerPreview and differ only
 * in the shape passed. All of them use the same pitch, so a module has the same size in each
 * picture.
 */
#include "pixel/window/artwork.h"

#include <QPainter>
#include <array>
#include <string_view>

namespace pixelwindow {

namespace {

// A version 2 symbol (25 modules, level M) holding "bellornTarnwell"; '#' is a dark module.
constexpr std::array<std::string_view, 25> sampleModules = {
    "#######.#.#.####..#######", "#.....#.##..##..#.#.....#", "#.###.#..##.#...#.#.###.#",
    "#.###.#.###.#.##..#.###.#", "#.###.#..#.#..#.#.#.###.#", "#.....#......#.##.#.....#",
    "#######.#.#.#.#.#.#######", "........#.#.#..##........", "#.##.###.##..#.##.#..#.##",
    "#.#......##.####.#.#..#..", ".##.#.#..##.##...#.##....", "....#..###.#......##.###.",
    ".#..###.#.#.#.#..##.#####", "..###......##.###########", ".##..####.##.#..####..##.",
    "#.#.#......#..###..#.....", "..##..##....#.#######.##.", "........###...#.#...##..#",
    "#######.###..##.#.#.#.###", "#.....#.####.####...##..#", "#.###.#...#..##.######.##",
    "#.###.#.#........###.#..#", "#.###.#.###...##..###.##.", "#.....#....####..#.####..",
    "#######.#.##.....#.######",
};

constexpr int modulePitch = 10;

// The row comes first in the table. Nothing is checked here, so callers keep both indexes within 0
// to 24.
bool isDark(int column, int row) {
    return sampleModules[row][column] == '#';
}

enum class ModuleShape { Square, Round };

// The top-left corner of the sample symbol, modules x modules, with a white margin of one
// module on its top and left, as the drawing that the export writes would show it.
QImage cornerPreview(ModuleShape shape) {
    constexpr int size = 120;
    // 120 / 10 - 1 gives 11 modules, which with the one-module margin fill the picture right up to
    // its right and bottom edges.
    constexpr int modules = size / modulePitch - 1;
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the shapes fill their cells exactly; an outline would spill into the
    // neighbouring modules.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (!isDark(column, row))
                continue;
            // The + 1 makes the margin: module (0, 0) covers pixels 10 to 19 in both directions.
            const QRectF module((column + 1) * modulePitch, (row + 1) * modulePitch, modulePitch,
                                modulePitch);
            if (shape == ModuleShape::Square)
                painter.drawRect(module);
            else
                painter.drawEllipse(module);
        }
    }
    // The frame is drawn last because dark modules reach the right and bottom edges and would
    // cover it. Smoothing is off to keep it a sharp one-pixel line.
    painter.setPen(QColor(0xC8, 0xD0, 0xDA));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // An outlined rectangle extends one pixel beyond its given size, so size - 1 puts the far
    // sides on pixel 119, still inside the picture.
    painter.drawRect(0, 0, size - 1, size - 1);
    return picture;
}

} // namespace

QImage sampleSymbolPicture() {
    const int modules = static_cast<int>(sampleModules.size());
    // 25 modules of 10 pixels give a 250 x 250 picture.
    QImage picture(modules * modulePitch, modules * modulePitch, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < modules; ++row)
        for (int column = 0; column < modules; ++column)
            if (isDark(column, row))
                painter.fillRect(column * modulePitch, row * modulePitch, modulePitch, modulePitch,
                                 Qt::black);
    return picture;
}

QImage squareModulesPreview() {
    return cornerPreview(ModuleShape::Square);
}
QImage roundModulesPreview() {
    return cornerPreview(ModuleShape::Round);
}

} // namespace pixelwindow

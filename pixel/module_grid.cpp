// The module count box, its clamp, the size of 图片框1 and the grid of lines over it.
#include "pixel/module_pitch.h"
#include "pixel/number_text.h"
#include "pixel/operation_guard.h"
#include "pixel/pixel_keys.h"

#include <algorithm>
#include <cmath>

namespace pixel {

namespace {

constexpr double tolerance = 1e-7;
constexpr std::uint32_t markedLineColour = 0xFF00FF;

// The marked line numbers come from a division, so they are compared within a tolerance rather
// than exactly.
bool nearlyEqual(double a, double b) {
    return std::fabs(a - b) < tolerance;
}

} // namespace

// Brings text, box and grid into agreement: clamp the text, clear the old lines, size the box,
// then draw. Drawing comes last because it reads the box size.
void PixelEdition::ApplyModuleCount() {
    const Operation operation(*this, [this] { ApplyModuleCount(); });
    if (operation.deferred())
        return;
    m_view.captureCanvas().setVisible(false);
    const double typed = moduleCount();
    // Only values out of range are rewritten: 11.5 becomes 12, while 26.7 stays and gives a box of
    // 267 pixels.
    if (typed - m_globals.maxModuleCount > tolerance)
        m_view.setModuleCountText(numberText(m_globals.maxModuleCount));
    else if (typed - smallestModuleCount < -tolerance)
        m_view.setModuleCountText(numberText(smallestModuleCount));
    // A smaller grid overwrites only its own slots, so surplus lines of a larger one would remain
    // without this.
    ClearModuleGrid();
    const int side = truncatedToInt(moduleCount() * modulePitch);
    m_view.setPictureBoxSize(side, side);
    DrawModuleGrid();
}

// Stops at the first empty slot, which relies on DrawModuleGrid filling the slots from 0 without
// gaps.
void PixelEdition::ClearModuleGrid() {
    const Operation operation(*this, [this] { ClearModuleGrid(); });
    if (operation.deferred())
        return;
    // The two arrays are filled in pairs, so the horizontal lines alone decide.
    for (int slot = 0; slot < gridSlotCount; ++slot) {
        if (!m_globals.gridRows[slot])
            break;
        m_globals.gridRows[slot].reset();
        m_globals.gridColumns[slot].reset();
    }
    m_view.showGrid(m_globals.gridColumns, m_globals.gridRows);
}

void PixelEdition::DrawModuleGrid() {
    const Operation operation(*this, [this] { DrawModuleGrid(); });
    if (operation.deferred())
        return;
    const BoxSize box = m_view.pictureBoxSize();
    const double modulesAcross = static_cast<double>(box.width) / modulePitch;
    // The grid follows the size of the box, not the text of the module count box; it never
    // needs more lines than it has slots.
    const int lines = std::min(truncatedToInt(modulesAcross + 1), gridSlotCount);
    const GridLine vertical = m_view.verticalLineTemplate();
    const GridLine horizontal = m_view.horizontalLineTemplate();
    for (int i = 1; i <= lines; ++i) {
        GridLine column = vertical;
        column.left = vertical.left + modulePitch * i - modulePitch;
        column.visible = true;
        column.height = box.height;
        GridLine row = horizontal;
        row.top = horizontal.top + modulePitch * i - modulePitch;
        row.visible = true;
        row.width = box.width;
        // Lines 7, 8, N - 6 and N - 5 bracket the finder patterns' inner edges.
        if (i == 8 || nearlyEqual(i, modulesAcross + 1 - 7) || i == 7 ||
            nearlyEqual(i, modulesAcross + 1 - 6)) {
            column.colour = markedLineColour;
            row.colour = markedLineColour;
        }
        m_globals.gridColumns[i - 1] = column;
        m_globals.gridRows[i - 1] = row;
    }
    m_view.showGrid(m_globals.gridColumns, m_globals.gridRows);
}

void PixelEdition::OnModuleCountFocusLost() {
    const Operation operation(*this, [this] { OnModuleCountFocusLost(); });
    if (operation.deferred())
        return;
    ApplyModuleCount();
}

// Plus and minus write the new count unchecked and leave the limits to ApplyModuleCount: Ctrl and
// minus at 14 writes 9, which becomes 12. Ctrl together with another modifier steps by 1. Any
// other key still hides the capture canvas.
void PixelEdition::OnModuleCountKey(int keyCode, int modifiers) {
    const Operation operation(*this, [this, keyCode, modifiers] { OnModuleCountKey(keyCode, modifiers); });
    if (operation.deferred())
        return;
    m_view.captureCanvas().setVisible(false);
    const int step = modifiers == ctrlAlone ? 5 : 1;
    switch (keyCode) {
    case enterKey:
        ApplyModuleCount();
        break;
    case keypadPlusKey:
        m_view.setModuleCountText(numberText(moduleCount() + step));
        ApplyModuleCount();
        break;
    case mainMinusKey:
        m_view.setModuleCountText(numberText(moduleCount() - step));
        ApplyModuleCount();
        break;
    default:
        break;
    }
}

// A negative step lowers the count; ApplyModuleCount clamps the result.
void PixelEdition::OnModuleCountSpin(int step) {
    const Operation operation(*this, [this, step] { OnModuleCountSpin(step); });
    if (operation.deferred())
        return;
    m_view.setModuleCountText(numberText(moduleCount() + step));
    ApplyModuleCount();
}

} // namespace pixel

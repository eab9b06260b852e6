/*
 * Solves the coefficients of the projective map once, in the constructor, so that each call of map
 * costs only two quotients over a shared divisor.
 */
#include "perspective.h"

#include <cmath>

namespace decode {

SquareToQuad::SquareToQuad(const Corners& corners) {
    const auto [x0, y0] = corners[0];
    const auto [x1, y1] = corners[1];
    const auto [x2, y2] = corners[2];
    const auto [x3, y3] = corners[3];
    const double dx1 = x1 - x2, dx2 = x3 - x2, dx3 = x0 - x1 + x2 - x3;
    const double dy1 = y1 - y2, dy2 = y3 - y2, dy3 = y0 - y1 + y2 - y3;
    const double denominator = dx1 * dy2 - dx2 * dy1;
    // A degenerate quadrilateral falls back to the parallelogram on P0, P1 and P3.
    const bool projective = std::abs(denominator) > 1e-9;
    // Both are zero for a parallelogram too, where dx3 and dy3 vanish; the divisor in map is then
    // 1 everywhere.
    m_g = projective ? (dx3 * dy2 - dx2 * dy3) / denominator : 0;
    m_h = projective ? (dx1 * dy3 - dx3 * dy1) / denominator : 0;
    // The m_g * x1 term cancels the divisor at (1,0): (m_a + m_c) / (1 + m_g) = x1.
    m_a = x1 - x0 + m_g * x1;
    m_b = x3 - x0 + m_h * x3;
    m_c = x0;
    m_d = y1 - y0 + m_g * y1;
    m_e = y3 - y0 + m_h * y3;
    m_f = y0;
}

PointF SquareToQuad::map(double u, double v) const {
    const double w = m_g * u + m_h * v + 1;
    return {(m_a * u + m_b * v + m_c) / w, (m_d * u + m_e * v + m_f) / w};
}

} // namespace decode

#pragma once

#include "decoded_symbol.h"

namespace decode {

// The projective map of the unit square onto a quadrilateral: (0,0) to P0, (1,0) to P1,
// (1,1) to P2 and (0,1) to P3.
class SquareToQuad {
public:
    explicit SquareToQuad(const Corners& corners);
    PointF map(double u, double v) const;

private:
    double m_a, m_b, m_c, m_d, m_e, m_f, m_g, m_h;
};

} // namespace decode

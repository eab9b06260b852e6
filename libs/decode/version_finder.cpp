#include "version_finder.h"

#include "perspective.h"
#include "version_facts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace decode {

namespace {

// Reads module centres of one candidate grid: the mean of a small neighbourhood around each,
// so that noise and a slightly misplaced corner do not flip a module.
class GridSampler {
public:
    GridSampler(const QImage& grey, const Corners& corners, int size)
        : m_pixels(grey.constBits()), m_stride(grey.bytesPerLine()), m_width(grey.width()), m_height(grey.height()),
          m_map(corners), m_size(size) {
        const double side = (std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y) +
                             std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y)) /
                            2;
        m_reach = std::clamp(static_cast<int>(side / size * 0.2), 0, 3);
    }

    int luminance(int column, int row) const {
        const PointF centre = m_map.map((column + 0.5) / m_size, (row + 0.5) / m_size);
        const int cx = static_cast<int>(std::floor(centre.x));
        const int cy = static_cast<int>(std::floor(centre.y));
        if (m_reach == 0)
            return pixel(cx, cy);
        int sum = 0;
        for (const int dy : {-m_reach, 0, m_reach})
            for (const int dx : {-m_reach, 0, m_reach})
                sum += pixel(cx + dx, cy + dy);
        return sum / 9;
    }

    int size() const { return m_size; }

private:
    // The grey level at (x, y), the nearest edge pixel for points outside the picture.
    int pixel(int x, int y) const {
        return m_pixels[std::clamp(y, 0, m_height - 1) * m_stride + std::clamp(x, 0, m_width - 1)];
    }

    const uchar* m_pixels;
    qsizetype m_stride;
    int m_width;
    int m_height;
    SquareToQuad m_map;
    int m_size;
    int m_reach = 0;
};

// The timing pattern of row 6 (or column 6) between the finders: modules 8..size-9, dark on even.
std::vector<int> timingSamples(const GridSampler& grid, bool alongRow) {
    std::vector<int> samples;
    samples.reserve(static_cast<std::size_t>(std::max(grid.size() - 16, 0)));
    for (int i = 8; i <= grid.size() - 9; ++i)
        samples.push_back(alongRow ? grid.luminance(i, 6) : grid.luminance(6, i));
    return samples;
}

// Neighbouring timing modules that compare the way the pattern says (the even one darker),
// counted without any threshold so that shading and blur do not matter.
int orderedPairs(const std::vector<int>& samples) {
    int ordered = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const bool evenFirst = i % 2 == 0;
        if (evenFirst ? samples[i] < samples[i + 1] : samples[i] > samples[i + 1])
            ++ordered;
    }
    return ordered;
}

// Midway between the dark and light modules of the timing samples nearest a version block.
int thresholdNearEnd(const std::vector<int>& samples) {
    const std::size_t first = samples.size() > 8 ? samples.size() - 8 : 0;
    long dark = 0, light = 0;
    int darkCount = 0, lightCount = 0;
    for (std::size_t i = first; i < samples.size(); ++i) {
        if (i % 2 == 0) {
            dark += samples[i];
            ++darkCount;
        } else {
            light += samples[i];
            ++lightCount;
        }
    }
    return static_cast<int>((dark / std::max(darkCount, 1) + light / std::max(lightCount, 1)) / 2);
}

// Bits that differ between a version block of the candidate grid and the version's own code;
// the better of the two copies.
int versionInformationErrors(const GridSampler& grid, int version, const std::vector<int>& rowTiming,
                             const std::vector<int>& columnTiming) {
    const int size = grid.size();
    const int topRightThreshold = thresholdNearEnd(rowTiming);
    const int bottomLeftThreshold = thresholdNearEnd(columnTiming);
    std::uint32_t topRight = 0, bottomLeft = 0;
    for (int i = 0; i < 18; ++i) {
        const int across = size - 11 + i % 3;
        const int along = i / 3;
        if (grid.luminance(across, along) < topRightThreshold)
            topRight |= 1u << i;
        if (grid.luminance(along, across) < bottomLeftThreshold)
            bottomLeft |= 1u << i;
    }
    const std::uint32_t expected = versionInformationBits(version);
    return std::min(std::popcount(topRight ^ expected), std::popcount(bottomLeft ^ expected));
}

// The share of the three finder patterns' light ring modules that are lighter than the dark
// module outside and the dark module inside them. A grid much coarser than the symbol's own can
// still find its timing samples alternating (they alias onto finer modules), but its finder
// patterns then lie in the data and score near one half.
double finderPatternScore(const GridSampler& grid) {
    const int far = grid.size() - 7;
    const int origins[3][2] = {{0, 0}, {far, 0}, {0, far}};
    int ordered = 0;
    int pairs = 0;
    for (const auto& origin : origins)
        for (int i = 1; i <= 5; ++i)
            for (const auto& [column, row, stepColumn, stepRow] :
                 {std::array{i, 1, 0, -1}, std::array{i, 5, 0, 1}, std::array{1, i, -1, 0}, std::array{5, i, 1, 0}}) {
                const int light = grid.luminance(origin[0] + column, origin[1] + row);
                const int outside = grid.luminance(origin[0] + column + stepColumn, origin[1] + row + stepRow);
                const int inside = grid.luminance(origin[0] + std::clamp(column - stepColumn, 2, 4),
                                                  origin[1] + std::clamp(row - stepRow, 2, 4));
                ordered += (outside < light) + (inside < light);
                pairs += 2;
            }
    return static_cast<double>(ordered) / pairs;
}

// How well the grid of a version fits by its timing patterns and, from version 7 on, its version
// information blocks: cheap enough to read for every candidate.
double gridScore(const GridSampler& grid, int version) {
    const std::vector<int> rowTiming = timingSamples(grid, true);
    const std::vector<int> columnTiming = timingSamples(grid, false);
    const int pairs = static_cast<int>(rowTiming.size() + columnTiming.size()) - 2;
    double score = static_cast<double>(orderedPairs(rowTiming) + orderedPairs(columnTiming)) / pairs;
    if (version >= 7) {
        // Codes of different versions differ in at least 8 bits: up to 3 wrong bits still name
        // this version, many wrong bits say the grid is not this one.
        const int errors = versionInformationErrors(grid, version, rowTiming, columnTiming);
        score += errors <= 3 ? 0.3 : errors >= 7 ? -0.3 : 0;
    }
    return score;
}

struct Candidate {
    int version;
    double gridScore;
};

// The candidates whose finder patterns are read: the best by grid score. A coarse grid that
// aliases onto the timing pattern scores as well as the true one there, so it is among them and
// is then told apart by its finder patterns.
constexpr std::size_t finalistCount = 6;

} // namespace

int findVersion(const QImage& grey, const Corners& corners, int level, std::string_view dataBytes) {
    const int neededBits = dataBitsLowerBound(dataBytes);
    std::vector<Candidate> candidates;
    for (int version = 1; version <= 40; ++version)
        if (dataBitsUpperBound(version, level) >= neededBits)
            candidates.push_back({version, gridScore(GridSampler(grey, corners, symbolSize(version)), version)});
    if (candidates.empty())
        return 40;
    const std::size_t finalists = std::min(finalistCount, candidates.size());
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.gridScore > b.gridScore; });
    candidates.resize(finalists);
    // In version order, so that of equal scores the smallest version wins.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.version < b.version; });
    int best = 0;
    double bestScore = -1;
    for (const Candidate& candidate : candidates) {
        const double score =
            candidate.gridScore + finderPatternScore(GridSampler(grey, corners, symbolSize(candidate.version)));
        if (score > bestScore) {
            bestScore = score;
            best = candidate.version;
        }
    }
    return best;
}

} // namespace decode

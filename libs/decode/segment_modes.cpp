/*
 * Walks the segments of a QR Code bit stream by their headers, without decoding characters.
 * hasDoubleByteModeSegment takes a four-bit mode from a BitReader, works out with countBits and
 * dataBits how long the segment is, and skips to the next header. One wrong length would put the
 * later headers out of step. The walk ends at a Kanji or Hanzi mode, the terminator, an unlisted
 * mode, or when the bits run out.
 */
#include "segment_modes.h"

#include <cstddef>
#include <cstdint>

namespace decode {

namespace {

// Reads the codewords as one bit string, most significant bit first.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t left() const { return m_bytes.size() * 8 - m_position; }

    // The next count bits (0..24), or nothing more to read when fewer are left.
    bool read(int count, std::uint32_t& value) {
        if (left() < static_cast<std::size_t>(count))
            return false;
        value = 0;
        for (int i = 0; i < count; ++i, ++m_position) {
            const auto byte = static_cast<unsigned char>(m_bytes[m_position / 8]);
            // Position 10 falls in byte 1, two bits below its top, hence a shift by 7 - 2 = 5.
            value = value << 1 | ((byte >> (7 - m_position % 8)) & 1u);
        }
        return true;
    }

    bool skip(std::size_t count) {
        // Checked before moving: a position past the end would make the unsigned left() wrap round
        // to a huge value.
        if (left() < count)
            return false;
        m_position += count;
        return true;
    }

private:
    // A view only, so the codewords must outlive the reader.
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

enum Mode : std::uint32_t {
    terminator = 0x0,
    numeric = 0x1,
    alphanumeric = 0x2,
    structuredAppend = 0x3,
    byte = 0x4,
    fnc1First = 0x5,
    eci = 0x7,
    kanji = 0x8,
    fnc1Second = 0x9,
    hanzi = 0xD,
};

// Bits of a segment's character count for versions 1..9, 10..26 and 27..40.
int countBits(std::uint32_t mode, int version) {
    const int range = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    switch (mode) {
    case numeric: return 10 + 2 * range;
    case alphanumeric: return 9 + 2 * range;
    case byte: return range == 0 ? 8 : 16;
    default: return 8 + 2 * range; // kanji and hanzi
    }
}

std::size_t dataBits(std::uint32_t mode, std::size_t characters) {
    switch (mode) {
    // Three digits take 10 bits, a remaining one 4 and a remaining two 7: 8 digits make 2 * 10 + 7
    // = 27.
    case numeric: return characters / 3 * 10 + (characters % 3 == 0 ? 0 : characters % 3 == 1 ? 4 : 7);
    case alphanumeric: return characters / 2 * 11 + characters % 2 * 6;
    case byte: return characters * 8;
    default: return characters * 13;
    }
}

} // namespace

bool hasDoubleByteModeSegment(std::string_view dataCodewords, int version) {
    BitReader bits(dataCodewords);
    std::uint32_t mode = 0;
    while (bits.read(4, mode) && mode != terminator) {
        std::uint32_t value = 0;
        switch (mode) {
        case kanji:
        // The header alone decides; the segment's count and characters are not read.
        case hanzi: return true;
        case numeric:
        case alphanumeric:
        case byte:
            if (!bits.read(countBits(mode, version), value) || !bits.skip(dataBits(mode, value)))
                return false;
            break;
        case eci: {
            // 8, 16 or 24 bits, told by the leading bits of the first byte.
            if (!bits.read(8, value))
                return false;
            // A first byte of 0x85 begins with the bits 10, so 8 more follow.
            const std::size_t more = (value & 0x80) == 0 ? 0 : (value & 0x40) == 0 ? 8 : 16;
            if (!bits.skip(more))
                return false;
            break;
        }
        case structuredAppend:
            if (!bits.skip(16))
                return false;
            break;
        case fnc1First: break;
        case fnc1Second:
            if (!bits.skip(8))
                return false;
            break;
        // The length of an unlisted mode is unknown, so no later header could be found.
        default: return false;
        }
    }
    return false;
}

} // namespace decode

#pragma once

#include <QImage>
#include <string>

namespace decodetest {

// A symbol at level M whose data is the ASCII lead in, in the segments that the encoder picks
// (numeric, alphanumeric or byte), then one Kanji-mode segment of the text's Shift_JIS
// characters (each of them double-byte); black modules of 4 pixels on white with a quiet zone of
// 4 modules. A null picture when a character has no double-byte Shift_JIS code.
QImage kanjiModeSymbol(const std::string& asciiLeadIn, const std::string& utf8);

// The text in Shift_JIS (code page 932); empty when a character has no code there.
std::string shiftJisBytes(const std::string& utf8);

} // namespace decodetest

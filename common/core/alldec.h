// Small numeric and text routines shared by every editor window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sx {

// Hexadecimal text (an optional "&H" prefix, at most the last eight digits count) to its
// unsigned value. Text that is not hexadecimal gives 0.
uint32_t ConvertHex(const std::string& hexText);

// A signed 16-bit value as read from a file, returned as its unsigned reading.
uint16_t UnsignedValue(int16_t value);

// Writes a 16-bit value, low byte first, at the 1-based position `where` of an existing file.
// Accepts -32768..65535 (negative values as two's complement). Writes nothing and returns false
// when the value does not fit, the file is missing or unwritable, or the word would lie past
// its end: the file is never created or grown.
bool PutWord(int64_t where, int64_t value, const std::string& fileName);

// The 16-bit checksum word for a whole number given as decimal text: the number itself for
// 0..65535, its low 16 bits above that. Text that is no whole number >= 0 gives nothing.
std::optional<uint16_t> CheckSum(const std::string& numberText);

// The decimal text of the smaller of value and maximum. No lower bound.
std::string CapValue(int64_t value, int64_t maximum);

// What the Limit clamp makes of a numeric box's text: nothing for an empty text or one that is
// no whole number (it stays as it is); otherwise the number capped at maximum, without leading
// zeros. A run of digits too long for any number is above every maximum.
std::optional<std::string> LimitText(const std::string& text, int64_t maximum);

// The digit key filter: 0-9 and Backspace (8) pass, every other key code becomes 0.
int DigitsOnly(int keyAscii);

// Reads an optionally signed run of decimal digits. Nothing for anything else (spaces, points,
// letters, empty text). Values beyond the 64-bit range are reported as out of range.
struct WholeNumber {
  bool ok = false;        // text is a signed run of digits
  bool overflow = false;  // ... too long for any field
  int64_t value = 0;
};
WholeNumber ParseWhole(const std::string& text);

}  // namespace sx

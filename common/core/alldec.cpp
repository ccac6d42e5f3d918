#include "common/core/alldec.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

#include "common/core/save_file.h"

namespace sx {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

uint32_t ConvertHex(const std::string& hexText) {
  std::string rest = hexText;
  if (rest.size() >= 2 && rest[0] == '&' && (rest[1] == 'H' || rest[1] == 'h')) rest.erase(0, 2);
  std::string padded = std::string(7, '0') + rest;
  if (padded.size() > 8) padded = padded.substr(padded.size() - 8);
  uint32_t value = 0;
  for (char c : padded) {
    int d = HexDigit(c);
    if (d < 0) return 0;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return value;
}

uint16_t UnsignedValue(int16_t value) {
  return static_cast<uint16_t>(value);
}

bool PutWord(int64_t where, int64_t value, const std::string& fileName) {
  if (value < -32768 || value > 65535 || where < 1) return false;
  const auto word = static_cast<uint16_t>(value & 0xFFFF);
  Patch patch;
  patch.put(static_cast<uint32_t>(where - 1),
            {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)});
  return WritePatch(fileName, patch).ok;
}

std::optional<uint16_t> CheckSum(const std::string& numberText) {
  WholeNumber n = ParseWhole(numberText);
  if (!n.ok || n.overflow || n.value < 0) return std::nullopt;
  return static_cast<uint16_t>(n.value & 0xFFFF);
}

std::string CapValue(int64_t value, int64_t maximum) {
  return std::to_string(std::min(value, maximum));
}

WholeNumber ParseWhole(const std::string& text) {
  WholeNumber result;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return result;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return result;
    if (!result.overflow) {
      if (value > (std::numeric_limits<int64_t>::max() - 9) / 10) {
        result.overflow = true;
      } else {
        value = value * 10 + (text[i] - '0');
      }
    }
  }
  result.ok = true;
  result.value = negative ? -value : value;
  return result;
}

std::optional<std::string> LimitText(const std::string& text, int64_t maximum) {
  if (text.empty()) return std::nullopt;
  WholeNumber n = ParseWhole(text);
  if (!n.ok) return std::nullopt;
  if (n.overflow) {
    // Too long for any number: above every maximum when positive; a negative one is left for
    // the save to refuse.
    if (text[0] == '-') return std::nullopt;
    return std::to_string(maximum);
  }
  return CapValue(n.value, maximum);
}

int DigitsOnly(int keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return keyAscii;
  return 0;
}

}  // namespace sx

// Shining Force II Genecyst savestates: thirty character records of one layout, nine one-byte
// values of each shown on the tab pages of three windows ("Part I" to "Part III").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/fields.h"

namespace sx::shining_force_2 {

inline constexpr uint32_t kFirstRecord = 0x10C83;
inline constexpr uint32_t kRecordSize = 0x38;
inline constexpr int kRecords = 30;

// One of the three windows.
struct Part {
  int number;               // 1 to 3
  const char* windowClass;  // "ShiningForceII"
  const char* caption;
};

inline constexpr std::array<Part, 3> kParts = {{
    {1, "ShiningForceII", "Shining Force II - Part I v1.02"},
    {2, "ShiningForceIIPart2", "Shining Force II - Part II v1.02"},
    {3, "ShiningForceIIPart3", "Shining Force III - Part II v1.02"},
}};

// A character: the tab that shows it, its record, and the window that tab stands in.
struct Character {
  const char* name;
  int record;
  int part;
};

// Every record once, window by window and within a window in tab order. Records 11 and 12 are
// out of sequence: Rick (12) closes Part I, Rohde (11) is the eighth tab of Part II.
const std::vector<Character>& Characters();

// The nine values of a record a page shows, in the order it shows them (the current hit and
// magic points above their maxima, which the record keeps first).
inline constexpr int kPageFields = 9;

// The tabs of a window, in order.
std::vector<std::string> Tabs(const Part& part);

// The values of a window's pages, one byte each: page p (from 0) holds Text(9p+1) to Text(9p+9),
// labelled "<character> <value>"; any text may be typed, nothing is clamped. The other bytes of a
// record are the game's.
const FieldTable& Fields(const Part& part);

}  // namespace sx::shining_force_2

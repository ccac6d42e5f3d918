#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_access.h"

#include "common/core/records.h"

namespace sx::tales_of_phantasia {

const std::vector<std::string>& Characters() {
  static const std::vector<std::string> names = {"Hero", "Mint", "Klarth"};
  return names;
}

const FieldTable& Fields() {
  // In the order the boxes stand on a page; the bytes at +2, +3, +8 and +9 are not theirs.
  // clang-format off
  static const FieldTable table = WithRecords(
      {
          // Never clamped: it has no maximum.
          {.control = "Text1", .label = "Gald", .offset = kGald, .width = kLongSigned},
      },
      {
          .slots = SlotsInOrder(Characters()),
          .base = kFirstRecord,
          .stride = kRecordSize,
          .fields = {
              {.field = {.label = "Level",  .offset = 0x0C, .width = kByte,       .maximum = 99}},
              {.field = {.label = "HP",     .offset = 0x04, .width = kWordSigned, .maximum = 9999}},
              {.field = {.label = "Max HP", .offset = 0x00, .width = kWordSigned, .maximum = 9999}},
              {.field = {.label = "MP",     .offset = 0x0A, .width = kWordSigned, .maximum = 999}},
              {.field = {.label = "Max MP", .offset = 0x06, .width = kWordSigned, .maximum = 999}},
          },
          .first = 2,
      });
  // clang-format on
  return table;
}

}  // namespace sx::tales_of_phantasia

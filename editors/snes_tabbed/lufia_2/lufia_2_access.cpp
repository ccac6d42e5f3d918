#include "editors/snes_tabbed/lufia_2/lufia_2_access.h"

#include "common/core/records.h"

namespace sx::lufia_2 {

const std::vector<std::string>& Characters() {
  static const std::vector<std::string> names = {"Maxim", "Selan", "Guy",  "Artea",
                                                 "Tia",   "Dekar", "Lexis"};
  return names;
}

const FieldTable& Fields() {
  // MP and Max MP are held to 99, not 999.
  // clang-format off
  static const FieldTable table = ExpandRecords({
      .slots = SlotsInOrder(Characters()),
      .base = kFirstRecord,
      .stride = kRecordSize,
      .fields = {
          {.field = {.label = "Level",  .offset = 0x00, .width = kByte,       .maximum = 99}},
          {.field = {.label = "HP",     .offset = 0x03, .width = kWordSigned, .maximum = 999}},
          {.field = {.label = "MP",     .offset = 0x05, .width = kWordSigned, .maximum = 99}},
          {.field = {.label = "Max HP", .offset = 0x17, .width = kWordSigned, .maximum = 999}},
          {.field = {.label = "Max MP", .offset = 0x19, .width = kWordSigned, .maximum = 99}},
      },
      .first = 3,
  });
  // clang-format on
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {
      {.control = "Command3", .caption = "Max out!", .writes = {PutBytes(kMoney, kMaxedOut)}},
      {.control = "Command4", .caption = "Max out!", .writes = {PutBytes(kCoins, kMaxedOut)}},
  };
  return actions;
}

}  // namespace sx::lufia_2

#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_access.h"

#include "common/core/records.h"

namespace sx::secret_of_evermore {

const std::vector<std::string>& Characters() {
  static const std::vector<std::string> names = {"Human", "Dog"};
  return names;
}

const FieldTable& Fields() {
  // clang-format off
  static const FieldTable table = WithRecords(
      {
          {.control = "Text1", .label = "Talons",     .offset = kTalons,     .width = kWordSigned, .maximum = 9999},
          {.control = "Text2", .label = "Jewel",      .offset = kTalons + 3, .width = kWordSigned, .maximum = 9999},
          {.control = "Text3", .label = "Gold Money", .offset = kTalons + 6, .width = kWordSigned, .maximum = 9999},
          {.control = "Text4", .label = "Credits",    .offset = kTalons + 9, .width = kWordSigned, .maximum = 9999},
      },
      {
          .slots = SlotsInOrder(Characters()),
          .base = kFirstRecord,
          .stride = kRecordSize,
          .fields = {
              {.field = {.label = "Max HP", .offset = 0x00, .width = kWordSigned, .maximum = 999}},
              {.field = {.label = "Level",  .offset = 0x1B, .width = kByte,       .maximum = 99}},
          },
          .first = 5,
      });
  // clang-format on
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {
      {.control = "Command3",
       .caption = "99 of All Spell Items",
       .writes = {Fill(kSpellItems, kSpellItemCount, 99)},
       .afterFields = true},
  };
  return actions;
}

}  // namespace sx::secret_of_evermore

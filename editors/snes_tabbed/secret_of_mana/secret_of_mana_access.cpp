#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_access.h"

#include "common/core/records.h"

namespace sx::secret_of_mana {

const std::vector<std::string>& Characters() {
  static const std::vector<std::string> names = {"Hero", "Girl", "Sprite"};
  return names;
}

const FieldTable& Fields() {
  // clang-format off
  static const FieldTable table = WithRecords(
      {
          // Never clamped: it has no maximum.
          {.control = "Text1", .label = "Money", .offset = kMoney, .width = kLongSigned},
      },
      {
          .slots = SlotsInOrder(Characters()),
          .base = kFirstRecord,
          .stride = kRecordSize,
          .fields = {
              {.field = {.label = "Level",         .offset = 0x00, .width = kByte,       .maximum = 99}},
              {.field = {.label = "HP",            .offset = 0x01, .width = kWordSigned, .maximum = 999}},
              {.field = {.label = "MP",            .offset = 0x05, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Strength",      .offset = 0x07, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Agility",       .offset = 0x08, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Constitution",  .offset = 0x09, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Intelligence",  .offset = 0x0A, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Wisdom",        .offset = 0x0B, .width = kByte,       .maximum = 99}},
              {.field = {.label = "Attack",        .offset = 0x17, .width = kWordSigned, .maximum = 999}},
              {.field = {.label = "Defense",       .offset = 0x24, .width = kWordSigned, .maximum = 999}},
              {.field = {.label = "Magic Defense", .offset = 0x27, .width = kWordSigned, .maximum = 999}},
          },
          .first = 2,
      });
  // clang-format on
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = [] {
    const uint32_t runs[] = {4, 8, 8};
    Actions list;
    for (size_t k = 0; k < Characters().size(); ++k) {
      const uint32_t start =
          kFirstRecord + kRecordSize * static_cast<uint32_t>(k) + kLevelsInRecord;
      list.push_back({.control = "Command" + std::to_string(3 + k),
                      .caption = Characters()[k] + " - Level 8 Magic and Weapons",
                      .writes = {Fill(start, runs[k], kLevel8)}});
    }
    return list;
  }();
  return actions;
}

}  // namespace sx::secret_of_mana

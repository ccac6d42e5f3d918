#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_access.h"

#include <string>

#include "common/core/records.h"

namespace sx::breath_of_fire_2 {

namespace {

// In the order the boxes stand on a page. The words lie at odd offsets; the bytes between the
// fields (+0x09, +0x0D to +0x1A, +0x23 on) are the game's and stay as they are.
// clang-format off
const std::vector<RecordField> kRecordFields = {
    {.field = {.label = "Level",    .offset = 0x00, .width = kByte,         .maximum = 99}},
    {.field = {.label = "HP",       .offset = 0x01, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Max HP",   .offset = 0x03, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "AP",       .offset = 0x05, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Max AP",   .offset = 0x07, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Strength", .offset = 0x0A, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Stanima",  .offset = 0x0B, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Agility",  .offset = 0x0C, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Offense",  .offset = 0x1B, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Defense",  .offset = 0x1D, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Vigor",    .offset = 0x1F, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Wisdom",   .offset = 0x21, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Luck",     .offset = 0x22, .width = kByte,         .maximum = 255}},
};
// clang-format on

FieldTable MakeFields() {
  RecordSet records{.slots = SlotsInOrder(CountedNames("Character", kCharacters), 0),
                    .base = kFirstRecord,
                    .stride = kRecordSize,
                    .fields = kRecordFields};
  return ExpandRecords(records);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

}  // namespace sx::breath_of_fire_2

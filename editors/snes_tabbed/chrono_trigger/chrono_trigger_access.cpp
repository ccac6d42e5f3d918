#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_access.h"

#include <algorithm>

#include "common/core/records.h"

namespace sx::chrono_trigger {

namespace {

// In the order the boxes stand on a character's page.
// clang-format off
const std::vector<RecordField> kRecordFields = {
    {.field = {.label = "Level",         .offset = 0x12, .width = kByte,         .maximum = 99}},
    {.field = {.label = "HP",            .offset = 0x03, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "Max HP",        .offset = 0x05, .width = kWordUnsigned, .maximum = 999}},
    {.field = {.label = "MP",            .offset = 0x07, .width = kWordUnsigned, .maximum = 99}},
    {.field = {.label = "Max MP",        .offset = 0x09, .width = kWordUnsigned, .maximum = 99}},
    {.field = {.label = "Power",         .offset = 0x0B, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Stamina",       .offset = 0x0C, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Speed",         .offset = 0x0D, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Magic",         .offset = 0x0E, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Hit",           .offset = 0x0F, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Evade",         .offset = 0x10, .width = kByte,         .maximum = 255}},
    {.field = {.label = "Magic Defense", .offset = 0x11, .width = kByte,         .maximum = 255}},
};
// clang-format on

const std::vector<uint8_t> kLeftOut = {27,  28,  29,  30,  42,  43,  44,  45,  58,  68,  69,
                                       73,  74,  86,  87,  88,  89,  90,  123, 148, 188, 222,
                                       223, 224, 225, 226, 227, 228, 229, 230, 231, 232};

FieldTable MakeFields() {
  FieldTable table = {
      {.control = "Text1",
       .label = "Money",
       .offset = zsnes::Ram7E(0x2C53),
       .width = kWordUnsigned,
       .maximum = 65535,
       .page = 0},
      {.control = "Text2",
       .label = "Points",
       .offset = zsnes::Ram7F(0x0052),
       .width = kByte,
       .maximum = 200,
       .page = 0},
  };
  RecordSet records{
      .base = kFirstRecord, .stride = kRecordSize, .fields = kRecordFields, .first = 3};
  for (size_t page = 0; page < kCharacters.size(); ++page) {
    records.slots.push_back(
        {kCharacters[page].name, kCharacters[page].record, static_cast<int>(page) + 1});
  }
  return WithRecords(std::move(table), records);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

bool LeftOutItem(int identifier) {
  return std::find(kLeftOut.begin(), kLeftOut.end(), identifier) != kLeftOut.end();
}

const Actions& ToggleActions() {
  static const Actions actions = {
      // Every item identifier but the left-out ones, in rising order, one a slot; then a full
      // stack of 99 in every slot.
      {.control = "Command3",
       .caption = "All / Max out Items!",
       .writes = {Rising(kItemIds, 1, 232, kLeftOut), Fill(kItemQuantities, kItemSlots, 99)}},
      {.control = "Command4",
       .caption = "All Magic!!",
       .writes = {Fill(kMagicBlock, 7, 0xFF), Fill(kMagicBlock + 7, 15, 0xE0),
                  Fill(kMagicBlock + 22, 10, 0x80)}},
  };
  return actions;
}

}  // namespace sx::chrono_trigger

#include "editors/snes_tabbed/earthbound/earthbound_access.h"

#include <string>

#include "common/core/records.h"

namespace sx::earthbound {

namespace {

// The sprite byte lies outside the record, in an array of its own.
// clang-format off
const std::vector<RecordField> kRecordFields = {
    {.field = {.label = "Level",      .offset = 0x00, .width = kByte},        .array = "Text1"},
    {.field = {.label = "Experience", .offset = 0x01, .width = kLongSigned},  .array = "Text2"},
    {.field = {.label = "HP",         .offset = 0x42, .width = kWordSigned},  .array = "Text3"},
    {.field = {.label = "HP",         .offset = 0x05, .width = kWordSigned},  .array = "Text4"},
    {.field = {.label = "PP",         .offset = 0x48, .width = kWordSigned},  .array = "Text5"},
    {.field = {.label = "PP",         .offset = 0x07, .width = kWordSigned},  .array = "Text6"},
    {.field = {.label = "Offense",    .offset = 0x17, .width = kByte},        .array = "Text7"},
    {.field = {.label = "Defense",    .offset = 0x18, .width = kByte},        .array = "Text8"},
    {.field = {.label = "Speed",      .offset = 0x19, .width = kByte},        .array = "Text9"},
    {.field = {.label = "Guts",       .offset = 0x1A, .width = kByte},        .array = "Text10"},
    {.field = {.label = "Luck",       .offset = 0x1B, .width = kByte},        .array = "Text11"},
    {.field = {.label = "Vitality",   .offset = 0x1C, .width = kByte},        .array = "Text12"},
    {.field = {.label = "IQ",         .offset = 0x1D, .width = kByte},        .array = "Text13"},
    {.field = {.label = "Sprite",     .offset = 0x00, .width = kByte, .shown = Shown::List},
     .base = kFirstSprite, .array = "Combo1"},
};
// clang-format on

FieldTable MakeFields() {
  RecordSet records{.slots = SlotsInOrder(CountedNames("Character", kCharacters), 0),
                    .base = kFirstRecord,
                    .stride = kRecordSize,
                    .fields = kRecordFields};
  // No digit filter and no clamp anywhere.
  return WithInput(ExpandRecords(records), kFreeInput);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {
      {.control = "Command3",
       .caption = "Max out Money!",
       .writes = {PutBytes(kMoney, EncodeValue(99999, kLongSigned)),
                  PutBytes(kBankedMoney, EncodeValue(9999999, kLongSigned))},
       .afterFields = true},
  };
  return actions;
}

}  // namespace sx::earthbound

#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_access.h"

#include "common/core/records.h"

namespace sx::magic_knight_rayearth {

namespace {

// In box order, kPageFields of them. Only the first 0x14 bytes of a record are the editor's.
// clang-format off
const std::vector<RecordField> kRecordFields = {
    {.field = {.label = "Level",        .offset = 0x08, .width = kByte}},
    {.field = {.label = "Level Up Exp", .offset = 0x09, .width = kWordUnsigned}},
    {.field = {.label = "HP",           .offset = 0x00, .width = kWordUnsigned}},
    {.field = {.label = "HP",           .offset = 0x02, .width = kWordUnsigned}},
    {.field = {.label = "MP",           .offset = 0x04, .width = kWordUnsigned}},
    {.field = {.label = "MP",           .offset = 0x06, .width = kWordUnsigned}},
    {.field = {.label = "Attack",       .offset = 0x0B, .width = kWordUnsigned}},
    {.field = {.label = "Defense",      .offset = 0x0D, .width = kWordUnsigned}},
    {.field = {.label = "Power",        .offset = 0x0F, .width = kByte}},
    {.field = {.label = "Stamina",      .offset = 0x10, .width = kByte}},
    {.field = {.label = "Agility",      .offset = 0x11, .width = kByte}},
    {.field = {.label = "Wisdom",       .offset = 0x12, .width = kByte}},
    {.field = {.label = "Will",         .offset = 0x13, .width = kByte}},
};
// clang-format on

FieldTable MakeFields() {
  FieldTable table = {
      {.control = "Text1", .label = "Money", .offset = kMoney, .width = kWordUnsigned, .page = 0},
  };
  RecordSet records{
      .base = kFirstRecord, .stride = kRecordSize, .fields = kRecordFields, .first = 2};
  for (size_t page = 0; page < kCharacters.size(); ++page) {
    records.slots.push_back(
        {kCharacters[page].name, kCharacters[page].record, static_cast<int>(page) + 1});
  }
  // No digit filter and no clamp anywhere.
  return WithInput(WithRecords(std::move(table), records), kFreeInput);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

}  // namespace sx::magic_knight_rayearth

#include "editors/snes_tabbed/seventh_saga/seventh_saga_access.h"

#include "common/core/records.h"

namespace sx::seventh_saga {

namespace {

// In the order the boxes stand on a page; the record keeps them in another order.
// clang-format off
const std::vector<RecordField> kRecordFields = {
    {.field = {.label = "Level",  .offset = 0x00, .width = kByte}},
    {.field = {.label = "EXP",    .offset = 0x13, .width = kWordUnsigned, .maximum = 65535}},
    {.field = {.label = "HP",     .offset = 0x02, .width = kWordUnsigned}},
    {.field = {.label = "Max HP", .offset = 0x04, .width = kWordUnsigned}},
    {.field = {.label = "MP",     .offset = 0x06, .width = kWordUnsigned}},
    {.field = {.label = "Max MP", .offset = 0x08, .width = kWordUnsigned}},
    {.field = {.label = "Power",  .offset = 0x0A, .width = kWordUnsigned}},
    {.field = {.label = "Guard",  .offset = 0x1A, .width = kWordUnsigned}},
    {.field = {.label = "Magic",  .offset = 0x0C, .width = kByte}},
    {.field = {.label = "Speed",  .offset = 0x0D, .width = kByte}},
};
// clang-format on

FieldTable MakeFields() {
  FieldTable table = {
      {.control = "Text1", .label = "Money", .offset = kMoney, .width = kLongSigned, .page = 0},
  };
  RecordSet records{
      .base = kFirstRecord, .stride = kRecordSize, .fields = kRecordFields, .first = 2};
  for (size_t c = 0; c < kCharacters.size(); ++c) {
    records.slots.push_back({kCharacters[c], static_cast<int>(c), static_cast<int>(c) + 1});
  }
  return WithRecords(std::move(table), records);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

}  // namespace sx::seventh_saga

#include "common/core/records.h"

namespace sx {

uint32_t RecordOffset(const RecordSet& set, const RecordField& rf, const Slot& slot) {
  const uint32_t base = rf.base.value_or(set.base);
  const uint32_t stride = rf.stride.value_or(set.stride);
  return base + stride * static_cast<uint32_t>(slot.record) + rf.field.offset;
}

std::vector<Slot> SlotsInOrder(const std::vector<std::string>& names, int firstPage) {
  std::vector<Slot> slots;
  for (size_t k = 0; k < names.size(); ++k) {
    const int record = static_cast<int>(k);
    slots.push_back({names[k], record, firstPage + record});
  }
  return slots;
}

FieldTable ExpandRecords(const RecordSet& set) {
  FieldTable table;
  // Fields numbered by the set, in the set's order.
  int numbered = 0;
  for (const RecordField& rf : set.fields) {
    if (rf.array.empty() && rf.first == 0) ++numbered;
  }
  for (size_t p = 0; p < set.slots.size(); ++p) {
    const Slot& slot = set.slots[p];
    const int position = static_cast<int>(p);
    int next = set.first + position * numbered;
    for (const RecordField& rf : set.fields) {
      Field f = rf.field;
      f.offset = RecordOffset(set, rf, slot);
      if (set.slotInLabel) f.label = slot.name + " " + rf.field.label;
      f.page = slot.page;
      if (!rf.array.empty()) {
        f.control = rf.array + "_" + std::to_string(set.arrayByPage ? slot.page : position);
      } else if (rf.first != 0) {
        f.control = "Text" + std::to_string(rf.first + position * rf.step);
      } else {
        f.control = "Text" + std::to_string(next++);
      }
      table.push_back(std::move(f));
    }
  }
  return table;
}

FieldTable WithRecords(FieldTable head, const RecordSet& set) {
  const FieldTable records = ExpandRecords(set);
  head.insert(head.end(), records.begin(), records.end());
  return head;
}

}  // namespace sx

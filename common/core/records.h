// Records as data: the same fields repeated for each character (or unit, or player), at a base
// and a stride, expanded into field rows. A record set says which slots it shows in page order,
// where each slot's record lies, and how the controls of each field are named.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/fields.h"

namespace sx {

// One slot on show: its name (labels start with it), its place in the file's order of records,
// and its page.
struct Slot {
  std::string name;
  int record = 0;
  int page = 0;
};

// A field of every record.
struct RecordField {
  // Everything a field says; its offset is taken from the start of the record (or of its own
  // array), its label is the field's own name and its control is named below.
  Field field;
  // Kept in an array of its own: slot k's value at base + k * stride. A stride of 0 is one place
  // shared by every slot (an absolute offset).
  std::optional<uint32_t> base;
  std::optional<uint32_t> stride;
  // Its control's name: "TextN" numbered by the set (empty), or an array element "<name>_<k>"
  // with k the slot's position (or its page, as the set says).
  std::string array;
  // Numbered controls that leave the set's order: slot position p is "Text<first + p*step>".
  int first = 0;
  int step = 0;
};

struct RecordSet {
  std::vector<Slot> slots;  // in page order
  uint32_t base = 0;        // where record 0 starts
  uint32_t stride = 0;      // the distance between records
  std::vector<RecordField> fields;
  // Numbered controls: the first slot's fields are Text<first>, Text<first+1>, ...; each later
  // slot goes on after the previous one's.
  int first = 1;
  // Labels: "<slot name> <field name>", or the field's name alone.
  bool slotInLabel = true;
  // Array controls are numbered by the slot's page instead of its position.
  bool arrayByPage = false;
};

// Slots named in page order whose records lie in the file in the same order: slot k is record k
// on page firstPage + k.
std::vector<Slot> SlotsInOrder(const std::vector<std::string>& names, int firstPage = 1);

// The set's fields, slot by slot in page order, within a slot in the set's field order.
FieldTable ExpandRecords(const RecordSet& set);

// The fields given, then the set's fields.
FieldTable WithRecords(FieldTable head, const RecordSet& set);

// The file offset of a record field for a slot.
uint32_t RecordOffset(const RecordSet& set, const RecordField& field, const Slot& slot);

}  // namespace sx

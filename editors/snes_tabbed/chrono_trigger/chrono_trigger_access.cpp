#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_access.h"

#include <algorithm>

namespace sx::chrono_trigger {

namespace {

struct RecordField {
  const char* label;
  uint32_t offset;
  Width width;
  int64_t maximum;
};

// In the order the boxes stand on a character's page.
// clang-format off
constexpr RecordField kRecordFields[] = {
    {"Level",         0x12, kByte,         99},
    {"HP",            0x03, kWordUnsigned, 999},
    {"Max HP",        0x05, kWordUnsigned, 999},
    {"MP",            0x07, kWordUnsigned, 99},
    {"Max MP",        0x09, kWordUnsigned, 99},
    {"Power",         0x0B, kByte,         255},
    {"Stamina",       0x0C, kByte,         255},
    {"Speed",         0x0D, kByte,         255},
    {"Magic",         0x0E, kByte,         255},
    {"Hit",           0x0F, kByte,         255},
    {"Evade",         0x10, kByte,         255},
    {"Magic Defense", 0x11, kByte,         255},
};
// clang-format on

constexpr int kLeftOut[] = {27,  28,  29,  30,  42,  43,  44,  45,  58,  68,  69,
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
  int box = 3;
  for (size_t page = 0; page < kCharacters.size(); ++page) {
    const Character& c = kCharacters[page];
    const uint32_t base = kFirstRecord + kRecordSize * static_cast<uint32_t>(c.record);
    for (const RecordField& f : kRecordFields) {
      table.push_back({.control = "Text" + std::to_string(box++),
                       .label = std::string(c.name) + " " + f.label,
                       .offset = base + f.offset,
                       .width = f.width,
                       .maximum = f.maximum,
                       .page = static_cast<int>(page) + 1});
    }
  }
  return table;
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

namespace {
// A ZSNES savestate holds both work-RAM banks.
const TableRegistration kTable("Chrono Trigger", &Fields, zsnes::Ram7F(0x10000));
}  // namespace

bool LeftOutItem(int identifier) {
  return std::find(std::begin(kLeftOut), std::end(kLeftOut), identifier) != std::end(kLeftOut);
}

void ItemFill(Patch* patch) {
  // Every item identifier but the left-out ones, in rising order, one a slot; then a full
  // stack of 99 in every slot.
  Bytes ids;
  for (int candidate = 1; candidate <= 232 && ids.size() < kItemSlots; ++candidate) {
    if (!LeftOutItem(candidate)) ids.push_back(static_cast<uint8_t>(candidate));
  }
  patch->put(kItemIds, ids);
  patch->fill(kItemQuantities, kItemSlots, 99);
}

void MagicFill(Patch* patch) {
  patch->fill(kMagicBlock, 7, 0xFF);
  patch->fill(kMagicBlock + 7, 15, 0xE0);
  patch->fill(kMagicBlock + 22, 10, 0x80);
}

}  // namespace sx::chrono_trigger

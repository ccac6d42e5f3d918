#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_access.h"

#include <iterator>

#include "common/core/records.h"

namespace sx::secret_of_mana_2 {

namespace {

// The eleven values of a character, in the order their boxes stand, with their places in a
// savestate record and in a battery-RAM record (which keeps them closer together).
struct Value {
  const char* name;
  Width width;
  int64_t maximum;
  uint32_t stateOffset;
  uint32_t sramOffset;
};
constexpr Value kValues[] = {
    {"Experience", kWordUnsigned, 65535, 0x0D, 0x0A},
    {"Level", kByte, 99, 0x1F, 0x18},
    {"HP", kWordUnsigned, 999, 0x00, 0x00},
    {"Aval HP", kWordUnsigned, 999, 0x10, 0x0F},
    {"MP", kWordUnsigned, 99, 0x02, 0x02},
    {"Aval MP", kWordUnsigned, 99, 0x12, 0x11},
    {"Strength", kByte, 99, 0x04, 0x04},
    {"Agility", kByte, 99, 0x05, 0x05},
    {"Vitality", kByte, 99, 0x06, 0x06},
    {"Intelligence", kByte, 99, 0x07, 0x07},
    {"Spirit", kByte, 99, 0x08, 0x08},
};
static_assert(std::size(kValues) == kValuesPerCharacter);
constexpr size_t kLevel = 1;

constexpr uint32_t kClassOffset = 0x21;  // line, tier, branch

// Seven names a class line: tier 0 (branch 0), tier 1 (branches 0 and 1), tier 2 (0 to 3).
constexpr const char* kClassNames[6][7] = {
    {"Fighter", "Knight", "Gladiator", "Paladin", "Lord", "Swordmaster", "Duelist"},
    {"Grappler", "Monk", "Bashkar", "God Hand", "Warrior Monk", "Death Hand", "Dervish"},
    {"Thief", "Ranger", "Ninja", "Wanderer", "Rogue", "Ninja Master", "Nightblade"},
    {"Magician", "Sorceress", "Delvar", "Grand Divina", "Archmage", "Rune Master", "Magus"},
    {"Cleric", "Priestess", "Enchantress", "Bishop", "Sage", "Necromancer", "Evil Shaman"},
    {"Amazoness", "Valkyrie", "Rune Maiden", "Vanadis", "Star Lancer", "Dragon Master",
     "Fenrir Knight"},
};
// The tier and branch of each of the seven places of a line.
constexpr std::pair<uint32_t, uint32_t> kClassPlaces[7] = {{0, 0}, {1, 0}, {1, 1}, {2, 0},
                                                           {2, 1}, {2, 2}, {2, 3}};

NameTable MakeClassTable() {
  NameTable t;
  t.unknown = NameTable::Unknown::Text;
  t.unknownText = "Class Change!";
  t.noMatch = NameTable::NoMatch::Keep;
  for (uint32_t line = 0; line < std::size(kClassNames); ++line) {
    if (line > 0) t.listed.emplace_back();  // an empty entry between two lines
    for (size_t place = 0; place < std::size(kClassPlaces); ++place) {
      const auto [tier, branch] = kClassPlaces[place];
      t.entries.emplace_back(ClassCode(line, tier, branch), kClassNames[line][place]);
      t.listed.emplace_back(kClassNames[line][place]);
    }
  }
  return t;
}

std::vector<RecordField> RecordFields(bool sram) {
  std::vector<RecordField> fields;
  for (size_t i = 0; i < std::size(kValues); ++i) {
    const Value& v = kValues[i];
    Field f{.label = v.name,
            .offset = sram ? v.sramOffset : v.stateOffset,
            .width = v.width,
            .maximum = v.maximum};
    if (!sram && i == kLevel) f.shownOffset = 1;
    fields.push_back({.field = f});
  }
  return fields;
}

// The storage: five rows of 30 slots and one of 29, 42 bytes apart (the 12 bytes after each row
// are not slots), then one run of 357 slots that passes over 0x3A4B.
Writes MakeStorageFill() {
  std::vector<uint32_t> gaps;
  for (uint32_t gap : {0x386Au, 0x3894u, 0x38BEu, 0x38E8u, 0x3912u}) {
    for (uint32_t i = 0; i < 12; ++i) gaps.push_back(gap + i);
  }
  return {Fill(0x384C, 0x393A - 0x384C + 1, kStorageCount, 1, gaps),
          Fill(0x394C, 0x3AB1 - 0x394C + 1, kStorageCount, 1, {0x3A4B})};
}

}  // namespace

const FieldTable& MoneyFields() {
  static const FieldTable table = {
      {.control = "Text1",
       .label = "Money",
       .offset = kMoney,
       .width = kWordUnsigned,
       .maximum = 65535},
  };
  return table;
}

const Actions& MainActions() {
  static const Actions actions = {
      {.control = "Command3",
       .caption = "99 of every storage item!",
       .trigger = Trigger::Button,
       .writes = MakeStorageFill(),
       .message = {"Edited!", "", Icon::Exclamation}},
  };
  return actions;
}

const NameTable& ClassTable() {
  static const NameTable table = MakeClassTable();
  return table;
}

FieldTable CharacterFields(const Character& c) {
  FieldTable table = ExpandRecords({.slots = {{c.caption, 0, 0}},
                                    .base = c.base,
                                    .fields = RecordFields(/*sram=*/false),
                                    .slotInLabel = false});
  table.push_back({.control = "Combo1",
                   .label = "Class",
                   .offset = c.base + kClassOffset,
                   .width = kThreeBytes,
                   .input = kFreeInput,
                   .shown = Shown::List,
                   .names = &ClassTable()});
  return table;
}

const FieldTable& SramFields() {
  static const FieldTable table =
      ExpandRecords({.slots = {{"Character 1", 0, 0}, {"Character 2", 1, 0}, {"Character 3", 2, 0}},
                     .base = kSramFirstRecord,
                     .stride = kSramStride,
                     .fields = RecordFields(/*sram=*/true)});
  return table;
}

std::string SramCaption(size_t index) {
  return kValues[index % std::size(kValues)].name;
}

const Writes& SramChecksum() {
  static const Writes writes = {Sum16(kChecksumFrom, kChecksumEnd, kChecksumAt)};
  return writes;
}

}  // namespace sx::secret_of_mana_2

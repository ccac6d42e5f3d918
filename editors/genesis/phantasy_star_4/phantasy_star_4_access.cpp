#include "editors/genesis/phantasy_star_4/phantasy_star_4_access.h"

#include <iterator>
#include <map>

#include "common/core/records.h"

namespace sx::phantasy_star_4 {

namespace {

// In the order the boxes stand in a character window. The bytes between them (and after
// Dexterity) belong to the game and are never touched. The digit filter guards the four words;
// the statistics take every key.
const Input kWordInput{.digitsOnly = true, .clamp = Clamp::Never};
const Input kStatInput{.digitsOnly = false, .clamp = Clamp::Never};

struct Caption {
  const char* name;     // in the label and in messages
  const char* caption;  // beside the box
};
constexpr Caption kCaptions[] = {
    {"HP", "HP"},           {"Aval HP", "Aval HP"},     {"TP", "TP"},
    {"Aval TP", "Aval TP"}, {"Strength", "Strength "},  {"Mental", "Mental"},
    {"Agility", "Agility"}, {"Dexterity", "Dexterity"},
};

std::vector<RecordField> RecordFields() {
  const uint32_t offsets[] = {0x00, 0x02, 0x04, 0x06, 0x0A, 0x0D, 0x10, 0x13};
  std::vector<RecordField> fields;
  for (size_t i = 0; i < std::size(kCaptions); ++i) {
    const bool word = i < 4;
    fields.push_back({.field = {.label = kCaptions[i].name,
                                .offset = offsets[i],
                                .width = word ? kWordSignedHighFirst : kByte,
                                .input = word ? kWordInput : kStatInput}});
  }
  return fields;
}

FieldTable MakeCharacterFields(const Character& c) {
  return ExpandRecords({.slots = {{c.name, c.record, 0}},
                        .base = kFirstRecord,
                        .stride = kRecordSize,
                        .fields = RecordFields()});
}

}  // namespace

const FieldTable& MoneyFields() {
  static const FieldTable table = {
      {.control = "Text1",
       .label = "Money",
       .offset = kMoney,
       .width = kWordSignedHighFirst,
       .input = {.digitsOnly = true, .clamp = Clamp::Never}},
  };
  return table;
}

const FieldTable& CharacterFields(const Character& character) {
  static std::map<std::string, FieldTable> tables;
  auto it = tables.find(character.windowClass);
  if (it == tables.end()) {
    it = tables.emplace(character.windowClass, MakeCharacterFields(character)).first;
  }
  return it->second;
}

std::string CharacterCaption(const Character& character, size_t index) {
  if (index >= std::size(kCaptions)) return {};
  return std::string(character.name) + " " + kCaptions[index].caption;
}

}  // namespace sx::phantasy_star_4

#include "editors/genesis/phantasy_star_4/phantasy_star_4_access.h"

#include <iterator>
#include <map>
#include <utility>

namespace sx::phantasy_star_4 {

namespace {

struct RecordField {
  const char* name;     // in the label and in messages
  const char* caption;  // beside the box
  uint32_t offset;      // from the record's start
  Width width;
};

// In the order the boxes stand in a character window. The bytes between them (and after
// Dexterity) belong to the game and are never touched.
constexpr RecordField kRecordFields[] = {
    {"HP", "HP", 0x00, kWordSignedHighFirst}, {"Aval HP", "Aval HP", 0x02, kWordSignedHighFirst},
    {"TP", "TP", 0x04, kWordSignedHighFirst}, {"Aval TP", "Aval TP", 0x06, kWordSignedHighFirst},
    {"Strength", "Strength ", 0x0A, kByte},   {"Mental", "Mental", 0x0D, kByte},
    {"Agility", "Agility", 0x10, kByte},      {"Dexterity", "Dexterity", 0x13, kByte},
};

FieldTable MakeCharacterFields(const Character& c) {
  FieldTable table;
  int box = 1;
  for (const RecordField& f : kRecordFields) {
    table.push_back({.control = "Text" + std::to_string(box++),
                     .label = std::string(c.name) + " " + f.name,
                     .offset = RecordBase(c.record) + f.offset,
                     .width = f.width});
  }
  return table;
}

template <size_t K>
const FieldTable& TableOf() {
  return CharacterFields(kCharacters[K]);
}

// Every table is checked against the work RAM's end: one for the main window, one per
// character window.
template <size_t... K>
std::array<TableRegistration, sizeof...(K)> RegisterCharacters(std::index_sequence<K...>) {
  return {TableRegistration(kCharacters[K].windowClass, &TableOf<K>, kStateSize)...};
}

const TableRegistration kMoneyTable("PS4", &MoneyFields, kStateSize);
const auto kCharacterTables = RegisterCharacters(std::make_index_sequence<kCharacters.size()>());

}  // namespace

const FieldTable& MoneyFields() {
  static const FieldTable table = {
      {.control = "Text1", .label = "Money", .offset = kMoney, .width = kWordSignedHighFirst},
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
  if (index >= std::size(kRecordFields)) return {};
  return std::string(character.name) + " " + kRecordFields[index].caption;
}

}  // namespace sx::phantasy_star_4

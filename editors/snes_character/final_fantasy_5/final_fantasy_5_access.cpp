#include "editors/snes_character/final_fantasy_5/final_fantasy_5_access.h"

#include <iterator>

#include "common/core/records.h"

namespace sx::final_fantasy_5 {

namespace {

// A value's place: within the character's record, or in a table of its own (an entry for each
// character, `stride` apart, from `base`).
struct Place {
  uint32_t offset = 0;
  std::optional<uint32_t> base;
  std::optional<uint32_t> stride;
};

struct Row {
  const char* name;
  Place place;
  Width width;
  int64_t maximum;      // in shown terms, while Limit is checked
  int64_t shownOffset;  // the box shows the stored value plus this
};

// Top to bottom as a character window shows them.
const Row kRows[] = {
    {"Level", {0x00}, kByte, 99, 0},
    {"HP", {0x04}, kWordSigned, 9999, 0},
    {"Available HP", {0x06}, kWordSigned, 9999, 0},
    {"HP(In Battle)", {0, kFirstBattleHp, kBattleHpSize}, kWordSigned, 9999, 0},
    {"MP", {0x08}, kWordSigned, 999, 0},
    {"Available MP", {0x0A}, kWordSigned, 999, 0},
    {"Strength", {0x22}, kByte, 255, 5},
    {"Agility", {0x23}, kByte, 255, 5},
    {"Vitality", {0x24}, kByte, 255, 5},
    {"Magic Power", {0x25}, kByte, 255, 10},
    {"Ability Points", {0, kAbilityPoints, 1}, kByte, 255, 0},
};

// The box numbers of the rows: the level first, or after the three HP boxes.
constexpr int kBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kBoxesLevelFourth[] = {4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11};

FieldTable MakeCharacterFields(const Character& c) {
  std::vector<RecordField> fields;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    fields.push_back({.field = {.label = row.name,
                                .offset = row.place.offset,
                                .width = row.width,
                                .maximum = row.maximum,
                                .shownOffset = row.shownOffset},
                      .base = row.place.base,
                      .stride = row.place.stride,
                      .first = c.levelFourth ? kBoxesLevelFourth[i] : kBoxes[i]});
  }
  return ExpandRecords({.slots = {{c.name, c.record, 0}},
                        .base = kFirstRecord,
                        .stride = kRecordSize,
                        .fields = std::move(fields)});
}

Actions MakeCharacterActions(const Character& c) {
  const uint32_t r = RecordBase(c.record);
  const Bytes mp999 = {0xE7, 0x03};
  return {{.control = "Command2",
           .caption = "Max HP/MP",
           .trigger = Trigger::Button,
           .writes = {Copy(r + 0x06, r + 0x04, 2), Copy(r + 0x06, BattleHp(c.record), 2),
                      PutBytes(r + 0x08, mp999), PutBytes(r + 0x0A, mp999)},
           .overFields = true,
           .message = CheatedMessage()}};
}

// Built once for each character, in the order of kCharacters.
template <class Table, class Make>
const Table& ForCharacter(const Character& character, Make make) {
  static const std::array<Table, kCharacters.size()> tables = [&] {
    std::array<Table, kCharacters.size()> t;
    for (size_t i = 0; i < kCharacters.size(); ++i) t[i] = make(kCharacters[i]);
    return t;
  }();
  return tables.at(static_cast<size_t>(character.record));
}

}  // namespace

const Message& CheatedMessage() {
  static const Message message{"Cheated!", "Savantix", Icon::None};
  return message;
}

const Actions& MainActions() {
  static const Actions actions = [] {
    Actions a = {{.control = "Command2",
                  .caption = "Max Out Money",
                  .trigger = Trigger::Button,
                  .writes = {PutBytes(kMoney, Bytes(kMaxMoney.begin(), kMaxMoney.end()))},
                  .message = CheatedMessage()}};
    for (const Character& c : kCharacters) {
      a.push_back({.control = c.abilityButton,
                   .caption = std::string("All Abilities-") + c.caption,
                   .trigger = Trigger::Button,
                   .writes = {PutBytes(AbilityBlock(c.record),
                                       Bytes(kAllAbilities.begin(), kAllAbilities.end()))},
                   .message = CheatedMessage()});
    }
    return a;
  }();
  return actions;
}

const FieldTable& CharacterFields(const Character& character) {
  return ForCharacter<FieldTable>(character, MakeCharacterFields);
}

const Actions& CharacterActions(const Character& character) {
  return ForCharacter<Actions>(character, MakeCharacterActions);
}

}  // namespace sx::final_fantasy_5

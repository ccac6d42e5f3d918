#include "editors/snes_character/super_mario_rpg/super_mario_rpg_access.h"

#include <map>

#include "common/core/records.h"

namespace sx::super_mario_rpg {

namespace {

// Words take -32768..65535 (65535 and -1 are the same two bytes); the digit filter and, while
// Limit is checked, the clamp guard every box.
Field Word(const std::string& label, uint32_t offset, std::optional<int64_t> maximum) {
  return {.label = label, .offset = offset, .width = kWordEitherSign, .maximum = maximum};
}
Field Byte(const std::string& label, uint32_t offset, int64_t maximum) {
  return {.label = label, .offset = offset, .width = kByte, .maximum = maximum};
}

std::vector<RecordField> RecordFields(const Character& c) {
  const std::string word = c.word;
  Field experience = Word("Experience", 10, std::nullopt);
  experience.input.clamp = Clamp::Never;
  return {
      {.field = experience},
      {.field = Byte("Level", 0, 99)},
      {.field = Word("HP", 1, 999)},
      {.field = Word(word + " HP", 3, 999)},
      // The party's FP: the same two bytes in every character's window.
      {.field = Byte("FP", 0, 99), .base = kFp, .stride = 0},
      {.field = Byte(word + " FP", 0, 99), .base = kAvailableFp, .stride = 0},
      {.field = Byte("Agility", 5, 255)},
      {.field = Byte("Attack", 6, 255)},
      {.field = Byte("Defense", 7, 255)},
      {.field = Byte("Magic Defense", 8, 255)},
      {.field = Byte("Magic Power", 9, 255)},
  };
}

}  // namespace

const FieldTable& MainFields() {
  static const FieldTable table = [] {
    FieldTable t = {Word("Coins", kCoins, 999), Word("Frog Coins", kFrogCoins, 999),
                    Byte("Cookies Stored (Yoshi's Island)", kCookies, 99)};
    t[0].control = "Text1";
    t[1].control = "Text2";
    t[2].control = "Text4";
    return t;
  }();
  return table;
}

const FieldTable& CharacterFields(const Character& character) {
  static std::map<std::string, FieldTable> tables;
  auto it = tables.find(character.windowClass);
  if (it == tables.end()) {
    FieldTable table = ExpandRecords({.slots = {{character.name, character.record, 0}},
                                      .base = kFirstRecord,
                                      .stride = kRecordSize,
                                      .fields = RecordFields(character)});
    it = tables.emplace(character.windowClass, std::move(table)).first;
  }
  return it->second;
}

const Actions& MagicActions() {
  auto magic = [](int record, uint32_t byte) { return RecordBase(record) + kMagic + byte; };
  static const Actions actions = {
      {.control = "Command3",
       .caption = "All people have all of their magic!",
       // Each character's spells, each byte replaced whole, in this order.
       .writes = {PutBytes(magic(kBowser, 1), {0xF0}), PutBytes(magic(kMallow, 2), {0xE0, 0x07}),
                  PutBytes(magic(kGeneo, 2), {0x1F}), PutBytes(magic(kMario, 0), {0x3F}),
                  PutBytes(magic(kToadStool, 0), {0xC0, 0x0F})},
       .afterFields = true,
       .group = 1},
      {.control = "Command4",
       .caption = "All people have all magic-RISKY",
       // Every magic bit of every record.
       .writes = {Fill(magic(kBowser, 0), 4, 0xFF), Fill(magic(kMallow, 0), 4, 0xFF),
                  Fill(magic(kGeneo, 0), 4, 0xFF), Fill(magic(kMario, 0), 4, 0xFF),
                  Fill(magic(kToadStool, 0), 4, 0xFF)},
       .afterFields = true,
       .group = 1},
  };
  return actions;
}

const Message& Cheated() {
  static const Message message{"Cheated!", "Savantix", Icon::None};
  return message;
}

Actions RefillActions(const Character& character) {
  if (!character.refills) return {};
  const uint32_t base = RecordBase(character.record);
  return {{.control = "Command2",
           .caption = "Max HP/FP",
           .trigger = Trigger::Button,
           // HP from the Available HP in the file (not the box), then FP and Available FP.
           .writes = {Copy(base + 3, base + 1, 2), PutBytes(kFp, {99, 99})},
           .overFields = true,
           .message = Cheated()}};
}

}  // namespace sx::super_mario_rpg

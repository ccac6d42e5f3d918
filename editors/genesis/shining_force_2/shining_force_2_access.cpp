#include "editors/genesis/shining_force_2/shining_force_2_access.h"

#include <utility>

#include "common/core/records.h"

namespace sx::shining_force_2 {

const std::vector<Character>& Characters() {
  static const std::vector<Character> characters = {
      {"Hero", 0, 1},     {"Sarah", 1, 1},  {"Chester", 2, 1}, {"Jaha", 3, 1},    {"Kazin", 4, 1},
      {"Slade", 5, 1},    {"Turtle", 6, 1}, {"Peter", 7, 1},   {"May", 8, 1},     {"Gerhalt", 9, 1},
      {"Luke", 10, 1},    {"Rick", 12, 1},  {"Elric", 13, 2},  {"Eric", 14, 2},   {"Karna", 15, 2},
      {"Randolf", 16, 2}, {"Tyrin", 17, 2}, {"Janet", 18, 2},  {"Higins", 19, 2}, {"Rohde", 11, 2},
      {"Screech", 20, 2}, {"Taya", 21, 2},  {"Frayja", 22, 2}, {"Jaro", 23, 2},   {"Gyan", 24, 3},
      {"Sheela", 25, 3},  {"Zynk", 26, 3},  {"Chaz", 27, 3},   {"Lemon", 28, 3},  {"Claude", 29, 3},
  };
  return characters;
}

namespace {

const std::vector<RecordField>& RecordFields() {
  static const std::vector<RecordField> fields = [] {
    const std::pair<const char*, uint32_t> rows[] = {
        {"Level", 0x0},  {"Hp", 0x4},      {"Max HP", 0x2},  {"MP", 0x6},       {"Max MP", 0x5},
        {"Attack", 0x7}, {"Defense", 0x9}, {"Agility", 0xB}, {"Movement", 0xD},
    };
    std::vector<RecordField> out;
    for (const auto& [label, offset] : rows) {
      out.push_back({.field = {.label = label, .offset = offset, .input = kFreeInput}});
    }
    return out;
  }();
  return fields;
}

// The window's pages in tab order, each showing its character's record.
RecordSet Records(const Part& part) {
  RecordSet set{.base = kFirstRecord, .stride = kRecordSize, .fields = RecordFields()};
  int page = 0;
  for (const Character& c : Characters()) {
    if (c.part == part.number) set.slots.push_back({c.name, c.record, page++});
  }
  return set;
}

}  // namespace

std::vector<std::string> Tabs(const Part& part) {
  std::vector<std::string> tabs;
  for (const Character& c : Characters()) {
    if (c.part == part.number) tabs.push_back(c.name);
  }
  return tabs;
}

const FieldTable& Fields(const Part& part) {
  static const std::array<FieldTable, kParts.size()> tables = [] {
    std::array<FieldTable, kParts.size()> t;
    for (size_t i = 0; i < kParts.size(); ++i) t[i] = ExpandRecords(Records(kParts[i]));
    return t;
  }();
  return tables.at(static_cast<size_t>(part.number - 1));
}

}  // namespace sx::shining_force_2

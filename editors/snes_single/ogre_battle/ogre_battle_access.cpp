#include "editors/snes_single/ogre_battle/ogre_battle_access.h"

#include "common/core/records.h"
#include "common/core/zsnes.h"

namespace sx::ogre_battle {

using zsnes::Ram7E;

namespace {

// The roster as records: a slot per panel, each value in its own array (a stride of its width).
RecordSet Roster(const Half& half) {
  RecordSet set;
  for (int p = 0; p < kPanels; ++p) {
    // The panel never paged to has no number of its own on show: it is named by the last unit
    // in reach, so it is not taken for the other window's unit of the next number.
    const std::string name =
        p < kPanelsInReach
            ? "Unit " + std::to_string(half.firstUnit + p)
            : "Hidden unit after unit " + std::to_string(half.firstUnit + kPanelsInReach - 1);
    set.slots.push_back({name, half.firstSlot + p, p});
  }
  for (const UnitValue& v : UnitValues()) {
    Field f{.label = v.name, .width = v.width, .input = kFreeInput};
    if (v.names) {
      f.shown = Shown::List;
      f.names = v.names;
    }
    set.fields.push_back({.field = f, .base = v.base, .stride = v.width.bytes, .array = v.array});
  }
  return set;
}

}  // namespace

const std::vector<UnitValue>& UnitValues() {
  static const std::vector<UnitValue> values = {
      {"Text1", "HP", Ram7E(0x099A), kWordSigned},
      {"Text2", "Max HP", Ram7E(0x0ADA), kWordSigned},
      {"Text3", "Strength", Ram7E(0xF24C), kByte},
      {"Text4", "Agility", Ram7E(0xF2EC), kByte},
      {"Text5", "Intelligence", Ram7E(0xF38C), kByte},
      {"Text6", "Charisma", Ram7E(0xF42C), kByte},
      {"Text7", "Alignment", Ram7E(0x0C1A), kByte},
      {"Text8", "Luck", Ram7E(0xF490), kByte},
      {"Combo1", "Class", Ram7E(0x085A), kByte, &ClassNames()},
  };
  return values;
}

FieldTable Fields(const Half& half) {
  return ExpandRecords(Roster(half));
}

const NameTable& ClassNames() {
  static const NameTable names{.entries =
                                   {
                                       {1, "Fighter"},          {2, "Knight"},
                                       {3, "Paladin"},          {4, "Wildman"},
                                       {5, "Evil One"},         {6, "Samurai"},
                                       {7, "Master(1)"},        {8, "Ninja"},
                                       {9, "Master(2)"},        {10, "Amazon"},
                                       {11, "Valkyrie"},        {12, "Muse"},
                                       {13, "Beastman(1)"},     {14, "Master(3)"},
                                       {15, "Dragoner"},        {16, "Dragon Master"},
                                       {17, "Dollmage"},        {18, "Master(4)"},
                                       {19, "Wizard"},          {20, "Mage"},
                                       {21, "Sorcerer"},        {22, "Lich"},
                                       {23, "Witch"},           {24, "Cleric"},
                                       {25, "Shaman"},          {26, "Monk"},
                                       {27, "Mermaid"},         {28, "Nixie"},
                                       {29, "Werewolf"},        {30, "Tigerman"},
                                       {31, "Beastman(2)"},     {32, "Vampire Night"},
                                       {33, "Vampire Day"},     {34, "Princess"},
                                       {35, "Pumpkin"},         {36, "Halloween"},
                                       {37, "Golem"},           {38, "Rock Golem"},
                                       {39, "Iron Golem"},      {40, "Giant"},
                                       {41, "Icegiant"},        {42, "Titan"},
                                       {43, "Firegiant"},       {44, "Hellhound"},
                                       {45, "Cerebus"},         {46, "Octopus"},
                                       {47, "Kraken"},          {48, "Dragon"},
                                       {49, "Red Dragon"},      {50, "Silver Dragon"},
                                       {51, "Black Dragon"},    {52, "Red Dragon II"},
                                       {53, "Salamand"},        {54, "Gold Dragon"},
                                       {55, "Platinum Dragon"}, {56, "Tiamat"},
                                       {57, "Zombie Dragon"},   {58, "Skeleton"},
                                       {59, "Wraith"},          {60, "Ghost"},
                                       {61, "Phantom"},         {62, "Hawkman"},
                                       {63, "Eagleman"},        {64, "Ravenman"},
                                       {65, "Angel"},           {66, "Cherubim"},
                                       {67, "Seraphim"},        {68, "Imp"},
                                       {69, "Demon"},           {70, "Devil"},
                                       {71, "Faerie"},          {72, "Pixie"},
                                       {73, "Sylph"},           {74, "Gryphon"},
                                       {75, "Cocks"},           {76, "Wyrm"},
                                       {77, "Wyvern"},          {78, "Lord(1)"},
                                       {79, "Lord(2)"},         {80, "Lord(3)"},
                                       {81, "Lord(4)"},         {82, "Wise Man *"},
                                       {86, "Queen *"},         {88, "Prince(1)"},
                                       {89, "Prince(2)"},       {90, "Prince(3)"},
                                       {91, "Gemini(1) *"},     {92, "Gemini(2) *"},
                                       {93, "Dandy(1) *"},      {94, "Dandy(2) *"},
                                       {95, "General(1) *"},    {96, "General(2) *"},
                                       {97, "General(3) *"},    {98, "General(4) *"},
                                       {99, "General(5)"},      {100, "General(6)"},
                                       {101, "Dragoon(1)"},
                                   },
                               .unknown = NameTable::Unknown::Number,
                               .noMatch = NameTable::NoMatch::Number,
                               .sorted = true,
                               .listOnRequest = true};
  return names;
}

UnitFill MaxOut(const std::string& hp) {
  return {{"Text1", hp},    {"Text2", hp},    {"Text3", "255"}, {"Text4", "255"},
          {"Text5", "255"}, {"Text6", "255"}, {"Text8", "255"}};
}

UnitFill HighAli() {
  return {{"Text7", "255"}};
}

UnitFill LowAli() {
  return {{"Text7", "0"}};
}

}  // namespace sx::ogre_battle

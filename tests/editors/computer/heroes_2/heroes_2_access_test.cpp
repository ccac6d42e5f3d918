// The key sequences of every edit, as text.
#include "editors/computer/heroes_2/heroes_2_access.h"

#include <gtest/gtest.h>

namespace sx::heroes_2 {
namespace {

using Strings = std::vector<std::string>;

// What a sequence types, one entry a key string, a pause as "<pause s>".
Strings Typed(const KeySequence& s) {
  Strings out;
  for (const KeyStep& step : s.steps) {
    out.push_back(step.pause > 0 ? "<pause " + std::to_string(step.pause).substr(0, 3) + ">"
                                 : step.keys);
  }
  return out;
}

// How many key strings it types (pauses are none).
int KeyStrings(const KeySequence& s) {
  int n = 0;
  for (const KeyStep& step : s.steps) n += step.pause > 0 ? 0 : 1;
  return n;
}

Strings Repeat(const std::string& keys, int times) {
  return Strings(size_t(times), keys);
}

Strings Join(std::initializer_list<Strings> parts) {
  Strings out;
  for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Strings kOpening = {"%{f5}", "{tab}", "{tab}", "{tab}", "0", "{tab}", "{tab}", "{enter}"};

Strings Search(const std::string& name) {
  return {"%{f3}", name, "{enter}"};
}

TEST(HeroesNames, ANameLongerThanAnyTheGameUsesIsRefused) {
  const std::string longest = "Master Swordsman";  // the longest name the game uses
  ASSERT_EQ(longest.size(), kLongestName);
  for (const std::string& entry : CreatureList()) EXPECT_LE(entry.size(), kLongestName) << entry;
  EXPECT_EQ(NameRefusal(""), std::nullopt);
  EXPECT_EQ(NameRefusal(longest), std::nullopt);
  // Characters are counted, not bytes: sixteen accented letters are sixteen characters.
  std::string accented;
  for (size_t i = 0; i < kLongestName; ++i) accented += "\u00e9";
  EXPECT_EQ(NameRefusal(accented), std::nullopt);
  EXPECT_EQ(NameRefusal(accented + "e"),
            "The name is 17 characters long; names in this game are at most 16 characters long, "
            "so nothing was sent.");
}

TEST(HeroesCreatures, NinetySixEntriesInEightGroups) {
  const std::vector<std::string>& list = CreatureList();
  ASSERT_EQ(list.size(), 96u);
  EXPECT_EQ(Strings(list.begin(), list.begin() + 16),
            (Strings{"Knights", "", "Peasants", "Archers", "Rangers", "Pikeman", "Veteran Pikeman",
                     "Swordsman", "Master Swordsman", "Cavalry", "Champion", "Paladin", "Crusader",
                     "", "", "Barbarians"}));
  EXPECT_EQ(list[16], "");
  EXPECT_EQ(list[17], "Goblin");
  EXPECT_EQ(Strings(list.end() - 8, list.end()),
            (Strings{"", "", "Elementals", "", "Earth Elemental", "Air Elemental", "Fire Elemental",
                     "Water Elemental"}));
  int named = 0;
  for (const std::string& entry : list) named += CreatureCode(entry).has_value();
  EXPECT_EQ(named, 66);
}

TEST(HeroesCreatures, CodesRunInListOrderAndMatchExactly) {
  const std::pair<const char*, int> cases[] = {
      {"Peasants", 0x00}, {"Crusader", 0x0A}, {"Goblin", 0x0B},          {"Orc", 0x0C},
      {"Cyclops", 0x13},  {"Sprites", 0x14},  {"Drawf", 0x15},           {"Battle Drawf", 0x16},
      {"Phoenix", 0x1C},  {"Centaur", 0x1D},  {"Black Dragon", 0x25},    {"Halfling", 0x26},
      {"ArchMage", 0x2C}, {"Titan", 0x2E},    {"Skeleton", 0x2F},        {"Bone Dragon", 0x38},
      {"Rogue", 0x39},    {"Medusa", 0x3D},   {"Earth Elemental", 0x3E}, {"Water Elemental", 0x41}};
  for (const auto& [name, code] : cases) EXPECT_EQ(CreatureCode(name), code) << name;
  for (const char* none : {"Knights", "Other People", "Elementals", "", "peasants", "Peasants ",
                           "Dwarf", "Archmage"}) {
    EXPECT_FALSE(CreatureCode(none).has_value()) << none;
  }
}

TEST(HeroesKeys, ArmySlotTwoOrcWithAFullCount) {
  const KeySequence s = ArmyEdit("Lord Kilburn", 2, "Orc", true);
  EXPECT_EQ(s.title, "Hex Workshop - ");
  const Strings expected = Join({kOpening,
                                 Search("Lord Kilburn"),
                                 Repeat("{down}", 5),
                                 Repeat("{right}", 12),
                                 {"0c"},
                                 Repeat("{right}", 5),
                                 {"ff", "00"}});
  EXPECT_EQ(Typed(s), expected);
  EXPECT_EQ(expected.size(), 36u);
}

TEST(HeroesKeys, ArmySlotsMoveFurtherAndTheFirstTypesOneCountByte) {
  EXPECT_EQ(Typed(ArmyEdit("Ann", 1, "Peasants", false)),
            Join({kOpening, Search("Ann"), Repeat("{down}", 5), Repeat("{right}", 11), {"00"}}));
  EXPECT_EQ(Typed(ArmyEdit("Ann", 1, "Peasants", true)), Join({kOpening,
                                                               Search("Ann"),
                                                               Repeat("{down}", 5),
                                                               Repeat("{right}", 11),
                                                               {"00"},
                                                               Repeat("{right}", 4),
                                                               {"ff"}}));
  EXPECT_EQ(Typed(ArmyEdit("Ann", 5, "Water Elemental", true)), Join({kOpening,
                                                                      Search("Ann"),
                                                                      Repeat("{down}", 5),
                                                                      Repeat("{right}", 15),
                                                                      {"41"},
                                                                      Repeat("{right}", 8),
                                                                      {"ff", "00"}}));
  EXPECT_EQ(Typed(ArmyEdit("Ann", 3, "Bone Dragon", false)),
            Join({kOpening, Search("Ann"), Repeat("{down}", 5), Repeat("{right}", 13), {"38"}}));
}

TEST(HeroesKeys, ArmyWithoutACreatureTypesNoCodeAndNoCount) {
  // The count would land a byte short without the code before it.
  for (const char* text : {"Knights", "", "peasants", "Other People"}) {
    for (bool full : {false, true}) {
      EXPECT_EQ(Typed(ArmyEdit("Ann", 4, text, full)),
                Join({kOpening, Search("Ann"), Repeat("{down}", 5), Repeat("{right}", 14)}))
          << text;
    }
  }
}

TEST(HeroesKeys, CastleSearchesWithoutOpeningKeysAndGoesBack37) {
  const KeySequence s = CastleEdit("Ironfist");
  EXPECT_EQ(s.title, "Hex Workshop - ");
  const Strings expected = Join({Search("Ironfist"), Repeat("{left}", 37), {"ff"}});
  EXPECT_EQ(Typed(s), expected);
  EXPECT_EQ(expected.size(), 41u);
}

TEST(HeroesKeys, HeroSetsItsFourSkillsTo40) {
  const KeySequence s = HeroEdit("Ann");
  EXPECT_EQ(s.title, "Hex Workshop - ");
  const Strings expected = Join({Search("Ann"), Repeat("{right}", 53), Repeat("40", 4)});
  EXPECT_EQ(Typed(s), expected);
  EXPECT_EQ(expected.size(), 60u);
  // An unticked skill is stepped over.
  EXPECT_EQ(Typed(HeroEdit(
                "Ann", {.attack = true, .defense = false, .spellPower = true, .knowledge = false})),
            Join({Search("Ann"), Repeat("{right}", 53), {"40", "{right}", "40", "{right}"}}));
}

TEST(HeroesKeys, ItemTypesNineFavouritesIntoAnyHexEditorWindow) {
  const KeySequence s = ItemEdit("Ann");
  EXPECT_EQ(s.title, "Hex Workshop");
  const Strings expected = Join({kOpening,
                                 Search("Ann"),
                                 {"{down 12}", "{right 12}"},
                                 {"21", "22", "27", "42", "44", "39", "3d", "0c", "0d"}});
  EXPECT_EQ(Typed(s), expected);
  EXPECT_EQ(expected.size(), 22u);
}

TEST(HeroesKeys, ManaAndAllSpells) {
  const KeySequence mana = ManaEdit("Ann");
  EXPECT_EQ(mana.title, "Hex Workshop - ");
  EXPECT_EQ(Typed(mana), Join({kOpening, Search("Ann"), {"{left 10}", "ff", "40"}}));
  EXPECT_EQ(Typed(mana).size(), 14u);
  const KeySequence spells = AllSpellsEdit("Ann");
  EXPECT_EQ(spells.title, "Hex Workshop - ");
  EXPECT_EQ(Typed(spells), Join({kOpening, Search("Ann"), Repeat("{down}", 8),
                                 Repeat("{right}", 10), Repeat("01", 65)}));
  EXPECT_EQ(Typed(spells).size(), 94u);
}

TEST(HeroesKeys, TheSkillsEditsSearchAgainForArieInAnyCapitals) {
  for (const char* name : {"arie", "Arie", "ARIE", "aRiE"}) {
    SCOPED_TRACE(name);
    const Strings again = {"%{f3}", "<pause 0.5>", "{f3}", name, "{enter}"};
    EXPECT_EQ(Typed(ManaEdit(name)), Join({kOpening, again, {"{left 10}", "ff", "40"}}));
    EXPECT_EQ(KeyStrings(ManaEdit(name)), 15);
    const Strings spells = Typed(AllSpellsEdit(name));
    EXPECT_EQ(KeyStrings(AllSpellsEdit(name)), 95);
    EXPECT_EQ(Strings(spells.begin() + 8, spells.begin() + 13), again);
  }
  for (const char* name : {"arie ", "aries", " arie", "ari"}) {
    EXPECT_EQ(Typed(ManaEdit(name)), Join({kOpening, Search(name), {"{left 10}", "ff", "40"}}))
        << name;
  }
  // No other edit searches again.
  EXPECT_EQ(Typed(CastleEdit("Arie"))[1], "Arie");
  EXPECT_EQ(Typed(HeroEdit("arie"))[1], "arie");
  EXPECT_EQ(Typed(ItemEdit("ARIE"))[9], "ARIE");
  EXPECT_EQ(Typed(ArmyEdit("arie", 1, "Orc", false))[9], "arie");
}

TEST(HeroesKeys, ANameTypesAsWrittenWhateverItHolds) {
  EXPECT_EQ(Typed(CastleEdit("Sir Bob 2"))[1], "Sir Bob 2");  // letters, digits, blanks as they are
  EXPECT_EQ(Typed(CastleEdit(""))[1], "");                    // the search still runs
  const std::string name = "Lord (Max)+1 ^%~{x}[y]";
  const std::string typed = Typed(HeroEdit(name))[1];
  EXPECT_EQ(typed, "Lord {(}Max{)}{+}1 {^}{%}{~}{{}x{}}{[}y{]}");
  const std::optional<std::vector<KeyStroke>> presses = ParseKeys(typed);
  ASSERT_TRUE(presses.has_value());
  std::string back;
  for (const KeyStroke& k : *presses) {
    EXPECT_FALSE(k.named || k.shift || k.ctrl || k.alt || k.count != 1);
    back += k.key;
  }
  EXPECT_EQ(back, name);
}

}  // namespace
}  // namespace sx::heroes_2

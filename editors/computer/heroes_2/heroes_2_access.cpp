#include "editors/computer/heroes_2/heroes_2_access.h"

#include <cctype>

namespace sx::heroes_2 {

namespace {

struct Group {
  const char* heading;
  std::vector<const char*> creatures;
};

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"Knights",
       {"Peasants", "Archers", "Rangers", "Pikeman", "Veteran Pikeman", "Swordsman",
        "Master Swordsman", "Cavalry", "Champion", "Paladin", "Crusader"}},
      {"Barbarians",
       {"Goblin", "Orc", "Orc Chief", "Wolf", "Ogre", "Ogre Lord", "Troll", "War Troll",
        "Cyclops"}},
      {"Sorceress",
       {"Sprites", "Drawf", "Battle Drawf", "Elf", "Grand Elf", "Druid", "Greater Druid", "Unicorn",
        "Phoenix"}},
      {"Warlocks",
       {"Centaur", "Gargoyle", "Griffin", "Minotaur", "Minotaur King", "Hydra", "Green Dragon",
        "Red Dragon", "Black Dragon"}},
      {"Wizards",
       {"Halfling", "Boar", "Iron Golem", "Steel Golem", "Roc", "Mage", "ArchMage", "Giant",
        "Titan"}},
      {"Necromancers",
       {"Skeleton", "Zombie", "Mutant Zombie", "Mummy", "Royal Mummy", "Vampire", "Vampire Lord",
        "Lich", "Power Lich", "Bone Dragon"}},
      {"Other People", {"Rogue", "Nomad", "Ghost", "Genie", "Medusa"}},
      {"Elementals", {"Earth Elemental", "Air Elemental", "Fire Elemental", "Water Elemental"}},
  };
  return groups;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The window's title, the opening keys where the edit has them, and the name search.
KeySequence Start(const char* title, bool opening, const std::string& name,
                  bool searchAgain = false) {
  KeySequence s{title};
  if (opening) OpeningKeys(&s);
  NameSearch(&s, name, searchAgain);
  return s;
}

}  // namespace

std::optional<std::string> NameRefusal(const std::string& name) {
  // Characters, not bytes: a name may hold letters beyond ASCII.
  size_t characters = 0;
  for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
  if (characters <= kLongestName) return std::nullopt;
  return "The name is " + std::to_string(characters) +
         " characters long; names in this game are at most " + std::to_string(kLongestName) +
         " characters long, so nothing was sent.";
}

void OpeningKeys(KeySequence* s) {
  s->keys("%{f5}");
  s->keys("{tab}", 3);
  s->keys("0");
  s->keys("{tab}", 2);
  s->keys("{enter}");
}

void NameSearch(KeySequence* s, const std::string& name, bool searchAgain) {
  s->keys("%{f3}");
  if (searchAgain && Lower(name) == "arie") {
    s->wait(0.5);
    s->keys("{f3}");
  }
  // The name types as written, whatever characters it holds.
  s->keys(EscapeKeys(name));
  s->keys("{enter}");
}

const std::vector<std::string>& CreatureList() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l;
    for (const Group& g : Groups()) {
      if (!l.empty()) l.insert(l.end(), 2, "");
      l.push_back(g.heading);
      l.push_back("");
      l.insert(l.end(), g.creatures.begin(), g.creatures.end());
    }
    return l;
  }();
  return list;
}

std::optional<uint8_t> CreatureCode(const std::string& text) {
  uint8_t code = 0;
  for (const Group& g : Groups()) {
    for (const char* name : g.creatures) {
      if (text == name) return code;
      ++code;
    }
  }
  return std::nullopt;
}

KeySequence ArmyEdit(const std::string& hero, int slot, const std::string& creature,
                     bool fullCount) {
  KeySequence s = Start(kHexEditor, true, hero);
  // The five creature codes lie in a row, five lines down and 11 bytes in; the five counts
  // follow them, two bytes each.
  s.keys("{down}", 5);
  s.keys("{right}", 10 + slot);
  const std::optional<uint8_t> code = CreatureCode(creature);
  if (!code) return s;  // nothing to set: the count would land a byte short, so it is left too
  s.keys(HexKeys(*code));
  if (fullCount) {
    s.keys("{right}", 3 + slot);
    s.keys("ff");
    if (slot != 1) s.keys("00");
  }
  return s;
}

KeySequence CastleEdit(const std::string& castle) {
  KeySequence s = Start(kHexEditor, false, castle);
  s.keys("{left}", 37);
  s.keys("ff");
  return s;
}

KeySequence HeroEdit(const std::string& hero, const HeroSkills& skills) {
  KeySequence s = Start(kHexEditor, false, hero);
  s.keys("{right}", 53);
  for (bool set : {skills.attack, skills.defense, skills.spellPower, skills.knowledge}) {
    s.keys(set ? "40" : "{right}");
  }
  return s;
}

KeySequence ItemEdit(const std::string& hero) {
  KeySequence s = Start(kAnyHexEditor, true, hero);
  s.keys("{down 12}");
  s.keys("{right 12}");
  for (uint8_t item : kFavouriteItems) s.keys(HexKeys(item));
  return s;
}

KeySequence ManaEdit(const std::string& hero) {
  KeySequence s = Start(kHexEditor, true, hero, true);
  s.keys("{left 10}");
  s.keys("ff");
  s.keys("40");
  return s;
}

KeySequence AllSpellsEdit(const std::string& hero) {
  KeySequence s = Start(kHexEditor, true, hero, true);
  s.keys("{down}", 8);
  s.keys("{right}", 10);
  s.keys("01", 65);
  return s;
}

}  // namespace sx::heroes_2

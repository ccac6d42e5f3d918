#include "editors/snes_single/zelda_3/zelda_3_access.h"

#include <string>

namespace sx::zelda_3 {

namespace {

Input Typing(int characters) {
  return {.digitsOnly = false, .clamp = Clamp::Never, .typingLimit = characters};
}

// A bottle whose code has no name shows "???" and keeps its code while it does.
Field Bottle(int n) {
  return {.control = "Combo" + std::to_string(n),
          .label = "Item #" + std::to_string(n),
          .offset = kBottles + n - 1,
          .input = kFreeInput,
          .shown = Shown::List,
          .names = &BottleNames(),
          .keepUntouched = true};
}

Field Level(const char* control, const char* label, uint32_t offset, int64_t top) {
  return {.control = control,
          .label = label,
          .offset = offset,
          .shown = Shown::Stepper,
          .stepTop = top};
}

}  // namespace

const NameTable& BottleNames() {
  static const NameTable names{.entries = {{0, "None"},
                                           {1, "Mushroom"},
                                           {2, "Empty Bottle"},
                                           {3, "Life Bottle"},
                                           {4, "Magic Bottle"},
                                           {5, "Cure\u00B7All Bottle"},
                                           {6, "Faerie"},
                                           {7, "Bee"},
                                           {8, "Good Bee"}},
                               .unknownText = "???",
                               .noMatch = NameTable::NoMatch::Code,
                               .noMatchCode = 0,
                               .sorted = true};
  return names;
}

const FieldTable& Fields() {
  static const FieldTable table = {
      Bottle(1),
      Bottle(2),
      Bottle(3),
      Bottle(4),
      {.control = "Text1",
       .label = "Money",
       .offset = kMoney,
       .width = kWordSigned,
       .input = Typing(3)},
      {.control = "Text2", .label = "Small Keys", .offset = kSmallKeys, .input = Typing(1)},
      {.control = "Text3", .label = "Bombs", .offset = kBombs, .input = Typing(2)},
      {.control = "Text4", .label = "Arrows", .offset = kArrows, .input = Typing(2)},
      Level("Label10", "Sword Level", kSword, 4),
      Level("Label12", "Shield Type", kShield, 3),
      Level("Label14", "Armor Type", kArmor, 2),
  };
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {
      {.control = "Command1",
       .caption = "All items!",
       // One byte an item up to the sword; the bombs byte (kItems + 3) keeps its count, and the
       // sword and shield take what their labels show, as every save writes them.
       .writes = {PutBytes(kItems, {4, 2, 1}),
                  PutBytes(kItems + 4,
                           {2, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1})}},
      {.control = "Command3",
       .caption = "Max Out Hearts + Magic",
       .writes = {PutBytes(kMostHearts, {0xA0, 0xA0, 0x80}), PutBytes(kMagicUpgrade, {1})}},
      {.control = "Command2",
       .caption = "Refill Hearts + Magic",
       .writes = {Copy(kMostHearts, kHearts, 1), PutBytes(kMagic, {0x80})}},
  };
  return actions;
}

}  // namespace sx::zelda_3

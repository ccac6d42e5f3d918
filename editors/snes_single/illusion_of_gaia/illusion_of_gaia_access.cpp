#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_access.h"

#include <string>

namespace sx::illusion_of_gaia {

const NameTable& ItemNames() {
  static const NameTable names{.entries = {{0, "Nothing"},
                                           {1, "Red Jewel"},
                                           {2, "Prison Key"},
                                           {3, "Inca Statue A"},
                                           {4, "Inca Statue B"},
                                           {5, "Inca Melody"},
                                           {6, "Herb"},
                                           {7, "Blue Block"},
                                           {8, "Wind Melody"},
                                           {9, "Lola's Melody"},
                                           {10, "Meat"},
                                           {11, "Mine Key A"},
                                           {12, "Mine Key B"},
                                           {13, "Memory Melody"},
                                           {14, "Crystal Ball"},
                                           {15, "Elevator Key"},
                                           {16, "Palace Key"},
                                           {17, "Purify Stone"},
                                           {18, "Statue of Hope"},
                                           {19, "Rama Statue"},
                                           {20, "Magic Dust"},
                                           {21, "Blue Journal"},
                                           {22, "Lance's Letter"},
                                           {23, "Necklace Stones"},
                                           {24, "Will"},
                                           {25, "Teapot"},
                                           {26, "Mushroom Drop"},
                                           {27, "Bag of Gold"},
                                           {28, "Black Glasses"},
                                           {29, "Gorgon Flower"},
                                           {30, "Hieroglyph(1)"},
                                           {31, "Hieroglyph(2)"},
                                           {32, "Hieroglyph(3)"},
                                           {33, "Hieroglyph(4)"},
                                           {34, "Hieroglyph(5)"},
                                           {35, "Hieroglyph(6)"},
                                           {36, "Aura"},
                                           {37, "Lola's Letter"},
                                           {38, "Father's Journal"},
                                           {39, "Crystal Ring"},
                                           {40, "Red Apple"}},
                               .unknownText = "????",
                               .noMatch = NameTable::NoMatch::Code,
                               .noMatchCode = 0,
                               .sorted = true};
  return names;
}

const FieldTable& Fields() {
  static const FieldTable table = [] {
    FieldTable t;
    // A slot whose code has no name shows "????" and keeps its code while it does.
    for (int k = 1; k <= kSlots; ++k) {
      t.push_back({.control = "Combo" + std::to_string(k),
                   .label = "Item #" + std::to_string(k),
                   .offset = kInventory + k - 1,
                   .width = kByte,
                   .input = kFreeInput,
                   .shown = Shown::List,
                   .names = &ItemNames(),
                   .keepUntouched = true});
    }
    return t;
  }();
  return table;
}

}  // namespace sx::illusion_of_gaia

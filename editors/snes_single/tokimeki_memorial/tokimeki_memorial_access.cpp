#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_access.h"

#include <string>

namespace sx::tokimeki_memorial {

const FieldTable& Fields() {
  static const FieldTable table = [] {
    const char* labels[kStatCount] = {"Stamina",    "Humanities",   "Science",
                                      "Art",        "Athletics",    "Gen. Knowledge",
                                      "Appearance", "Perseverance", "Stress"};
    FieldTable t;
    for (int i = 0; i < kStatCount; ++i) {
      t.push_back({.control = "Text" + std::to_string(i + 1),
                   .label = labels[i],
                   .offset = kStats + 2 * i,
                   .width = kWordSigned,
                   .input = kFreeInput});
    }
    return t;
  }();
  return table;
}

}  // namespace sx::tokimeki_memorial

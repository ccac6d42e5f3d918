#include "editors/genesis/shadowrun/shadowrun_access.h"

#include <string>

namespace sx::shadowrun {

const FieldTable& Fields() {
  static const FieldTable table = [] {
    FieldTable t;
    int n = 0;
    for (const Stat& s : kStats) {
      std::string label = s.caption;
      label.erase(0, label.find_first_not_of(' '));
      t.push_back({.control = "Text" + std::to_string(++n),
                   .label = label,
                   .offset = s.offset,
                   .width = kByte,
                   .maximum = s.maximum,
                   .input = {.digitsOnly = false, .clamp = Clamp::WhileLimit}});
    }
    return t;
  }();
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {{.control = "Command3",
                                   .caption = "A Lot of Nuyen!",
                                   .writes = {Fill(kMoney, kMoneyBytes, 0xFF)},
                                   .focusTo = "Command1"}};
  return actions;
}

}  // namespace sx::shadowrun

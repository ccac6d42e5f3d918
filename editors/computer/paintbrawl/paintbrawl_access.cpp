#include "editors/computer/paintbrawl/paintbrawl_access.h"

namespace sx::paintbrawl {

std::string PlayerFile(const std::string& home) {
  std::string path = home + "/.wine/drive_c";
  // "C:\a\b" is "<drive_c>/a/b".
  for (const char* c = kGamePath + 2; *c; ++c) path += *c == '\\' ? '/' : *c;
  return path;
}

const FieldTable& Fields() {
  static const FieldTable table = [] {
    const Input skill{.digitsOnly = false, .clamp = Clamp::Always, .rewrite = false};
    FieldTable t;
    for (int n = 1; n <= kPlayers; ++n) {
      const uint32_t salary = kFirstSalary + kPlayerStride * uint32_t(n - 1);
      const std::string player = "Player " + std::to_string(n) + " ";
      for (int s = 1; s <= 3; ++s) {
        t.push_back({.control = "Text" + std::to_string(3 * (n - 1) + s),
                     .label = player + "Skill #" + std::to_string(s),
                     .offset = salary + 4 * uint32_t(s),
                     .maximum = kSkillMaximum,
                     .input = skill});
      }
      t.push_back({.control = "Text" + std::to_string(3 * kPlayers + n),
                   .label = player + "Salary",
                   .offset = salary,
                   .input = kFreeInput});
    }
    return t;
  }();
  return table;
}

const Actions& MoneyActions() {
  static const Actions actions = {{.control = "Command1",
                                   .caption = "Max Out Money",
                                   .trigger = Trigger::Button,
                                   .writes = {PutBytes(kMoney, {0x7F, 0x96, 0x98})},
                                   .message = {"Cheated!", "Savantix", Icon::None}}};
  return actions;
}

}  // namespace sx::paintbrawl

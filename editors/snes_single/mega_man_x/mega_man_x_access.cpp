#include "editors/snes_single/mega_man_x/mega_man_x_access.h"

namespace sx::mega_man_x {

namespace {

FieldTable MakeFields() {
  FieldTable table = {{.control = "Text1",
                       .label = "Lives",
                       .offset = zsnes::Ram7E(0x1F80),
                       .input = {.digitsOnly = false, .clamp = Clamp::Never, .typingLimit = 1}}};
  const char* const kTanks[] = {"1st", "2nd", "3rd", "4th"};
  for (uint32_t k = 0; k < 4; ++k) {
    table.push_back({.control = "Check" + std::to_string(k + 1),
                     .label = kTanks[k],
                     .offset = zsnes::Ram7E(0x1F83 + k),
                     .input = kFreeInput,
                     .shown = Shown::Check,
                     .flag = &kTankHeld});
  }
  return table;
}

Action FillBox(const char* control, const char* caption, Writes writes) {
  return {.control = control,
          .caption = caption,
          .trigger = Trigger::CheckBox,
          .writes = std::move(writes),
          .afterFields = true};
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const Actions& FillActions() {
  static const Actions actions = {
      // Every second byte from 7E:1F88 to 7E:1F96.
      FillBox("Check5", "Weapons", {Fill(zsnes::Ram7E(0x1F88), 8, 0xFF, 2)}),
      FillBox("Check6", "Life Bar",
              {PutBytes(zsnes::Ram7E(0x0BCF), {0x20}), PutBytes(zsnes::Ram7E(0x1F9A), {0x20})}),
      FillBox("Check7", "New Parts", {PutBytes(zsnes::Ram7E(0x1F99), {0xFF})}),
  };
  return actions;
}

}  // namespace sx::mega_man_x

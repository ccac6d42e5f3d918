#include "editors/snes_single/mega_man_9/mega_man_9_access.h"

namespace sx::mega_man_9 {

namespace {

FieldTable MakeFields() {
  FieldTable table = {
      {.control = "Text1", .label = "Lives", .offset = zsnes::Ram7E(0x0B7E), .input = kFreeInput},
      {.control = "Text2",
       .label = "Bolts",
       .offset = zsnes::Ram7E(0x0B9C),
       .width = kWordSigned,
       .input = kFreeInput},
  };
  // The weapons in the order of their boxes; their bytes lie at every second address from
  // 7E:0B82 to 7E:0B96.
  struct Weapon {
    const char* control;
    const char* caption;
    uint32_t address;
  };
  static const Weapon kWeapons[] = {
      {"Check2", "Copy Vision", 0x0B90},    {"Check3", "W Burner", 0x0B88},
      {"Check4", "Lightning Bolt", 0x0B84}, {"Check5", "Memory Card", 0x0B8A},
      {"Check6", "Beat", 0x0B94},           {"Check7", "Ice Wall", 0x0B8C},
      {"Check8", "Super Drill", 0x0B82},    {"Check9", "Remote Mine", 0x0B86},
      {"Check10", "Thunder Blade", 0x0B8E}, {"Check11", "R Search", 0x0B92},
      {"Check12", "Eddie", 0x0B96},
  };
  for (const Weapon& w : kWeapons) {
    table.push_back({.control = w.control,
                     .label = w.caption,
                     .offset = zsnes::Ram7E(w.address),
                     .input = kFreeInput,
                     .shown = Shown::Check,
                     .flag = &kWeaponHeld});
  }
  return table;
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const Actions& ToggleActions() {
  static const Actions actions = {{.control = "Command1",
                                   .caption = "Refill Strength",
                                   .writes = {PutBytes(kStrengthOffset, {kFullStrength})}}};
  return actions;
}

}  // namespace sx::mega_man_9

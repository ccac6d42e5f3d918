// The Rockman & Forte tables without a window: where each value lies, how weapons read and
// write, the strength refill.
#include "editors/snes_single/mega_man_9/mega_man_9_access.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace sx::mega_man_9 {
namespace {

TEST(MegaMan9Access, FieldsLieWhereTheGameKeepsThem) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
  } rows[] = {
      {"Text1", "Lives", 0x1791, kByte},           {"Text2", "Bolts", 0x17AF, kWordSigned},
      {"Check2", "Copy Vision", 0x17A3, kByte},    {"Check3", "W Burner", 0x179B, kByte},
      {"Check4", "Lightning Bolt", 0x1797, kByte}, {"Check5", "Memory Card", 0x179D, kByte},
      {"Check6", "Beat", 0x17A7, kByte},           {"Check7", "Ice Wall", 0x179F, kByte},
      {"Check8", "Super Drill", 0x1795, kByte},    {"Check9", "Remote Mine", 0x1799, kByte},
      {"Check10", "Thunder Blade", 0x17A1, kByte}, {"Check11", "R Search", 0x17A5, kByte},
      {"Check12", "Eddie", 0x17A9, kByte},
  };
  const FieldTable& table = Fields();
  ASSERT_EQ(table.size(), std::size(rows));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(rows[i].control);
    EXPECT_EQ(table[i].control, rows[i].control);
    EXPECT_EQ(table[i].label, rows[i].label);
    EXPECT_EQ(table[i].offset, rows[i].offset);
    EXPECT_EQ(table[i].width, rows[i].width);
    // No maximum, no key filter, no clamp.
    EXPECT_FALSE(table[i].maximum.has_value());
    EXPECT_FALSE(table[i].input.digitsOnly);
    EXPECT_EQ(table[i].input.clamp, Clamp::Never);
    EXPECT_EQ(table[i].shown, i < 2 ? Shown::Box : Shown::Check);
  }
}

TEST(MegaMan9Access, WeaponBytesFillEverySecondByteAndNoOther) {
  std::set<uint32_t> weapons;
  for (const Field& f : Fields()) {
    if (f.shown == Shown::Check) weapons.insert(f.offset);
  }
  std::set<uint32_t> expected;
  for (uint32_t address = 0x0B82; address <= 0x0B96; address += 2) {
    expected.insert(0xC13 + address);
  }
  EXPECT_EQ(weapons, expected);
}

TEST(MegaMan9Access, AWeaponIsHeldWhenItsByteIsNotZero) {
  const Field& copyVision = Fields()[2];
  Bytes image(0x17A4, 0);
  EXPECT_EQ(ShowField(image, copyVision), kWeaponHeld.clearText);
  image[0x17A3] = 0x40;
  const Loaded held = LoadField(image, copyVision);
  EXPECT_EQ(held.text, kWeaponHeld.setText);
  // A checked box writes 255, also when it was left as the load checked it; a cleared box 0.
  EXPECT_EQ(ConvertField(kWeaponHeld.setText, copyVision, NumberReading::Whole, &held).bytes,
            Bytes{0xFF});
  EXPECT_EQ(ConvertField(kWeaponHeld.clearText, copyVision, NumberReading::Whole, &held).bytes,
            Bytes{0x00});
}

TEST(MegaMan9Access, BoltsAreASignedWord) {
  const Field& bolts = Fields()[1];
  Bytes image(0x17B1, 0);
  image[0x17AF] = image[0x17B0] = 0xFF;
  EXPECT_EQ(ShowField(image, bolts), "-1");
  const std::pair<std::string, std::optional<Bytes>> cases[] = {
      {"-1", Bytes{0xFF, 0xFF}},     {"999", Bytes{0xE7, 0x03}}, {"32767", Bytes{0xFF, 0x7F}},
      {"-32768", Bytes{0x00, 0x80}}, {"32768", std::nullopt},    {"-32769", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) {
    const Conversion c = ConvertField(text, bolts, NumberReading::Whole);
    EXPECT_EQ(c.ok, bytes.has_value()) << text;
    if (bytes) {
      EXPECT_EQ(c.bytes, bytes) << text;
    }
  }
  EXPECT_EQ(ConvertField("40000", bolts, NumberReading::Whole).message,
            "Bolts must be a whole number from -32768 to 32767.");
}

TEST(MegaMan9Access, RefillStrengthWrites28BeforeTheFields) {
  const Actions& actions = ToggleActions();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].control, "Command1");
  EXPECT_EQ(actions[0].caption, "Refill Strength");
  EXPECT_EQ(actions[0].trigger, Trigger::Toggle);
  EXPECT_FALSE(actions[0].afterFields);
  Patch patch;
  ApplyWrites(actions[0].writes, Bytes(zsnes::kStateSize, 0), &patch);
  ASSERT_EQ(patch.writes().size(), 1u);
  EXPECT_EQ(patch.writes()[0].first, 0x1842u);
  EXPECT_EQ(patch.writes()[0].second, Bytes{28});
}

}  // namespace
}  // namespace sx::mega_man_9

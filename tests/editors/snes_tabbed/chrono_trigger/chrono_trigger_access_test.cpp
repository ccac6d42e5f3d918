#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_access.h"

#include <gtest/gtest.h>

namespace sx::chrono_trigger {
namespace {

const Field& ByLabel(const std::string& label) {
  for (const Field& f : Fields()) {
    if (f.label == label) return f;
  }
  throw std::runtime_error("no field " + label);
}

TEST(ChronoTriggerFields, EightySixBoxesInPageOrder) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 86u);
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].control, "Text" + std::to_string(i + 1));
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0x3866u);
  EXPECT_EQ(t[0].width, kWordUnsigned);
  EXPECT_EQ(t[0].maximum, 65535);
  EXPECT_EQ(t[1].label, "Points");
  EXPECT_EQ(t[1].offset, 0x10C65u);
  EXPECT_EQ(t[1].maximum, 200);
  EXPECT_EQ(t[2].label, "Chrono Level");
  EXPECT_EQ(t[14].label, "Marle Level");
  EXPECT_EQ(t[85].label, "Magus Magic Defense");
}

TEST(ChronoTriggerFields, RecordsLieInFileOrder) {
  struct Case {
    const char* name;
    uint32_t start;
  } cases[] = {{"Chrono", 0x3213}, {"Marle", 0x3263}, {"Lucca", 0x32B3}, {"Ayla", 0x33A3},
               {"Frog", 0x3353},   {"Robo", 0x3303},  {"Magus", 0x33F3}};
  struct Offset {
    const char* field;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } offsets[] = {
      {"Level", 0x12, kByte, 99},           {"HP", 0x03, kWordUnsigned, 999},
      {"Max HP", 0x05, kWordUnsigned, 999}, {"MP", 0x07, kWordUnsigned, 99},
      {"Max MP", 0x09, kWordUnsigned, 99},  {"Power", 0x0B, kByte, 255},
      {"Stamina", 0x0C, kByte, 255},        {"Speed", 0x0D, kByte, 255},
      {"Magic", 0x0E, kByte, 255},          {"Hit", 0x0F, kByte, 255},
      {"Evade", 0x10, kByte, 255},          {"Magic Defense", 0x11, kByte, 255},
  };
  for (const Case& c : cases) {
    for (const Offset& o : offsets) {
      const Field& f = ByLabel(std::string(c.name) + " " + o.field);
      EXPECT_EQ(f.offset, c.start + o.offset) << f.label;
      EXPECT_EQ(f.width, o.width) << f.label;
      EXPECT_EQ(f.maximum, o.maximum) << f.label;
    }
  }
}

// The writes of an armed toggle button, laid over an image.
void Fill(const char* toggle, Patch* patch) {
  for (const Action& a : ToggleActions()) {
    if (a.control == toggle) ApplyWrites(a.writes, {}, patch);
  }
}

TEST(ChronoTriggerFill, ItemsSkipTheLeftOutIdentifiers) {
  Patch patch;
  Fill("Command3", &patch);
  Bytes image(0x3300, 0xEE);
  patch.applyTo(&image);
  EXPECT_EQ(image[0x3013], 1);
  EXPECT_EQ(image[0x302C], 26);
  EXPECT_EQ(image[0x302D], 31);
  EXPECT_EQ(image[0x30DA], 221);
  for (uint32_t o = 0x30DB; o <= 0x3104; ++o) EXPECT_EQ(image[o], 0xEE) << o;
  for (uint32_t o = 0x3113; o <= 0x3204; ++o) EXPECT_EQ(image[o], 99) << o;
  EXPECT_EQ(image[0x3012], 0xEE);
  EXPECT_EQ(image[0x3105], 0xEE);
  EXPECT_EQ(image[0x3205], 0xEE);
  for (uint32_t o = 0x3013; o < 0x30DA; ++o) {
    EXPECT_LT(image[o], image[o + 1]);
    EXPECT_FALSE(LeftOutItem(image[o]));
  }
}

TEST(ChronoTriggerFill, Magic) {
  Patch patch;
  Fill("Command4", &patch);
  Bytes image(0x3500, 0xEE);
  patch.applyTo(&image);
  EXPECT_EQ(image[0x3449], 0xEE);
  for (uint32_t o = 0x344A; o <= 0x3450; ++o) EXPECT_EQ(image[o], 0xFF);
  for (uint32_t o = 0x3451; o <= 0x345F; ++o) EXPECT_EQ(image[o], 0xE0);
  for (uint32_t o = 0x3460; o <= 0x3469; ++o) EXPECT_EQ(image[o], 0x80);
  EXPECT_EQ(image[0x346A], 0xEE);
}

}  // namespace
}  // namespace sx::chrono_trigger

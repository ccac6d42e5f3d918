// Secret of Mana II tables without any window: the money, the storage fill, the class table in
// both directions, the character records of the savestate and of the battery-RAM save, and the
// battery-RAM checksum.
#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_access.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/files.h"

namespace sx::secret_of_mana_2 {
namespace {

TEST(SecretOfMana2Fields, MoneyIsOneWordReadUnsigned) {
  const FieldTable& t = MoneyFields();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].control, "Text1");
  EXPECT_EQ(t[0].label, "Money");
  EXPECT_EQ(t[0].offset, 0x3837u);
  EXPECT_EQ(t[0].width, kWordUnsigned);
  EXPECT_EQ(t[0].maximum, 65535);
  Bytes image(0x3839, 0);
  image[0x3837] = 0xFF;
  image[0x3838] = 0xFF;
  EXPECT_EQ(ShowField(image, t[0]), "65535");
  EXPECT_EQ(*ConvertField("258", t[0], NumberReading::Whole).bytes, (Bytes{0x02, 0x01}));
}

TEST(SecretOfMana2Storage, NinetyNineInEveryStorageSlotAndNowhereElse) {
  const Actions& actions = MainActions();
  ASSERT_EQ(actions.size(), 1u);
  const Action& fill = actions[0];
  EXPECT_EQ(fill.control, "Command3");
  EXPECT_EQ(fill.caption, "99 of every storage item!");
  EXPECT_EQ(fill.trigger, Trigger::Button);
  EXPECT_EQ(fill.message.text, "Edited!");

  std::vector<uint32_t> expected;
  auto run = [&](uint32_t first, uint32_t last) {
    for (uint32_t at = first; at <= last; ++at) {
      if (at != 0x3A4B) expected.push_back(at);
    }
  };
  run(0x384C, 0x3869);
  run(0x3876, 0x3893);
  run(0x38A0, 0x38BD);
  run(0x38CA, 0x38E7);
  run(0x38F4, 0x3911);
  run(0x391E, 0x393A);
  run(0x394C, 0x3AB1);
  ASSERT_EQ(expected.size(), 536u);

  Bytes image = test::PatternWith(kStateSize);
  Patch patch;
  ApplyWrites(fill.writes, image, &patch);
  const Bytes before = image;
  ASSERT_TRUE(patch.applyTo(&image));
  Bytes want = before;
  for (uint32_t at : expected) want[at] = 99;
  EXPECT_EQ(image, want);
  // The row ends, the bytes between the rows and the run, and 0x3A4B keep their values.
  for (uint32_t kept : {0x386Au, 0x3875u, 0x3894u, 0x389Fu, 0x38BEu, 0x38C9u, 0x38E8u, 0x38F3u,
                        0x3912u, 0x391Du, 0x393Bu, 0x394Bu, 0x3A4Bu, 0x384Bu, 0x3AB2u}) {
    EXPECT_EQ(image[kept], before[kept]) << std::hex << kept;
  }
  EXPECT_EQ(image[0x393A], 99);
  EXPECT_EQ(image[0x394C], 99);
  // Written one byte at a time, in ascending order.
  std::vector<uint32_t> order;
  for (const Write& w : fill.writes) {
    for (uint32_t at : w.places()) order.push_back(at);
  }
  EXPECT_EQ(order, expected);
}

TEST(SecretOfMana2Classes, BytesToNames) {
  const NameTable& t = ClassTable();
  struct Case {
    uint32_t line, tier, branch;
    const char* name;
  } cases[] = {
      {0, 0, 0, "Fighter"},       {3, 2, 1, "Archmage"},      {5, 2, 3, "Fenrir Knight"},
      {1, 2, 1, "Warrior Monk"},  {2, 1, 1, "Ninja"},         {4, 0, 0, "Cleric"},
      {0, 0, 1, "Class Change!"}, {0, 1, 2, "Class Change!"}, {0, 3, 0, "Class Change!"},
      {6, 0, 0, "Class Change!"}, {5, 2, 4, "Class Change!"}, {0xFF, 0xFF, 0xFF, "Class Change!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.show(ClassCode(c.line, c.tier, c.branch)), c.name)
        << c.line << " " << c.tier << " " << c.branch;
  }
  // The three bytes line, tier, branch lie in that order, low byte first.
  Field f{.control = "Combo1", .offset = 1, .width = kThreeBytes, .names = &t};
  EXPECT_EQ(ShowField({0xAA, 3, 2, 1}, f), "Archmage");
  EXPECT_EQ(ShowField({0xAA, 1, 2, 3}, f), "Dervish");
  EXPECT_EQ(ShowField({0xAA, 2, 0, 1}, f), "Class Change!");
}

TEST(SecretOfMana2Classes, NamesToBytesAndBack) {
  const NameTable& t = ClassTable();
  const Field f{.control = "Combo1", .label = "Class", .width = kThreeBytes, .names = &t};
  EXPECT_EQ(*ConvertField("Ninja Master", f, NumberReading::Whole).bytes, (Bytes{2, 2, 2}));
  EXPECT_EQ(*ConvertField("Evil Shaman", f, NumberReading::Whole).bytes, (Bytes{4, 2, 3}));
  EXPECT_EQ(*ConvertField("Fenrir Knight", f, NumberReading::Whole).bytes, (Bytes{5, 2, 3}));
  ASSERT_EQ(t.entries.size(), 42u);
  std::set<uint32_t> codes;
  for (const auto& [code, name] : t.entries) {
    const Conversion c = ConvertField(name, f, NumberReading::Whole);
    ASSERT_TRUE(c.ok && c.bytes) << name;
    const Bytes bytes = *c.bytes;
    EXPECT_LE(bytes[0], 5) << name;
    EXPECT_LE(bytes[1], 2) << name;
    EXPECT_LT(bytes[2], bytes[1] == 0 ? 1 : bytes[1] == 1 ? 2 : 4) << name;
    EXPECT_EQ(ShowField(bytes, f), name);
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 42u);
  // A text that names no class, exactly and with the same capitals, writes nothing: the bytes
  // in the file stay.
  for (const char* text : {"fighter", "Fighter ", "", "Class Change!", "0", "Lord2"}) {
    const Conversion c = ConvertField(text, f, NumberReading::Whole);
    EXPECT_TRUE(c.ok) << text;
    EXPECT_FALSE(c.bytes.has_value()) << text;
  }
}

TEST(SecretOfMana2Classes, TheListHasAnEmptyEntryBetweenLines) {
  const std::vector<std::string> list = ClassTable().list();
  ASSERT_EQ(list.size(), 47u);
  EXPECT_EQ(list.front(), "Fighter");
  EXPECT_EQ(list[6], "Duelist");
  EXPECT_EQ(list[8], "Grappler");
  EXPECT_EQ(list.back(), "Fenrir Knight");
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].empty(), i % 8 == 7) << i;
  }
}

TEST(SecretOfMana2Characters, ElevenValuesAndTheClassOfEachRecord) {
  struct Row {
    const char* control;
    const char* label;
    uint32_t offset;
    Width width;
    int64_t maximum;
  } rows[] = {
      {"Text1", "Experience", 0x0D, kWordUnsigned, 65535},
      {"Text2", "Level", 0x1F, kByte, 99},
      {"Text3", "HP", 0x00, kWordUnsigned, 999},
      {"Text4", "Aval HP", 0x10, kWordUnsigned, 999},
      {"Text5", "MP", 0x02, kWordUnsigned, 99},
      {"Text6", "Aval MP", 0x12, kWordUnsigned, 99},
      {"Text7", "Strength", 0x04, kByte, 99},
      {"Text8", "Agility", 0x05, kByte, 99},
      {"Text9", "Vitality", 0x06, kByte, 99},
      {"Text10", "Intelligence", 0x07, kByte, 99},
      {"Text11", "Spirit", 0x08, kByte, 99},
  };
  const uint32_t bases[] = {0x1FA05, 0x1FD05, 0x20005};
  for (size_t c = 0; c < kCharacters.size(); ++c) {
    SCOPED_TRACE(kCharacters[c].caption);
    EXPECT_EQ(kCharacters[c].base, bases[c]);
    const FieldTable t = CharacterFields(kCharacters[c]);
    ASSERT_EQ(t.size(), 12u);
    for (size_t i = 0; i < std::size(rows); ++i) {
      EXPECT_EQ(t[i].control, rows[i].control);
      EXPECT_EQ(t[i].label, rows[i].label);
      EXPECT_EQ(t[i].offset, bases[c] + rows[i].offset) << rows[i].label;
      EXPECT_EQ(t[i].width, rows[i].width) << rows[i].label;
      EXPECT_EQ(t[i].maximum, rows[i].maximum) << rows[i].label;
      EXPECT_EQ(t[i].shownOffset, i == 1 ? 1 : 0) << rows[i].label;
      EXPECT_EQ(t[i].shown, Shown::Box);
    }
    EXPECT_EQ(t[11].control, "Combo1");
    EXPECT_EQ(t[11].offset, bases[c] + 0x21);
    EXPECT_EQ(t[11].width, kThreeBytes);
    EXPECT_EQ(t[11].shown, Shown::List);
    EXPECT_EQ(t[11].names, &ClassTable());
    // Nothing outside the record's first 0x24 bytes.
    EXPECT_EQ(ReadEnd(t), bases[c] + 0x24);
    for (const Field& f : t) EXPECT_GE(f.offset, bases[c]);
  }
}

TEST(SecretOfMana2Characters, LevelIsStoredOneBelowWhatIsShown) {
  const Field level = CharacterFields(kCharacters[0])[1];
  Bytes image(0x1FA25, 0);
  EXPECT_EQ(ShowField(image, level), "1");
  image[0x1FA24] = 12;
  EXPECT_EQ(ShowField(image, level), "13");
  EXPECT_EQ(*ConvertField("99", level, NumberReading::Whole).bytes, Bytes{0x62});
  EXPECT_EQ(*ConvertField("1", level, NumberReading::Whole).bytes, Bytes{0x00});
  EXPECT_EQ(*ConvertField("256", level, NumberReading::Whole).bytes, Bytes{0xFF});
  for (const char* refused : {"0", "257", "-1", ""}) {
    const Conversion c = ConvertField(refused, level, NumberReading::Whole);
    EXPECT_FALSE(c.ok) << refused;
    EXPECT_EQ(c.message, "Level must be a whole number from 1 to 256.") << refused;
  }
}

TEST(SecretOfMana2Sram, ThreeRecordsOf255Bytes) {
  const FieldTable& t = SramFields();
  ASSERT_EQ(t.size(), 33u);
  const char* names[] = {"Experience", "Level",   "HP",       "Aval HP",      "MP",    "Aval MP",
                         "Strength",   "Agility", "Vitality", "Intelligence", "Spirit"};
  const uint32_t offsets[] = {0x0A, 0x18, 0x00, 0x0F, 0x02, 0x11, 0x04, 0x05, 0x06, 0x07, 0x08};
  const int64_t maxima[] = {65535, 99, 999, 999, 99, 99, 99, 99, 99, 99, 99};
  const uint32_t bases[] = {0x172, 0x271, 0x370};
  for (size_t i = 0; i < t.size(); ++i) {
    const size_t c = i / 11, k = i % 11;
    EXPECT_EQ(t[i].control, "Text" + std::to_string(i + 1));
    EXPECT_EQ(t[i].label, "Character " + std::to_string(c + 1) + " " + names[k]);
    EXPECT_EQ(SramCaption(i), names[k]);
    EXPECT_EQ(t[i].offset, bases[c] + offsets[k]) << t[i].label;
    EXPECT_EQ(t[i].width, k == 1 || k >= 6 ? kByte : kWordUnsigned) << t[i].label;
    EXPECT_EQ(t[i].maximum, maxima[k]) << t[i].label;
    EXPECT_EQ(t[i].shownOffset, 0) << t[i].label;  // the level as stored
  }
  // Experience 255 bytes apart; Aval HP and Aval MP at the same record offsets in every record.
  EXPECT_EQ(t[11].offset, 0x27Bu);
  EXPECT_EQ(t[22].offset, 0x37Au);
  EXPECT_EQ(t[3].offset, 0x181u);
  EXPECT_EQ(t[5].offset, 0x183u);
  EXPECT_EQ(t[14].offset, 0x280u);
  EXPECT_EQ(t[16].offset, 0x282u);
  EXPECT_EQ(t[25].offset, 0x37Fu);
  EXPECT_EQ(t[27].offset, 0x381u);
}

// The checksum worked out apart from the table: the byte sum of 0x070..0x7FC, low 16 bits.
uint16_t ExpectedSum(const Bytes& image) {
  uint32_t sum = 0;
  for (size_t i = 0x070; i <= 0x7FC; ++i) sum += image[i];
  return static_cast<uint16_t>(sum % 65536);
}

Bytes WithChecksum(Bytes image, const Patch& earlier = {}) {
  Patch patch = earlier;
  ApplyWrites(SramChecksum(), image, &patch);
  EXPECT_TRUE(patch.applyTo(&image));
  return image;
}

TEST(SecretOfMana2Sram, ChecksumOverAPatternedBlock) {
  const Bytes block = test::PatternWith(kSramBlockSize);
  const Bytes after = WithChecksum(block);
  const uint16_t sum = ExpectedSum(block);
  EXPECT_EQ(after[0x7FE], sum & 0xFF);
  EXPECT_EQ(after[0x7FF], sum >> 8);
  // Only 0x7FE and 0x7FF change; 0x7FD is neither summed nor written.
  for (size_t i = 0; i < block.size(); ++i) {
    if (i != 0x7FE && i != 0x7FF) {
      EXPECT_EQ(after[i], block[i]) << i;
    }
  }
  Bytes changed = block;
  changed[0x7FD] ^= 0xFF;
  changed[0x06F] ^= 0xFF;
  EXPECT_EQ(WithChecksum(changed)[0x7FE], after[0x7FE]);
  EXPECT_EQ(WithChecksum(changed)[0x7FF], after[0x7FF]);
}

TEST(SecretOfMana2Sram, ChecksumCases) {
  // All zero but character 1's HP, 300: the sum is 0x2C + 0x01.
  Bytes block(kSramBlockSize, 0);
  block[0x172] = 0x2C;
  block[0x173] = 0x01;
  Bytes after = WithChecksum(block);
  EXPECT_EQ(after[0x7FE], 0x2D);
  EXPECT_EQ(after[0x7FF], 0x00);
  // Every summed byte 0xFF: 1933 x 255 = 492915 = 0x78573, of which 0x8573 is kept.
  block.assign(kSramBlockSize, 0xFF);
  after = WithChecksum(block);
  EXPECT_EQ(after[0x7FE], 0x73);
  EXPECT_EQ(after[0x7FF], 0x85);
  // The sum takes in the writes made before it in the same save.
  block.assign(kSramBlockSize, 0);
  Patch fields;
  fields.put(0x172, {0x2C, 0x01});
  after = WithChecksum(block, fields);
  EXPECT_EQ(after[0x172], 0x2C);
  EXPECT_EQ(after[0x7FE], 0x2D);
  EXPECT_EQ(after[0x7FF], 0x00);
}

}  // namespace
}  // namespace sx::secret_of_mana_2

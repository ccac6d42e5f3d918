// What a field writes for a text: write-back of what a load read (where a field keeps it),
// shown offsets, words that take either sign, flags, the clamp and the messages of a refused
// text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/core/fields.h"

namespace sx {
namespace {

Field Numeric(const std::string& label, Width width, int64_t shownOffset = 0) {
  return {
      .control = "Text1", .label = label, .offset = 0, .width = width, .shownOffset = shownOffset};
}

Field Kept(Field f) {
  f.keepUntouched = true;
  return f;
}

TEST(FieldWriteBack, AnUnchangedTextWritesTheBytesThatWereReadWhereTheFieldKeepsThem) {
  struct Case {
    std::string what;
    Width width;
    Bytes stored;
    std::string shown;
  } cases[] = {
      // Not a number, yet written back as read while the box still shows it.
      {"BCD with a non-decimal digit", kBcdWordHighFirst, {0x1A, 0x34}, "1A34"},
      {"BCD with two", kBcdWordHighFirst, {0xFF, 0x0B}, "FF0B"},
      {"plain number", kWordUnsigned, {0x34, 0x12}, "4660"},
      {"negative number", kWordSigned, {0xFE, 0xFF}, "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Field f = Kept(Numeric("Gold", c.width));
    const Loaded loaded = LoadField(c.stored, f);
    EXPECT_EQ(loaded.text, c.shown);
    EXPECT_EQ(loaded.bytes, c.stored);
    const Conversion r = ConvertField(c.shown, f, NumberReading::Whole, &loaded);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, c.stored);
  }
  // A field that does not keep them converts the text: digits that are no number are refused.
  const Field plain = Numeric("Gold", kBcdWordHighFirst);
  const Loaded loaded = LoadField({0x1A, 0x34}, plain);
  EXPECT_EQ(ConvertField("1A34", plain, NumberReading::Whole, &loaded).problem,
            Problem::NotANumber);
}

TEST(FieldWriteBack, AChangedTextIsConverted) {
  const Field f = Kept(Numeric("Gold", kBcdWordHighFirst));
  const Loaded loaded = LoadField({0x1A, 0x34}, f);
  struct Case {
    std::string text;
    std::optional<Bytes> bytes;
    Problem problem;
  } cases[] = {
      {"1234", Bytes{0x12, 0x34}, Problem::None},   {"0", Bytes{0x00, 0x00}, Problem::None},
      {"01A34", std::nullopt, Problem::NotANumber},  // not the text that was shown
      {"1A35", std::nullopt, Problem::NotANumber},  {"1a34", std::nullopt, Problem::NotANumber},
      {"10000", std::nullopt, Problem::OutOfRange},
  };
  for (const Case& c : cases) {
    const Conversion r = ConvertField(c.text, f, NumberReading::Whole, &loaded);
    EXPECT_EQ(r.ok, c.bytes.has_value()) << c.text;
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
    EXPECT_EQ(r.problem, c.problem) << c.text;
  }
}

TEST(FieldWriteBack, PlanWritesBackUnchangedFieldsAndConvertsTheRest) {
  const FieldTable table = {
      {.control = "Text1",
       .label = "Gold",
       .offset = 0,
       .width = kBcdWordHighFirst,
       .keepUntouched = true},
      {.control = "Text2", .label = "Level", .offset = 2, .width = kByte, .copies = {4}},
      {.control = "Text3", .label = "Age", .offset = 3, .width = kByte},
  };
  const Bytes image = {0x1A, 0x34, 7, 9, 7};
  const std::vector<Loaded> loaded = LoadFields(image, table);
  ASSERT_EQ(ShowFields(image, table), (std::vector<std::string>{"1A34", "7", "9"}));

  Patch patch;
  const FieldPlan plan =
      PlanFieldWrites(table, {"1A34", "8", "9"}, NumberReading::Whole, &patch, &loaded);
  ASSERT_TRUE(plan.ok) << plan.message;
  Bytes out = image;
  ASSERT_TRUE(patch.applyTo(&out));
  EXPECT_EQ(out, (Bytes{0x1A, 0x34, 8, 9, 8}));

  // Without what the load read the unchanged BCD text is refused, and nothing is written.
  Patch refused;
  const FieldPlan without =
      PlanFieldWrites(table, {"1A34", "8", "9"}, NumberReading::Whole, &refused);
  EXPECT_FALSE(without.ok);
  EXPECT_EQ(without.failedIndex, 0);
  EXPECT_EQ(without.problem, Problem::NotANumber);
  EXPECT_TRUE(refused.empty());

  // A shorter list of loads covers the first fields only.
  const std::vector<Loaded> first(loaded.begin(), loaded.begin() + 1);
  Patch partly;
  ASSERT_TRUE(
      PlanFieldWrites(table, {"1A34", "8", "10"}, NumberReading::Whole, &partly, &first).ok);
  out = image;
  ASSERT_TRUE(partly.applyTo(&out));
  EXPECT_EQ(out, (Bytes{0x1A, 0x34, 8, 10, 8}));
}

TEST(FieldShownOffset, ShownRangeAndStoredValue) {
  struct Case {
    int64_t shownOffset;
    Width width;
    std::string text;
    std::optional<Bytes> stored;
  } cases[] = {
      {1, kByte, "1", Bytes{0}},
      {1, kByte, "256", Bytes{255}},
      {1, kByte, "100", Bytes{99}},
      {1, kByte, "0", std::nullopt},
      {1, kByte, "257", std::nullopt},
      {5, kByte, "5", Bytes{0}},
      {5, kByte, "260", Bytes{255}},
      {5, kByte, "4", std::nullopt},
      {5, kByte, "261", std::nullopt},
      {10, kWordUnsigned, "10", Bytes{0, 0}},
      {10, kWordUnsigned, "65545", Bytes{0xFF, 0xFF}},
      {10, kWordUnsigned, "9", std::nullopt},
      {10, kWordUnsigned, "65546", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("+" + std::to_string(c.shownOffset) + " \"" + c.text + "\"");
    const Field f = Numeric("Level", c.width, c.shownOffset);
    const Conversion r = ConvertField(c.text, f, NumberReading::Whole);
    EXPECT_EQ(r.ok, c.stored.has_value());
    EXPECT_EQ(r.bytes, c.stored);
    if (!c.stored) {
      EXPECT_EQ(r.problem, Problem::OutOfRange);
      EXPECT_EQ(r.message, "Level must be a whole number from " + std::to_string(f.lowest()) +
                               " to " + std::to_string(f.highest()) + ".");
    }
  }
}

TEST(FieldShownOffset, RangeMessagesAndShownValues) {
  struct Case {
    int64_t shownOffset;
    Width width;
    int64_t lowest;
    int64_t highest;
    std::string message;
  } cases[] = {
      {1, kByte, 1, 256, "Level must be a whole number from 1 to 256."},
      {5, kByte, 5, 260, "Level must be a whole number from 5 to 260."},
      {10, kWordUnsigned, 10, 65545, "Level must be a whole number from 10 to 65545."},
      {1, kWordSigned, -32767, 32768, "Level must be a whole number from -32767 to 32768."},
  };
  for (const Case& c : cases) {
    const Field f = Numeric("Level", c.width, c.shownOffset);
    EXPECT_EQ(f.lowest(), c.lowest);
    EXPECT_EQ(f.highest(), c.highest);
    EXPECT_EQ(ConvertField("x", f, NumberReading::Whole).message, c.message);
  }
  // A load shows the stored value plus the offset, and that text converts back to it.
  for (int64_t offset : {1, 5, 10}) {
    const Field f = Numeric("Level", kByte, offset);
    for (int stored : {0, 1, 99, 254, 255}) {
      const Bytes image = {static_cast<uint8_t>(stored)};
      const std::string shown = ShowField(image, f);
      EXPECT_EQ(shown, std::to_string(stored + offset));
      EXPECT_EQ(ConvertField(shown, f, NumberReading::Whole).bytes, image) << shown;
    }
  }
}

TEST(FieldEitherSign, WordsTakeBothReadings) {
  EXPECT_EQ(kWordEitherSign.min(), -32768);
  EXPECT_EQ(kWordEitherSign.max(), 32767);  // what is stored
  EXPECT_EQ(kWordEitherSign.inputMin(), -32768);
  EXPECT_EQ(kWordEitherSign.inputMax(), 65535);
  EXPECT_EQ(kWordSigned.inputMax(), 32767);
  EXPECT_EQ(kWordUnsigned.inputMax(), 65535);
  const Width eitherSignByte{1, Width::Kind::Signed, false, true};
  EXPECT_EQ(eitherSignByte.inputMin(), -128);
  EXPECT_EQ(eitherSignByte.inputMax(), 255);

  struct Case {
    Width width;
    std::string text;
    std::optional<Bytes> bytes;
  } cases[] = {
      {kWordEitherSign, "-32768", Bytes{0x00, 0x80}},
      {kWordEitherSign, "32768", Bytes{0x00, 0x80}},  // the same two bytes
      {kWordEitherSign, "-1", Bytes{0xFF, 0xFF}},
      {kWordEitherSign, "65535", Bytes{0xFF, 0xFF}},
      {kWordEitherSign, "0", Bytes{0x00, 0x00}},
      {kWordEitherSign, "32767", Bytes{0xFF, 0x7F}},
      {kWordEitherSign, "65536", std::nullopt},
      {kWordEitherSign, "-32769", std::nullopt},
      {kWordSigned, "32768", std::nullopt},
      {kWordSigned, "-32768", Bytes{0x00, 0x80}},
      {eitherSignByte, "255", Bytes{0xFF}},
      {eitherSignByte, "-128", Bytes{0x80}},
      {eitherSignByte, "256", std::nullopt},
      {eitherSignByte, "-129", std::nullopt},
  };
  for (const Case& c : cases) {
    const Conversion r = ConvertField(c.text, Numeric("Money", c.width), NumberReading::Whole);
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
    if (!c.bytes) {
      EXPECT_EQ(r.problem, Problem::OutOfRange) << c.text;
    }
  }
  EXPECT_EQ(ConvertField("70000", Numeric("Money", kWordEitherSign), NumberReading::Whole).message,
            "Money must be a whole number from -32768 to 65535.");
  EXPECT_EQ(ConvertField("40000", Numeric("Money", kWordSigned), NumberReading::Whole).message,
            "Money must be a whole number from -32768 to 32767.");
  // A load shows the signed reading.
  EXPECT_EQ(ShowField({0xFF, 0xFF}, Numeric("Money", kWordEitherSign)), "-1");
  EXPECT_EQ(ShowField({0x00, 0x80}, Numeric("Money", kWordEitherSign)), "-32768");
}

TEST(FlagField, ShownText) {
  const Flag anyNonZero{.set = 1, .clear = 0, .setText = "Yes", .clearText = "No"};
  const Flag onlySet{
      .set = 3, .clear = 0, .anyNonZeroIsSet = false, .setText = "On", .clearText = "Off"};
  struct Case {
    const Flag* flag;
    uint8_t stored;
    std::string shown;
  } cases[] = {
      {&anyNonZero, 0, "No"},     {&anyNonZero, 1, "Yes"}, {&anyNonZero, 2, "Yes"},
      {&anyNonZero, 0xFF, "Yes"}, {&onlySet, 3, "On"},     {&onlySet, 1, "Off"},
      {&onlySet, 0, "Off"},       {&kCheckFlag, 0, "0"},   {&kCheckFlag, 9, "1"},
  };
  for (const Case& c : cases) {
    const Field f{.control = "Check1", .label = "Poisoned", .shown = Shown::Check, .flag = c.flag};
    EXPECT_EQ(ShowField({c.stored}, f), c.shown) << int{c.stored};
  }
}

TEST(FlagField, WhatEachTextWrites) {
  const Flag both{.set = 0x0101, .clear = 0x8000, .setText = "Male", .clearText = "Female"};
  const Flag setOnly{.set = 1, .setText = "Yes", .clearText = "No"};  // clear writes nothing
  struct Case {
    const Flag* flag;
    std::string text;
    std::optional<Bytes> bytes;
  } cases[] = {
      {&both, "Male", Bytes{0x01, 0x01}}, {&both, "Female", Bytes{0x00, 0x80}},
      {&both, "male", std::nullopt},  // neither text: nothing
      {&both, "", std::nullopt},          {&setOnly, "Yes", Bytes{0x01, 0x00}},
      {&setOnly, "No", std::nullopt},
  };
  for (const Case& c : cases) {
    const Field f{.control = "Caption1",
                  .label = "Sex",
                  .width = kWordUnsigned,
                  .shown = Shown::Caption,
                  .flag = c.flag};
    const Conversion r = ConvertField(c.text, f, NumberReading::Whole);
    EXPECT_TRUE(r.ok) << c.text;
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
  }
}

TEST(FlagField, AnUnchangedFlagWritesItsSetValueUnlessTheFieldKeepsWhatWasRead) {
  const Flag yesNo{.set = 1, .clear = 0, .setText = "Yes", .clearText = "No"};
  const Field f{.control = "Check1", .label = "Poisoned", .shown = Shown::Check, .flag = &yesNo};
  const Loaded loaded = LoadField({0x40}, f);
  EXPECT_EQ(loaded.text, "Yes");
  EXPECT_EQ(ConvertField("Yes", f, NumberReading::Whole, &loaded).bytes, Bytes{0x01});
  EXPECT_EQ(ConvertField("No", f, NumberReading::Whole, &loaded).bytes, Bytes{0x00});
  const Field kept = Kept(f);
  EXPECT_EQ(ConvertField("Yes", kept, NumberReading::Whole, &loaded).bytes, Bytes{0x40});
  EXPECT_EQ(ConvertField("No", kept, NumberReading::Whole, &loaded).bytes, Bytes{0x00});
  EXPECT_EQ(ConvertField("Yes", kept, NumberReading::Whole).bytes, Bytes{0x01});
}

TEST(ClampText, WhatTheBoxHoldsAfterTheClamp) {
  const auto W = NumberReading::Whole;
  const auto R = NumberReading::RoundHalfEven;
  struct Case {
    std::string text;
    int64_t maximum;
    bool rewrite;
    NumberReading reading;
    std::string after;
  } cases[] = {
      {"300", 255, true, W, "255"},
      {"300", 255, false, W, "255"},
      {"0300", 255, false, W, "255"},
      {"255", 255, true, W, "255"},
      {"255", 255, false, W, "255"},
      {"007", 255, true, W, "7"},  // leading zeros go
      {"007", 255, false, W, "007"},
      {"+5", 255, true, W, "5"},
      {"+5", 255, false, W, "+5"},
      {"-5", 255, true, W, "-5"},  // no lower bound
      {"-500", 255, false, W, "-500"},
      {"2.5", 255, true, W, "2.5"},  // not a whole number: left for the save
      {"2.5", 255, true, R, "2"},
      {"3.5", 255, true, R, "4"},
      {"2.5", 255, false, R, "2.5"},
      {"255.4", 255, false, R, "255"},  // above the maximum, though it rounds down to it
      {"255.5", 255, false, R, "255"},  // rounds above the maximum
      {"10.5", 10, false, R, "10"},
      {"+10.5", 10, false, R, "10"},
      {"10.0", 10, false, R, "10.0"},
      {"9.7", 10, false, R, "9.7"},  // rounds up to the maximum, but is below it
      {"9.7", 10, true, R, "10"},
      {".5", 0, false, R, "0"},
      {"-0.5", 0, false, R, "-0.5"},
      {"255.5", 255, true, R, "255"},
      {"99999999999999999999", 255, true, W, "255"},
      {"99999999999999999999", 255, false, W, "255"},
      {"99999999999999999999", 255, false, R, "255"},
      {"+99999999999999999999", 255, false, W, "255"},
      {"1234567890123456", 65535, false, W, "65535"},
      {"1234567890123456", 65535, false, R, "65535"},
      {"99999999999999999999.5", 255, false, R, "255"},
      {"99999999999999999999.5", 255, true, W, "99999999999999999999.5"},  // no whole number
      {"000000000000000000000012", 255, true, W, "12"},
      {"000000000000000000000012", 255, true, R, "12"},
      {"000000000000000000000012", 255, false, W, "000000000000000000000012"},
      {"-99999999999999999999", 255, true, W, "-99999999999999999999"},
      {"", 255, true, W, ""},
      {"", 255, true, R, ""},
      {"abc", 255, true, W, "abc"},
      {"12a", 255, true, W, "12a"},
      {" 5", 255, true, W, " 5"},
      {"1e3", 255, true, R, "1e3"},
      {"-", 255, true, W, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" max " + std::to_string(c.maximum) +
                 (c.rewrite ? " rewrite" : " as typed") +
                 (c.reading == W ? " whole" : " half-even"));
    const std::optional<std::string> clamped = ClampText(c.text, c.maximum, c.rewrite, c.reading);
    EXPECT_EQ(clamped.value_or(c.text), c.after);
    if (!c.rewrite && c.after == c.text) {
      EXPECT_FALSE(clamped.has_value());
    }
  }
}

TEST(FieldMessages, ReadingNamesWhatATextMustBe) {
  const Field f = Numeric("Gold", kByte);
  struct Case {
    std::string text;
    NumberReading reading;
    Problem problem;
    std::string message;
  } cases[] = {
      {"300", NumberReading::Whole, Problem::OutOfRange,
       "Gold must be a whole number from 0 to 255."},
      {"300", NumberReading::RoundHalfEven, Problem::OutOfRange,
       "Gold must be a number from 0 to 255."},
      {"abc", NumberReading::Whole, Problem::NotANumber,
       "Gold must be a whole number from 0 to 255."},
      {"abc", NumberReading::RoundHalfEven, Problem::NotANumber,
       "Gold must be a number from 0 to 255."},
  };
  for (const Case& c : cases) {
    const Conversion r = ConvertField(c.text, f, c.reading);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.problem, c.problem) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_FALSE(r.bytes.has_value()) << c.text;
  }
}

TEST(FieldMessages, NotANumberOrOutOfRange) {
  const Field f = Numeric("Gold", kByte);
  struct Case {
    std::string text;
    NumberReading reading;
    Problem problem;
  } cases[] = {
      {"", NumberReading::Whole, Problem::NotANumber},
      {"", NumberReading::RoundHalfEven, Problem::NotANumber},
      {"abc", NumberReading::Whole, Problem::NotANumber},
      {"12a", NumberReading::Whole, Problem::NotANumber},
      {"2.5", NumberReading::Whole, Problem::NotANumber},
      {"1e3", NumberReading::RoundHalfEven, Problem::NotANumber},
      {"-", NumberReading::Whole, Problem::NotANumber},
      {"256", NumberReading::Whole, Problem::OutOfRange},
      {"-1", NumberReading::Whole, Problem::OutOfRange},
      {"255.5", NumberReading::RoundHalfEven, Problem::OutOfRange},
      {"-0.6", NumberReading::RoundHalfEven, Problem::OutOfRange},
      {"99999999999999999999", NumberReading::Whole, Problem::OutOfRange},
      {"99999999999999999999", NumberReading::RoundHalfEven, Problem::OutOfRange},
      {"+99999999999999999999", NumberReading::Whole, Problem::OutOfRange},
      {"-99999999999999999999", NumberReading::Whole, Problem::OutOfRange},
      {"-99999999999999999999", NumberReading::RoundHalfEven, Problem::OutOfRange},
      // A decimal part makes no whole number, however long the number.
      {"99999999999999999999.5", NumberReading::Whole, Problem::NotANumber},
      {"99999999999999999999.5", NumberReading::RoundHalfEven, Problem::OutOfRange},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertField(c.text, f, c.reading).problem, c.problem) << '"' << c.text << '"';
  }
  // Numbers that round into the range are taken.
  EXPECT_EQ(ConvertField("-0.5", f, NumberReading::RoundHalfEven).bytes, Bytes{0});
  EXPECT_EQ(ConvertField("254.5", f, NumberReading::RoundHalfEven).bytes, Bytes{254});
}

TEST(PlanFieldWrites, FieldsThatWriteNothingAreLeftOut) {
  static const Flag kSetOnly{.set = 1, .setText = "Yes", .clearText = "No"};
  static const NameTable kKeep{.entries = {{1, "Sword"}}, .noMatch = NameTable::NoMatch::Keep};
  const FieldTable table = {
      {.control = "Check1",
       .label = "Poisoned",
       .offset = 0,
       .copies = {5},
       .shown = Shown::Check,
       .flag = &kSetOnly},
      {.control = "Combo1",
       .label = "Item",
       .offset = 1,
       .copies = {6},
       .shown = Shown::List,
       .names = &kKeep},
      {.control = "Text1", .label = "Level", .offset = 2, .copies = {7}},
  };
  const Bytes image = {9, 9, 9, 9, 9, 9, 9, 9};
  struct Case {
    std::vector<std::string> texts;
    Bytes after;
  } cases[] = {
      {{"No", "Axe", "4"}, {9, 9, 4, 9, 9, 9, 9, 4}},
      {{"Yes", "Axe", "4"}, {1, 9, 4, 9, 9, 1, 9, 4}},
      {{"No", "Sword", "4"}, {9, 1, 4, 9, 9, 9, 1, 4}},
      {{"Yes", "Sword", "4"}, {1, 1, 4, 9, 9, 1, 1, 4}},
  };
  for (const Case& c : cases) {
    Patch patch;
    ASSERT_TRUE(PlanFieldWrites(table, c.texts, NumberReading::Whole, &patch).ok);
    Bytes out = image;
    ASSERT_TRUE(patch.applyTo(&out));
    EXPECT_EQ(out, c.after) << c.texts[0] << " " << c.texts[1];
  }
}

TEST(PlanFieldWrites, TheFirstRefusedFieldIsReported) {
  const FieldTable table = {
      {.control = "Text1", .label = "A", .offset = 0},
      {.control = "Text2", .label = "B", .offset = 1},
      {.control = "Text3", .label = "C", .offset = 2, .emptyWrites = 0},
      {.control = "Text4", .label = "D", .offset = 3},
  };
  struct Case {
    std::vector<std::string> texts;
    int failedIndex;
    Problem problem;
    std::string message;
  } cases[] = {
      {{"1", "x", "300", "4"}, 1, Problem::NotANumber, "B must be a whole number from 0 to 255."},
      {{"1", "2", "300", "x"}, 2, Problem::OutOfRange, "C must be a whole number from 0 to 255."},
      // A missing text is an empty box.
      {{"1", "2", "3"}, 3, Problem::NotANumber, "D must be a whole number from 0 to 255."},
  };
  for (const Case& c : cases) {
    Patch patch;
    const FieldPlan plan = PlanFieldWrites(table, c.texts, NumberReading::Whole, &patch);
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.failedIndex, c.failedIndex);
    EXPECT_EQ(plan.problem, c.problem);
    EXPECT_EQ(plan.message, c.message);
    EXPECT_TRUE(patch.empty());
  }
  Patch patch;
  const FieldPlan plan = PlanFieldWrites(table, {"1", "2", "", "4"}, NumberReading::Whole, &patch);
  EXPECT_TRUE(plan.ok);
  EXPECT_EQ(plan.failedIndex, -1);
  EXPECT_EQ(plan.problem, Problem::None);
  EXPECT_EQ(patch.runs(), (std::vector<std::pair<uint32_t, Bytes>>{{0, {1, 2, 0, 4}}}));
}

}  // namespace
}  // namespace sx

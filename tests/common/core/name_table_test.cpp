#include "common/core/name_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/core/fields.h"

namespace sx {
namespace {

NameTable Items() {
  NameTable t;
  t.entries = {{1, "Sword"}, {2, "Shield"}, {7, "Sword"}, {9, "Helm"}};
  return t;
}

TEST(NameTable, CodeOfIsExactAndTakesTheFirstEntry) {
  const NameTable t = Items();
  struct Case {
    const char* name;
    std::optional<uint32_t> code;
  } cases[] = {
      {"Sword", 1},  // the first of two entries with the name
      {"Shield", 2},      {"Helm", 9},         {"sword", std::nullopt}, {"Sword ", std::nullopt},
      {"", std::nullopt}, {"1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(t.codeOf(c.name), c.code) << '"' << c.name << '"';
}

TEST(NameTable, NumberedNamesCountOnFromTheFirstCode) {
  EXPECT_EQ(NumberedNames({"A", "B", "C"}),
            (std::vector<std::pair<uint32_t, std::string>>{{0, "A"}, {1, "B"}, {2, "C"}}));
  EXPECT_EQ(NumberedNames({"A", "B"}, 1),
            (std::vector<std::pair<uint32_t, std::string>>{{1, "A"}, {2, "B"}}));
  EXPECT_TRUE(NumberedNames({}, 5).empty());
}

TEST(NameTable, NameOfAndShow) {
  NameTable t = Items();
  t.unknownText = "(none)";
  NameTable numbers = Items();
  numbers.unknown = NameTable::Unknown::Number;
  struct Case {
    uint32_t code;
    std::optional<std::string> name;
    std::string shownAsText;
    std::string shownAsNumber;
  } cases[] = {
      {1, "Sword", "Sword", "Sword"},    {7, "Sword", "Sword", "Sword"},
      {2, "Shield", "Shield", "Shield"}, {0, std::nullopt, "(none)", "0"},
      {3, std::nullopt, "(none)", "3"},  {0xFFFFFF, std::nullopt, "(none)", "16777215"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.nameOf(c.code), c.name) << c.code;
    EXPECT_EQ(t.show(c.code), c.shownAsText) << c.code;
    EXPECT_EQ(numbers.show(c.code), c.shownAsNumber) << c.code;
  }
  EXPECT_EQ(NameTable{}.show(4), "???");  // the text a code without a name shows by default
}

TEST(NameTable, ListOffersTheNamesOrWhatIsListedInstead) {
  NameTable t = Items();
  EXPECT_EQ(t.list(), (std::vector<std::string>{"Sword", "Shield", "Sword", "Helm"}));
  t.listed = {"Helm", "", "-- Arms --", "Sword"};
  EXPECT_EQ(t.list(), (std::vector<std::string>{"Helm", "", "-- Arms --", "Sword"}));
  EXPECT_TRUE(NameTable{}.list().empty());
}

Field ItemField(const NameTable* names, Width width = kByte) {
  return {.control = "Text1", .label = "Item", .offset = 0, .width = width, .names = names};
}

TEST(NameTable, TypedTextsThroughAField) {
  NameTable code = Items();
  code.noMatch = NameTable::NoMatch::Code;
  code.noMatchCode = 0xFF;
  NameTable number = Items();
  number.noMatch = NameTable::NoMatch::Number;
  NameTable keep = Items();
  keep.noMatch = NameTable::NoMatch::Keep;
  const std::string refusal = "Item must be a name from its list or a whole number from 0 to 255.";

  struct Case {
    const NameTable* names;
    const char* text;
    bool ok;
    std::optional<Bytes> bytes;
    Problem problem;
  } cases[] = {
      {&code, "Shield", true, Bytes{2}, Problem::None},
      {&code, "Sword", true, Bytes{1}, Problem::None},
      {&code, "Axe", true, Bytes{0xFF}, Problem::None},
      {&code, "9", true, Bytes{0xFF}, Problem::None},  // a number names nothing
      {&code, "", true, Bytes{0xFF}, Problem::None},
      {&number, "Helm", true, Bytes{9}, Problem::None},
      {&number, "12", true, Bytes{12}, Problem::None},
      {&number, "255", true, Bytes{255}, Problem::None},
      {&number, "Axe", false, std::nullopt, Problem::NotANumber},
      {&number, "", false, std::nullopt, Problem::NotANumber},
      {&number, "256", false, std::nullopt, Problem::OutOfRange},
      {&number, "-1", false, std::nullopt, Problem::OutOfRange},
      {&keep, "Helm", true, Bytes{9}, Problem::None},
      {&keep, "Axe", true, std::nullopt, Problem::None},  // the file's byte stays
      {&keep, "12", true, std::nullopt, Problem::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const Conversion r = ConvertField(c.text, ItemField(c.names), NumberReading::Whole);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.bytes, c.bytes);
    EXPECT_EQ(r.problem, c.problem);
    EXPECT_EQ(r.message, c.ok ? "" : refusal);
  }
}

TEST(NameTable, ThreeByteCodes) {
  NameTable t;
  t.entries = {{0x012345, "Potion"}, {0xFFFFFF, "Nothing"}};
  t.noMatch = NameTable::NoMatch::Number;
  const Field f = ItemField(&t, kThreeBytes);

  struct Case {
    const char* text;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"Potion", Bytes{0x45, 0x23, 0x01}}, {"Nothing", Bytes{0xFF, 0xFF, 0xFF}},
      {"65536", Bytes{0x00, 0x00, 0x01}},  {"16777215", Bytes{0xFF, 0xFF, 0xFF}},
      {"16777216", std::nullopt},
  };
  for (const Case& c : cases) {
    const Conversion r = ConvertField(c.text, f, NumberReading::Whole);
    EXPECT_EQ(r.ok, c.bytes.has_value()) << c.text;
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
  }
  EXPECT_EQ(ConvertField("16777216", f, NumberReading::Whole).message,
            "Item must be a name from its list or a whole number from 0 to 16777215.");

  EXPECT_EQ(ShowField({0x45, 0x23, 0x01}, f), "Potion");
  EXPECT_EQ(ShowField({0x46, 0x23, 0x01}, f), "???");
}

TEST(NameTable, ShownCodes) {
  const NameTable text = Items();
  NameTable number = Items();
  number.unknown = NameTable::Unknown::Number;
  const Bytes image = {7, 3, 2};
  struct Case {
    const NameTable* names;
    uint32_t offset;
    std::string shown;
  } cases[] = {
      {&text, 0, "Sword"},   {&text, 1, "???"}, {&text, 2, "Shield"},
      {&number, 0, "Sword"}, {&number, 1, "3"}, {&number, 2, "Shield"},
  };
  for (const Case& c : cases) {
    Field f = ItemField(c.names);
    f.offset = c.offset;
    EXPECT_EQ(ShowField(image, f), c.shown) << c.offset;
  }
}

TEST(NameTable, AnUnchangedNameWritesBackTheCodeThatWasReadWhereTheFieldKeepsIt) {
  NameTable t = Items();
  t.noMatch = NameTable::NoMatch::Code;
  t.noMatchCode = 0;
  const Field writesShown = ItemField(&t);
  Field keeps = writesShown;
  keeps.keepUntouched = true;
  struct Case {
    uint8_t stored;
    std::string shown;
    uint8_t converted;  // what the shown text stands for
  } cases[] = {
      {7, "Sword", 1},  // shares its name with code 1
      {3, "???", 0},    // no name: the text names nothing
  };
  for (const Case& c : cases) {
    const Loaded loaded = LoadField({c.stored}, keeps);
    EXPECT_EQ(loaded.text, c.shown);
    EXPECT_EQ(ConvertField(c.shown, keeps, NumberReading::Whole, &loaded).bytes, Bytes{c.stored});
    // Without what the load read, or in a field that writes what it shows, the text is
    // converted as typed.
    EXPECT_EQ(ConvertField(c.shown, keeps, NumberReading::Whole).bytes, Bytes{c.converted});
    EXPECT_EQ(ConvertField(c.shown, writesShown, NumberReading::Whole, &loaded).bytes,
              Bytes{c.converted});
  }
}

}  // namespace
}  // namespace sx

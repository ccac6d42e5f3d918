#include "editors/genesis/shining_force_2/shining_force_2_access.h"

#include <gtest/gtest.h>

#include <set>

namespace sx::shining_force_2 {
namespace {

// Each window's records, page by page.
const std::vector<int> kRecordsOf[3] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12},
    {13, 14, 15, 16, 17, 18, 19, 11, 20, 21, 22, 23},
    {24, 25, 26, 27, 28, 29},
};
// Within a record, in the order a page shows them.
constexpr uint32_t kRowOffsets[9] = {0x0, 0x4, 0x2, 0x6, 0x5, 0x7, 0x9, 0xB, 0xD};
const char* const kRows[9] = {"Level",  "Hp",      "Max HP",  "MP",      "Max MP",
                              "Attack", "Defense", "Agility", "Movement"};

TEST(ShiningForce2Records, EveryRecordOnExactlyOnePage) {
  std::set<int> records;
  for (const Character& c : Characters()) {
    EXPECT_TRUE(records.insert(c.record).second) << c.name;
    EXPECT_GE(c.part, 1);
    EXPECT_LE(c.part, 3);
  }
  EXPECT_EQ(records.size(), size_t(kRecords));
  EXPECT_EQ(*records.begin(), 0);
  EXPECT_EQ(*records.rbegin(), kRecords - 1);
  using Tabs = std::vector<std::string>;
  EXPECT_EQ(shining_force_2::Tabs(kParts[0]),
            (Tabs{"Hero", "Sarah", "Chester", "Jaha", "Kazin", "Slade", "Turtle", "Peter", "May",
                  "Gerhalt", "Luke", "Rick"}));
  EXPECT_EQ(shining_force_2::Tabs(kParts[1]),
            (Tabs{"Elric", "Eric", "Karna", "Randolf", "Tyrin", "Janet", "Higins", "Rohde",
                  "Screech", "Taya", "Frayja", "Jaro"}));
  EXPECT_EQ(shining_force_2::Tabs(kParts[2]),
            (Tabs{"Gyan", "Sheela", "Zynk", "Chaz", "Lemon", "Claude"}));
}

TEST(ShiningForce2Records, EachWindowsBoxesAndTheirBytes) {
  const uint64_t ends[3] = {0x10F31, 0x11199, 0x112E9};
  for (const Part& part : kParts) {
    SCOPED_TRACE(part.windowClass);
    const FieldTable& t = Fields(part);
    const std::vector<int>& records = kRecordsOf[part.number - 1];
    const std::vector<std::string> tabs = Tabs(part);
    ASSERT_EQ(t.size(), 9 * records.size());
    for (size_t p = 0; p < records.size(); ++p) {
      for (size_t r = 0; r < 9; ++r) {
        const Field& f = t[9 * p + r];
        EXPECT_EQ(f.control, "Text" + std::to_string(9 * p + r + 1));
        EXPECT_EQ(f.label, tabs[p] + " " + kRows[r]);
        EXPECT_EQ(f.offset, 0x10C83u + 0x38u * uint32_t(records[p]) + kRowOffsets[r]) << f.label;
        EXPECT_EQ(f.page, int(p));
        EXPECT_EQ(f.width, kByte);
        EXPECT_FALSE(f.maximum.has_value());
        EXPECT_FALSE(f.input.digitsOnly);
        EXPECT_EQ(f.input.clamp, Clamp::Never);
      }
    }
    EXPECT_EQ(ReadEnd(t), ends[part.number - 1]);
  }
  // Rohde's level, the eighth page of Part II; Rick's, the last of Part I; Claude's movement.
  EXPECT_EQ(Fields(kParts[1])[63].offset, 0x10EEBu);
  EXPECT_EQ(Fields(kParts[0])[99].offset, 0x10F23u);
  EXPECT_EQ(Fields(kParts[2])[53].offset, 0x112E8u);
}

}  // namespace
}  // namespace sx::shining_force_2

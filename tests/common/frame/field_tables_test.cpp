// Every editor's field table at once: offsets inside the file, no byte claimed twice, maxima
// that fit their widths, one box per field.
#include <gtest/gtest.h>

#include "common/core/fields.h"

namespace sx {
namespace {

TEST(FieldTables, EveryRegisteredTableIsSound) {
  ASSERT_FALSE(RegisteredTables().empty());
  for (const RegisteredTable& t : RegisteredTables()) {
    const std::vector<std::string> problems = CheckTable(t.table(), t.fileSize);
    for (const std::string& p : problems) ADD_FAILURE() << t.name << ": " << p;
  }
}

TEST(FieldTables, CheckFindsTheUsualSlips) {
  FieldTable table = {
      {.control = "Text1", .label = "A", .offset = 0, .width = kWordSigned, .maximum = 40000},
      {.control = "Text2", .label = "B", .offset = 1, .width = kByte},
      {.control = "Text2", .label = "C", .offset = 8, .width = kByte, .copies = {2}},
      {.control = "Text4", .label = "D", .offset = 9, .width = kWordSigned},
  };
  const std::vector<std::string> problems = CheckTable(table, 10);
  EXPECT_EQ(problems.size(), 4u);
  for (const std::string& p : problems) SCOPED_TRACE(p);
}

}  // namespace
}  // namespace sx

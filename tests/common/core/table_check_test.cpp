// The table check every editor's tables pass (the contract suite runs it over every window).
#include "common/core/table_check.h"

#include <gtest/gtest.h>

namespace sx {
namespace {

TEST(TableCheck, FindsTheUsualSlips) {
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

TEST(TableCheck, ActionsStayInsideTheFileAndOffTheFields) {
  const FieldTable table = {{.control = "Text1", .label = "A", .offset = 4, .width = kByte}};
  EXPECT_TRUE(CheckTable(table, 10, {{"Command1", {Fill(0, 4, 1)}}}).empty());
  EXPECT_EQ(CheckTable(table, 10, {{"Command1", {Fill(0, 5, 1)}}}).size(), 1u);
  EXPECT_TRUE(CheckTable(table, 10, {{"Command1", {Fill(0, 5, 1)}, true}}).empty());
  EXPECT_EQ(CheckTable(table, 10, {{"Command1", {PutBytes(9, {1, 2})}}}).size(), 1u);
  EXPECT_EQ(CheckTable(table, 10, {{"Command1", {Copy(9, 0, 2)}}}).size(), 1u);
}

TEST(TableCheck, ControlsNeedTheirTables) {
  const FieldTable table = {
      {.control = "Text1", .label = "Name", .offset = 0, .width = TextWidth(4)},
      {.control = "Check1", .label = "Tank", .offset = 4, .shown = Shown::Check},
      {.control = "Label1", .label = "Sword", .offset = 5, .shown = Shown::Stepper},
  };
  EXPECT_EQ(CheckTable(table, 10).size(), 3u);
}

}  // namespace
}  // namespace sx

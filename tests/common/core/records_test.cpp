#include "common/core/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sx {
namespace {

// What one expanded row should be.
struct Row {
  std::string control;
  std::string label;
  uint32_t offset;
  int page;
};

void ExpectRows(const FieldTable& table, const std::vector<Row>& rows) {
  ASSERT_EQ(table.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i) + " (" + rows[i].control + ")");
    EXPECT_EQ(table[i].control, rows[i].control);
    EXPECT_EQ(table[i].label, rows[i].label);
    EXPECT_EQ(table[i].offset, rows[i].offset);
    EXPECT_EQ(table[i].page, rows[i].page);
  }
}

RecordField Plain(const std::string& label, uint32_t offset, Width width = kByte) {
  RecordField rf;
  rf.field.label = label;
  rf.field.offset = offset;
  rf.field.width = width;
  return rf;
}

RecordField InArray(const std::string& label, uint32_t offset, uint32_t base, uint32_t stride) {
  RecordField rf = Plain(label, offset);
  rf.base = base;
  rf.stride = stride;
  return rf;
}

TEST(Records, BaseAndStrideFollowTheRecordNotThePagePosition) {
  RecordSet set;
  set.base = 0x100;
  set.stride = 0x20;
  // Shown in a different order from the file's: the third record comes first.
  set.slots = {{"Ann", 2, 0}, {"Bob", 0, 1}, {"Cid", 1, 2}};
  set.fields = {Plain("HP", 0, kWordUnsigned), Plain("MP", 2)};
  ExpectRows(ExpandRecords(set), {
                                     {"Text1", "Ann HP", 0x140, 0},
                                     {"Text2", "Ann MP", 0x142, 0},
                                     {"Text3", "Bob HP", 0x100, 1},
                                     {"Text4", "Bob MP", 0x102, 1},
                                     {"Text5", "Cid HP", 0x120, 2},
                                     {"Text6", "Cid MP", 0x122, 2},
                                 });
}

TEST(Records, ExpandedRowsKeepWhatTheFieldSays) {
  static const NameTable kNames{.entries = {{1, "One"}}};
  RecordSet set;
  set.stride = 8;
  set.slots = {{"Ann", 1, 3}};
  RecordField rf = Plain("Class", 4, kWordSigned);
  rf.field.control = "Ignored";
  rf.field.page = 9;
  rf.field.maximum = 99;
  rf.field.names = &kNames;
  rf.field.copies = {0x40};
  set.fields = {rf};
  const FieldTable table = ExpandRecords(set);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].control, "Text1");
  EXPECT_EQ(table[0].page, 3);  // the slot's page, not the field's
  EXPECT_EQ(table[0].offset, 12u);
  EXPECT_EQ(table[0].width, kWordSigned);
  EXPECT_EQ(table[0].maximum, 99);
  EXPECT_EQ(table[0].names, &kNames);
  EXPECT_EQ(table[0].copies, std::vector<uint32_t>{0x40});  // copies are not moved per slot
}

TEST(Records, FieldsInArraysOfTheirOwn) {
  RecordSet set;
  set.base = 0x200;
  set.stride = 0x10;
  set.slots = {{"Ann", 3, 0}, {"Bob", 0, 0}};
  set.fields = {
      Plain("Level", 1),
      InArray("Exp", 0, 0x400, 2),      // a parallel array of words
      InArray("Status", 0, 0x500, 1),   // a parallel array of bytes
      InArray("Status2", 1, 0x500, 1),  // its own offset is added to the array's place
      InArray("Gold", 0, 0x600, 0),     // one place shared by every slot
      InArray("Party", 2, 0x600, 0),    // ... with its own offset
  };
  ExpectRows(ExpandRecords(set), {
                                     {"Text1", "Ann Level", 0x231, 0},
                                     {"Text2", "Ann Exp", 0x406, 0},
                                     {"Text3", "Ann Status", 0x503, 0},
                                     {"Text4", "Ann Status2", 0x504, 0},
                                     {"Text5", "Ann Gold", 0x600, 0},
                                     {"Text6", "Ann Party", 0x602, 0},
                                     {"Text7", "Bob Level", 0x201, 0},
                                     {"Text8", "Bob Exp", 0x400, 0},
                                     {"Text9", "Bob Status", 0x500, 0},
                                     {"Text10", "Bob Status2", 0x501, 0},
                                     {"Text11", "Bob Gold", 0x600, 0},
                                     {"Text12", "Bob Party", 0x602, 0},
                                 });
}

TEST(Records, RecordOffset) {
  RecordSet set;
  set.base = 0x100;
  set.stride = 0x30;
  RecordField onlyBase = Plain("A", 5);
  onlyBase.base = 0x800;  // the set's stride still applies
  RecordField onlyStride = Plain("B", 5);
  onlyStride.stride = 4;  // the set's base still applies
  struct Case {
    const RecordField* field;
    int record;
    uint32_t offset;
  };
  const RecordField plain = Plain("P", 7);
  const RecordField shared = InArray("S", 3, 0x900, 0);
  const Case cases[] = {
      {&plain, 0, 0x107},  {&plain, 4, 0x1C7},    {&shared, 0, 0x903},
      {&shared, 5, 0x903}, {&onlyBase, 2, 0x865}, {&onlyStride, 3, 0x111},
  };
  for (const Case& c : cases) {
    const Slot slot{"X", c.record, 0};
    EXPECT_EQ(RecordOffset(set, *c.field, slot), c.offset)
        << c.field->field.label << " record " << c.record;
  }
}

TEST(Records, ControlNumbering) {
  RecordField over = Plain("Over", 4);
  over.first = 50;
  over.step = 5;
  RecordField check = Plain("Check", 5);
  check.array = "Check";
  RecordSet set;
  set.stride = 0x10;
  set.first = 10;
  set.slots = {{"Ann", 0, 3}, {"Bob", 1, 1}, {"Cid", 2, 2}};
  // The array and the overriding field are left out of the set's numbering.
  set.fields = {Plain("A", 0), check, Plain("B", 1), over, Plain("C", 2)};

  struct Case {
    bool arrayByPage;
    std::vector<std::string> controls;
  } cases[] = {
      {false,
       {"Text10", "Check_0", "Text11", "Text50", "Text12",  //
        "Text13", "Check_1", "Text14", "Text55", "Text15",  //
        "Text16", "Check_2", "Text17", "Text60", "Text18"}},
      {true,
       {"Text10", "Check_3", "Text11", "Text50", "Text12",  //
        "Text13", "Check_1", "Text14", "Text55", "Text15",  //
        "Text16", "Check_2", "Text17", "Text60", "Text18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrayByPage ? "array by page" : "array by position");
    set.arrayByPage = c.arrayByPage;
    const FieldTable table = ExpandRecords(set);
    ASSERT_EQ(table.size(), c.controls.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].control, c.controls[i]) << i;
  }
}

TEST(Records, NumberingStartsAtOneByDefault) {
  RecordSet set;
  set.stride = 2;
  set.slots = {{"Ann", 0, 0}, {"Bob", 1, 0}};
  set.fields = {Plain("A", 0), Plain("B", 1)};
  const FieldTable table = ExpandRecords(set);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].control, "Text1");
  EXPECT_EQ(table[1].control, "Text2");
  EXPECT_EQ(table[2].control, "Text3");
  EXPECT_EQ(table[3].control, "Text4");
}

TEST(Records, OverridingFieldsWithAStepOfZeroShareOneControlName) {
  RecordField over = Plain("Over", 0);
  over.first = 7;  // step left at 0
  RecordSet set;
  set.slots = {{"Ann", 0, 0}, {"Bob", 1, 0}};
  set.fields = {over};
  const FieldTable table = ExpandRecords(set);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].control, "Text7");
  EXPECT_EQ(table[1].control, "Text7");
}

TEST(Records, LabelsWithAndWithoutTheSlotName) {
  RecordSet set;
  set.stride = 4;
  set.slots = {{"Ann", 0, 0}, {"Bob", 1, 1}};
  set.fields = {Plain("Strength", 0), Plain("Speed", 1)};
  struct Case {
    bool slotInLabel;
    std::vector<std::string> labels;
  } cases[] = {
      {true, {"Ann Strength", "Ann Speed", "Bob Strength", "Bob Speed"}},
      {false, {"Strength", "Speed", "Strength", "Speed"}},
  };
  for (const Case& c : cases) {
    set.slotInLabel = c.slotInLabel;
    const FieldTable table = ExpandRecords(set);
    ASSERT_EQ(table.size(), c.labels.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].label, c.labels[i]) << i;
  }
}

TEST(Records, SlotsInOrderTakeRecordsAndPagesInTurn) {
  const std::vector<Slot> slots = SlotsInOrder({"Ann", "Bob", "Cid"});
  ASSERT_EQ(slots.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(slots[k].record, k);
    EXPECT_EQ(slots[k].page, k + 1);
  }
  EXPECT_EQ(slots[2].name, "Cid");
  EXPECT_EQ(SlotsInOrder({"Ann"}, 0)[0].page, 0);
  EXPECT_TRUE(SlotsInOrder({}).empty());
}

TEST(Records, WithRecordsFollowsTheFieldsGiven) {
  RecordSet set;
  set.base = 0x10;
  set.stride = 4;
  set.slots = SlotsInOrder({"Ann", "Bob"});
  set.fields = {Plain("Level", 1)};
  set.first = 2;
  Field money;
  money.control = "Text1";
  money.label = "Money";
  ExpectRows(
      WithRecords({money}, set),
      {{"Text1", "Money", 0, 0}, {"Text2", "Ann Level", 0x11, 1}, {"Text3", "Bob Level", 0x15, 2}});
}

TEST(Records, NoSlotsOrNoFieldsExpandToNothing) {
  RecordSet noSlots;
  noSlots.fields = {Plain("A", 0)};
  EXPECT_TRUE(ExpandRecords(noSlots).empty());
  RecordSet noFields;
  noFields.slots = {{"Ann", 0, 0}};
  EXPECT_TRUE(ExpandRecords(noFields).empty());
}

TEST(Records, GeneralFieldsFirstThenTheRecords) {
  RecordSet set;
  set.base = 0x10;
  set.stride = 4;
  set.first = 2;
  set.slots = {{"Ann", 0, 1}};
  set.fields = {Plain("HP", 0)};
  ExpectRows(WithRecords({{.control = "Text1", .label = "Money", .offset = 0x40}}, set),
             {{"Text1", "Money", 0x40, 0}, {"Text2", "Ann HP", 0x10, 1}});
}

TEST(Records, ExpandedTableReadsAndWritesAtTheRecordPlaces) {
  RecordSet set;
  set.base = 2;
  set.stride = 3;
  set.slots = {{"Ann", 1, 0}, {"Bob", 0, 0}};
  set.fields = {Plain("Level", 0), Plain("HP", 1, kWordUnsigned)};
  const FieldTable table = ExpandRecords(set);
  EXPECT_EQ(ReadEnd(table), 8u);
  const Bytes image = {0, 0, 10, 0x34, 0x12, 20, 0x78, 0x56};
  EXPECT_EQ(ShowFields(image, table),
            (std::vector<std::string>{"20", std::to_string(0x5678), "10", std::to_string(0x1234)}));
  Patch patch;
  ASSERT_TRUE(PlanFieldWrites(table, {"21", "1", "11", "258"}, NumberReading::Whole, &patch).ok);
  Bytes written = image;
  ASSERT_TRUE(patch.applyTo(&written));
  EXPECT_EQ(written, (Bytes{0, 0, 11, 0x02, 0x01, 21, 0x01, 0x00}));
}

}  // namespace
}  // namespace sx

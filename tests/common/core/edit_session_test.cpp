#include "common/core/edit_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/files.h"

namespace sx {
namespace {

// Three fields over a 64-byte file: a byte at 4 (max 99), a word at 10 with a copy at 40, and a
// byte at 20 shown by a check box.
FieldTable Table() {
  return {
      {.control = "Text1", .label = "Level", .offset = 4, .maximum = 99},
      {.control = "Text2", .label = "Money", .offset = 10, .width = kWordUnsigned, .copies = {40}},
      {.control = "Check1",
       .label = "Flag",
       .offset = 20,
       .shown = Shown::Check,
       .flag = &kCheckFlag},
  };
}

class Session : public ::testing::Test {
 protected:
  test::TempFiles box;
  std::string path = box.makeFile("game.zst", 64);
  EditSession session;

  Session() { session.setFields(Table()); }
  // The texts a load showed, with some changed.
  ShownTexts shown(std::initializer_list<std::pair<size_t, std::string>> changes = {}) const {
    ShownTexts texts;
    for (const Loaded& l : session.shown()) texts.push_back(l.text);
    for (const auto& [i, t] : changes) texts[i] = t;
    return texts;
  }
  Bytes expected(std::initializer_list<std::pair<size_t, Bytes>> changes) const {
    return test::PatternWith(64, changes);
  }
};

TEST_F(Session, LoadsWhatItsFieldsShow) {
  ASSERT_TRUE(session.load(path).ok);
  EXPECT_TRUE(session.loaded());
  EXPECT_EQ(session.path(), path);
  ASSERT_EQ(session.shown().size(), 3u);
  EXPECT_EQ(session.shown()[0].text, std::to_string(test::PatternByte(4)));
}

TEST_F(Session, ALoadThatFailsChangesNothing) {
  ASSERT_TRUE(session.load(path).ok);
  const std::string shortFile = box.makeFile("short.zst", 40);  // the copy at 40 is out of reach
  const Outcome o = session.load(shortFile);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.number, ErrorNumber::TooShort);
  EXPECT_NE(o.message.find("short.zst"), std::string::npos);
  EXPECT_NE(o.message.find("42 bytes"), std::string::npos);
  EXPECT_EQ(session.path(), path);
  EXPECT_EQ(session.shown().size(), 3u);
}

TEST_F(Session, AnUnchangedSaveWritesNothing) {
  ASSERT_TRUE(session.load(path).ok);
  // The check box shows its flag as the load read it only where that byte reads as set.
  ShownTexts texts = shown();
  ASSERT_TRUE(session.save(path, texts, {}, false).ok);
  const Bytes after = box.readFile(path);
  ASSERT_TRUE(session.save(path, shown(), {}, false).ok);
  EXPECT_EQ(session.lastWriteCalls(), 0u);
  EXPECT_EQ(box.readFile(path), after);
}

TEST_F(Session, ASaveWritesOneCallPerRunOfChangedBytes) {
  ASSERT_TRUE(session.load(path).ok);
  ASSERT_TRUE(session.save(path, shown(), {}, false).ok);  // settles the check box
  const Bytes before = box.readFile(path);
  ASSERT_TRUE(session.save(path, shown({{1, "4660"}}), {}, false).ok);  // 0x1234
  EXPECT_EQ(session.lastWriteCalls(), 2u);                              // the word and its copy
  Bytes want = before;
  want[10] = 0x34, want[11] = 0x12, want[40] = 0x34, want[41] = 0x12;
  EXPECT_EQ(box.readFile(path), want);
  // What the file now holds is what the session shows.
  EXPECT_EQ(session.shown()[1].text, "4660");
}

TEST_F(Session, AControlNotBuiltYetKeepsWhatTheLoadShowed) {
  ASSERT_TRUE(session.load(path).ok);
  ShownTexts texts = shown({{0, "7"}});
  texts[1].reset();
  texts[2].reset();
  ASSERT_TRUE(session.save(path, texts, {}, false).ok);
  // The word writes what it showed, at its place and its copy; the check box its flag.
  Bytes want = expected({{4, {7}}, {40, {test::PatternByte(10), test::PatternByte(11)}}});
  want[20] = test::PatternByte(20) ? 1 : 0;
  EXPECT_EQ(box.readFile(path), want);
}

TEST_F(Session, ARefusedSaveNamesTheFieldAndWritesNothing) {
  ASSERT_TRUE(session.load(path).ok);
  const Outcome o = session.save(path, shown({{1, "70000"}}), {}, false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.field, 1);
  EXPECT_EQ(o.number, ErrorNumber::OutOfRange);
  EXPECT_NE(o.message.find("Money"), std::string::npos);
  EXPECT_EQ(box.readFile(path), expected({}));
}

TEST_F(Session, AFieldThatCannotBeWrittenIsNamedBeforeAReadOnlyFile) {
  ASSERT_TRUE(session.load(path).ok);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  Outcome o = session.save(path, shown({{0, "x"}}), {}, false);
  EXPECT_EQ(o.field, 0);
  EXPECT_EQ(o.number, ErrorNumber::NotANumber);
  o = session.save(path, shown({{0, "5"}}), {}, false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.field, -1);
  EXPECT_EQ(o.number, ErrorNumber::CannotWrite);
  EXPECT_NE(o.message.find("read-only"), std::string::npos);
  chmod(path.c_str(), 0644);
  EXPECT_EQ(box.readFile(path), expected({}));
}

TEST_F(Session, ArmedActionsAndEverySaveWritesGoAroundTheFields) {
  session.setActions({
      {.control = "Command1", .writes = {PutBytes(4, {1})}},  // before the fields: overwritten
      {.control = "Command2", .writes = {PutBytes(5, {2})}, .afterFields = true},
      {.control = "Command3", .writes = {PutBytes(6, {3})}},  // not armed
  });
  session.setEverySave({Sum16(0, 8, 30)});
  ASSERT_TRUE(session.load(path).ok);
  Patch patch;
  const Bytes image = box.readFile(path);
  ASSERT_TRUE(session.plan(image, shown({{0, "9"}}), {"Command1", "Command2"}, &patch).ok);
  Bytes after = image;
  ASSERT_TRUE(patch.applyTo(&after));
  EXPECT_EQ(after[4], 9);
  EXPECT_EQ(after[5], 2);
  EXPECT_EQ(after[6], image[6]);
  EXPECT_EQ(after[30] | after[31] << 8, ByteSum16(after, 0, 8));
}

TEST_F(Session, AButtonWritesAtOnceAndItsFieldsAreReadAgain) {
  session.setActions(
      {{.control = "Command1", .trigger = Trigger::Button, .writes = {PutBytes(10, {0, 1})}}});
  ASSERT_TRUE(session.load(path).ok);
  std::vector<size_t> reshow;
  ASSERT_TRUE(session.runAction(path, "Command1", false, &reshow).ok);
  EXPECT_EQ(reshow, std::vector<size_t>{1});
  EXPECT_EQ(session.shown()[1].text, "256");
  EXPECT_EQ(box.readFile(path), expected({{10, {0, 1}}}));
}

TEST_F(Session, ASaveNeverMakesOrGrowsAFile) {
  ASSERT_TRUE(session.load(path).ok);
  const std::string gone = box.file("gone.zst");
  Outcome o = session.save(gone, shown(), {}, false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.number, ErrorNumber::CannotOpen);
  const std::string shortFile = box.makeFile("short.zst", 41);
  o = session.save(shortFile, shown({{1, "1"}}), {}, false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.number, ErrorNumber::TooShort);
  EXPECT_EQ(box.readFile(shortFile), test::PatternWith(41, {}));
}

// The length a file needs counts every write the session can make: the fields and their copies,
// every save's writes and what they read, every action armed or not, a button's writes, and what
// another window on the same file needs. A load, a save and a button all name that one length.
TEST_F(Session, OneLengthForEveryWriteIsNamedByLoadSaveAndButton) {
  struct Case {
    const char* what;
    Actions actions;
    Writes everySave;
    uint64_t atLeast;
    uint64_t needed;
  } cases[] = {
      {"the copy of Money", {}, {}, 0, 42},
      {"every save's checksum", {}, {Sum16(0, 8, 50)}, 0, 52},
      {"what every save reads", {}, {Sum16(0, 55, 30)}, 0, 55},
      {"a toggle", {{.control = "Command1", .writes = {Fill(44, 10, 0xFF)}}}, {}, 0, 54},
      {"a copy a toggle reads", {{.control = "Command1", .writes = {Copy(50, 0, 8)}}}, {}, 0, 58},
      {"a button",
       {{.control = "Command1", .trigger = Trigger::Button, .writes = {PutBytes(60, {1})}}},
       {},
       0,
       61},
      {"another window", {}, {}, 63, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditSession one;
    one.setFields(Table());
    one.setActions(c.actions);
    one.setEverySave(c.everySave);
    one.needAtLeast(c.atLeast);
    EXPECT_EQ(one.lengthNeeded(), c.needed);
    const std::string needs = "at least " + std::to_string(c.needed) + " bytes";
    const ShownTexts asLoaded;  // every field keeps what the load showed
    const std::vector<std::string> armed = {"Command1"};
    const std::string exact = box.makeFile("exact.zst", c.needed);
    ASSERT_TRUE(one.load(exact).ok);
    ASSERT_TRUE(one.save(exact, asLoaded, armed, false).ok);
    const std::string shorter = box.makeFile("shorter.zst", c.needed - 1);
    const Outcome load = one.load(shorter);
    EXPECT_FALSE(load.ok);
    EXPECT_NE(load.message.find(needs), std::string::npos) << load.message;
    // A file that shrinks after the load: the save, armed or not, names the same length.
    box.writeFile(exact, test::PatternWith(c.needed - 1, {}));
    for (const std::vector<std::string>& on : {std::vector<std::string>{}, armed}) {
      const Outcome save = one.save(exact, asLoaded, on, false);
      EXPECT_FALSE(save.ok);
      EXPECT_EQ(save.number, ErrorNumber::TooShort);
      EXPECT_NE(save.message.find(needs), std::string::npos) << save.message;
    }
    if (!c.actions.empty() && c.actions[0].trigger == Trigger::Button) {
      std::vector<size_t> reshow;
      const Outcome button = one.runAction(exact, "Command1", false, &reshow);
      EXPECT_FALSE(button.ok);
      EXPECT_NE(button.message.find(needs), std::string::npos) << button.message;
    }
    EXPECT_EQ(box.readFile(exact), test::PatternWith(c.needed - 1, {}));
  }
}

TEST_F(Session, ABackupHoldsTheFileAsItWasBeforeTheSave) {
  ASSERT_TRUE(session.load(path).ok);
  ASSERT_TRUE(session.save(path, shown({{0, "1"}}), {}, true).ok);
  EXPECT_EQ(box.readFile(BackupPath(path)), expected({}));
}

TEST_F(Session, DiffersOnlyWhereAControlShowsAnotherValue) {
  ASSERT_TRUE(session.load(path).ok);
  ShownTexts texts = shown();
  texts[2].reset();  // the check box's text is its own
  EXPECT_FALSE(session.differs(path, texts));
  texts[0] = "1";
  EXPECT_TRUE(session.differs(path, texts));
}

}  // namespace
}  // namespace sx

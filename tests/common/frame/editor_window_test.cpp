// The editor frame, through a small window with three fields.
#include "common/frame/editor_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "common/frame/numeric_box.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

// A secondary window follows its editor window's path and Limit mark and returns to it.
class Secondary : public EditorWindow {
 public:
  explicit Secondary(EditorWindow* owner) : EditorWindow(Settings(), owner) {
    setFields({{.control = "Text1", .label = "HP", .offset = 4, .width = kByte, .maximum = 10}});
    makeBox(fields()[0], this);
  }
  static EditorSettings Settings() {
    EditorSettings s;
    s.role = {.path = PathFrom::Owner, .marksFromOwner = true, .closeTo = CloseTo::Owner};
    s.gameTitle = "Sample";
    s.saysLoadFirst = true;
    return s;
  }
};

// Older editors say "Load a file first!" and hand their path to their other windows.
enum class Frame { Newer, Older };

class Sample : public EditorWindow {
 public:
  explicit Sample(Frame frame = Frame::Newer) : EditorWindow(Make(frame)) {
    setFields({
        {.control = "Text1", .label = "Gold", .offset = 2, .width = kWordUnsigned, .maximum = 9999},
        {.control = "Text2",
         .label = "Level",
         .offset = 6,
         .width = kByte,
         .maximum = 99,
         .copies = {9}},
    });
    QMenu* file = addMenu("MenuFile", "&File");
    addLoadItem(file);
    addLimitItem(file);
    addBackupItem(file, "&Back Up", true);
    addExitItem(file);
    for (const Field& f : fields()) makeBox(f, this);
    setActions({{.control = "Command3", .caption = "Fill!", .writes = {Fill(0, 2, 0xAB)}}});
    fill = makeActionButton("Command3", this);
    addLink({.windowClass = "SampleSecondary",
             .make = [this] { return new Secondary(this); },
             .needsFile = true});
  }
  static EditorSettings Make(Frame frame) {
    EditorSettings s;
    s.role.config = "Sample";
    s.role.backups = true;
    s.role.backupToggles = false;
    s.fileKind = "Sample Saves";
    s.filePattern = "*.sav";
    s.gameTitle = "Sample";
    s.saysLoadFirst = s.hasPathBox = s.zeroUnread = frame == Frame::Older;
    return s;
  }
  QString text(const char* control) { return box(control)->text(); }
  void type(const char* control, const QString& t) { box(control)->setText(t); }
  QAction* item(const char* name) { return findChild<QAction*>(name); }

  QPushButton* fill = nullptr;
};

class Frame_ : public ::testing::Test {
 protected:
  test::Sandbox box;
  std::string save = box.makeFile("game.sav", 12);

  Sample* open(Frame frame = Frame::Newer) {
    return static_cast<Sample*>(
        showWindow("Sample", [frame] { return static_cast<QWidget*>(new Sample(frame)); }));
  }
};

TEST_F(Frame_, FirstStartHasNoFileAndSaveDoesNothing) {
  Sample* w = open();
  EXPECT_EQ(w->thisFile(), QString());
  EXPECT_EQ(w->text("Text1"), QString());
  EXPECT_FALSE(w->save());
  EXPECT_TRUE(box.dialogs.messages.empty());
  w->close();
  EXPECT_EQ(box.config("Sample"), "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(findWindow("Sample"), nullptr);
}

TEST_F(Frame_, RemembersThePathAndLoadsItNextTime) {
  Sample* w = open();
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  w->item("MenuFileLoad")->trigger();
  EXPECT_EQ(box.dialogs.openFilters.back(), "Sample Saves (*.sav);;All Files (*.*)");
  EXPECT_EQ(w->thisFile().toStdString(), save);
  // Pattern bytes: 0x11 0x18 at 2 (6161), 45 at 6.
  EXPECT_EQ(w->text("Text1"), "6161");
  EXPECT_EQ(w->text("Text2"), "45");
  EXPECT_FALSE(box.config("Sample").has_value());  // written only on closing
  w->close();
  EXPECT_EQ(box.config("Sample"), save + "\r\n");
  w = open();
  EXPECT_EQ(w->thisFile().toStdString(), save);
  EXPECT_FALSE(w->text("Text1").isEmpty());
}

TEST_F(Frame_, SaveWritesFieldsCopiesAndToggleFillsOnly) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  w->type("Text1", "258");
  w->type("Text2", "42");
  QTest::mouseClick(w->fill, Qt::LeftButton);
  EXPECT_EQ(w->fill->text(), "OK!");
  w->item("menufilebackup")->trigger();  // no backup copy
  ASSERT_TRUE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Sample");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  Bytes b = box.readFile(save);
  ASSERT_EQ(b.size(), 12u);
  Bytes expected(12);
  for (size_t i = 0; i < 12; ++i) expected[i] = test::PatternByte(i);
  expected[0] = expected[1] = 0xAB;
  expected[2] = 0x02;
  expected[3] = 0x01;
  expected[6] = 42;
  expected[9] = 42;
  EXPECT_EQ(b, expected);
  EXPECT_EQ(w->fill->text(), "OK!");  // a save keeps the toggle armed
  EXPECT_FALSE(std::filesystem::exists(BackupPath(save)));
  QTest::mouseClick(w->fill, Qt::LeftButton);
  EXPECT_EQ(w->fill->text(), "Fill!");
}

TEST_F(Frame_, BackUpCopiesBeforeSaving) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  const Bytes before = box.readFile(save);
  w->type("Text2", "1");
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(BackupPath(save)), before);
  // A click clears the mark; a second click leaves it clear.
  w->item("menufilebackup")->trigger();
  w->item("menufilebackup")->trigger();
  EXPECT_FALSE(w->backupChecked());
}

TEST_F(Frame_, RefusedSaveWritesNothingAndNamesTheField) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  const Bytes before = box.readFile(save);
  struct Case {
    QString gold, level, message;
  } cases[] = {
      {"", "5", "Gold must be a whole number from 0 to 65535."},
      {"12x", "5", "Gold must be a whole number from 0 to 65535."},
      {"5", "256", "Level must be a whole number from 0 to 255."},
  };
  w->item("MenuFileLimit")->trigger();  // off, so large values stay
  EXPECT_FALSE(w->limitChecked());
  for (const Case& c : cases) {
    box.dialogs.messages.clear();
    w->type("Text1", c.gold);
    w->type("Text2", c.level);
    QTest::mouseClick(w->fill, Qt::LeftButton);
    EXPECT_FALSE(w->save());
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    EXPECT_EQ(box.readFile(save), before);
    EXPECT_FALSE(std::filesystem::exists(BackupPath(save)));
  }
}

TEST_F(Frame_, FileThatShrankSinceLoadingIsNotWritten) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  const std::string p = save;
  box.writeFile(p, Bytes(8, 0x33));  // now too short for the copy at 9
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.readFile(p), Bytes(8, 0x33));
}

TEST_F(Frame_, LoadThatCannotBeDoneKeepsPathAndValues) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  const QString gold = w->text("Text1");
  const std::string shortFile = box.makeFile("short.sav", 5);
  for (const std::string& path : {shortFile, box.file("missing.sav")}) {
    box.dialogs.messages.clear();
    box.dialogs.openAnswers.push_back(QString::fromStdString(path));
    w->chooseFile();
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_TRUE(box.dialogs.messages[0].text.contains(QString::fromStdString(path)));
    EXPECT_EQ(w->thisFile().toStdString(), save);
    EXPECT_EQ(w->text("Text1"), gold);
  }
  EXPECT_FALSE(std::filesystem::exists(box.file("missing.sav")));
  // Cancelling the dialog changes nothing either.
  box.dialogs.messages.clear();
  w->chooseFile();
  EXPECT_EQ(w->thisFile().toStdString(), save);
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST(ZsnesSettings, SavestatesRememberedInTheirConfigurationFile) {
  const EditorSettings s = ZsnesSettings("Zelda3", "Zelda 3", 0xFF8F);
  EXPECT_EQ(s.role.path, PathFrom::Config);
  EXPECT_EQ(s.role.config, "Zelda3");
  EXPECT_EQ(s.gameTitle, "Zelda 3");
  EXPECT_EQ(s.fileSize, 0xFF8Fu);
  EXPECT_EQ(dialogs::openFilter(s.fileKind, s.filePattern),
            "Zsnes Savestates (*.zs*);;All Files (*.*)");
}

TEST_F(Frame_, TellsWhetherStartUpFoundItsConfigurationFile) {
  Sample* w = open();
  EXPECT_FALSE(w->configRead());
  w->close();  // writes an empty line
  w = open();
  EXPECT_TRUE(w->configRead());
  EXPECT_EQ(w->rememberedPath(), QString());
  EXPECT_FALSE(w->loaded());
}

TEST_F(Frame_, RememberedFileMissingAtStartUpIsQuietAndStillRemembered) {
  box.writeConfig("Sample", box.file("gone.sav") + "\r\n");
  Sample* w = open();
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(w->thisFile(), QString());
  EXPECT_FALSE(w->save());
  w->cancel();
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.sav")));
  w->close();
  EXPECT_EQ(box.config("Sample"), box.file("gone.sav") + "\r\n");
}

TEST_F(Frame_, CancelRestoresTheFileValuesAndKeepsToggles) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  const QString level = w->text("Text2");
  w->type("Text2", "3");
  QTest::mouseClick(w->fill, Qt::LeftButton);
  w->cancel();
  EXPECT_EQ(w->text("Text2"), level);
  EXPECT_EQ(w->fill->text(), "OK!");
}

TEST_F(Frame_, ExitEndsWithoutClosingSteps) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open();
  box.dialogs.openAnswers.push_back(box.path("other.sav"));
  box.makeFile("other.sav", 12);
  w->chooseFile();
  w->item("MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  w->close();  // what the ending program does to its windows
  EXPECT_EQ(box.config("Sample"), save + "\r\n");
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST_F(Frame_, ReopenedWindowStartsFromItsDesignState) {
  Sample* w = open();
  w->item("MenuFileLimit")->trigger();
  w->item("menufilebackup")->trigger();
  QTest::mouseClick(w->fill, Qt::LeftButton);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = open();
  EXPECT_TRUE(w->limitChecked());
  EXPECT_TRUE(w->backupChecked());
  EXPECT_EQ(w->fill->text(), "Fill!");
}

TEST_F(Frame_, OlderFrameSaysLoadAFileFirst) {
  Sample* w = open(Frame::Older);
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Savantix");
  EXPECT_EQ(box.dialogs.messages[0].text, "Load a file first!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::None);
  EXPECT_TRUE(w->checkCommonDialog());
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  w->chooseFile();
  EXPECT_EQ(w->findChild<QLineEdit*>("OpenThisFile")->text().toStdString(), save);
  EXPECT_FALSE(w->checkCommonDialog());
}

TEST_F(Frame_, OlderFrameShowsZeroInBoxesNothingWasReadInto) {
  const std::string tooShort = box.makeFile("short.sav", 5);
  for (const std::string& path : {std::string(), box.file("gone.sav"), tooShort}) {
    box.writeConfig("Sample", path + "\r\n");
    Sample* w = open(Frame::Older);
    EXPECT_EQ(w->text("Text1"), "0");
    EXPECT_EQ(w->text("Text2"), "0");
    EXPECT_FALSE(w->save());  // the zeros were never read: nothing is written
    EXPECT_EQ(box.dialogs.messages.back().text, "Load a file first!");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(box.readFile(tooShort).size(), 5u);
  // A file that was read shows its values.
  box.writeConfig("Sample", save + "\r\n");
  EXPECT_EQ(open(Frame::Older)->text("Text1"), "6161");
}

TEST(FrameSettings, OlderFrameAndTheWindowsItsEditorWindowOpens) {
  EditorSettings editor;
  editor.role.config = "Older";
  editor.role.backups = true;
  editor.gameTitle = "Older Game";
  editor = OlderFrame(editor);
  EXPECT_TRUE(editor.saysLoadFirst);
  EXPECT_TRUE(editor.hasPathBox);
  EXPECT_TRUE(editor.zeroUnread);
  EXPECT_FALSE(editor.role.tellConfigFailure);
  EXPECT_EQ(editor.role.path, PathFrom::Config);
  EXPECT_EQ(editor.role.closeTo, CloseTo::MainWindow);

  const EditorSettings owned = OwnedWindow(editor);
  EXPECT_EQ(owned.role.path, PathFrom::Owner);
  EXPECT_TRUE(owned.role.config.isEmpty());
  EXPECT_TRUE(owned.role.marksFromOwner);
  EXPECT_EQ(owned.role.closeTo, CloseTo::Owner);
  EXPECT_FALSE(owned.hasPathBox);
  EXPECT_FALSE(owned.zeroUnread);
  // What the editor says and how it writes stay the same.
  EXPECT_TRUE(owned.saysLoadFirst);
  EXPECT_TRUE(owned.role.backups);
  EXPECT_EQ(owned.gameTitle, "Older Game");
}

TEST_F(Frame_, SecondaryWindowReadsTheEditorsPathAndReturns) {
  box.writeConfig("Sample", save + "\r\n");
  Sample* w = open(Frame::Older);
  w->follow("SampleSecondary");
  QWidget* s = findWindow("SampleSecondary");
  EXPECT_FALSE(w->isVisible());
  auto* second = static_cast<Secondary*>(s);
  EXPECT_EQ(second->thisFile().toStdString(), save);
  EXPECT_EQ(second->box("Text1")->text(), "10");  // the editor's Limit holds it
  w->item("MenuFileLimit")->trigger();
  second->box("Text1")->setText("200");
  EXPECT_EQ(second->box("Text1")->text(), "200");
  s->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);
  EXPECT_EQ(box.config("Sample"), save + "\r\n");  // a secondary window writes none
}

// A window whose two file kinds keep the one field at different places, told apart by name.
class TwoKinds : public EditorWindow {
 public:
  TwoKinds() : EditorWindow(Sample::Make(Frame::Newer)) {
    setFields(Table(false));
    makeBox(fields()[0], this);
  }
  static FieldTable Table(bool second) {
    const uint32_t offset = second ? 9 : 1;
    std::vector<uint32_t> copies;
    if (second) copies = {3};
    return {
        {.control = "Text1", .label = "HP", .offset = offset, .width = kByte, .copies = copies}};
  }
  std::vector<QString> chosen;

 protected:
  void chooseFields(const QString& path) override {
    chosen.push_back(path);
    setFields(Table(path.endsWith(".two")));
  }
};

TEST_F(Frame_, FieldTableFollowsTheFileOfEachLoadAndSave) {
  const std::string one = box.makeFile("a.one", 4);  // too short for the second kind
  const std::string two = box.makeFile("b.two", 10);
  const std::string shortTwo = box.makeFile("c.two", 5);
  auto* w = static_cast<TwoKinds*>(
      showWindow("TwoKinds", [] { return static_cast<QWidget*>(new TwoKinds); }));
  box.dialogs.openAnswers.push_back(QString::fromStdString(two));
  w->chooseFile();
  EXPECT_EQ(w->box("Text1")->text(), QString::number(test::PatternByte(9)));
  box.dialogs.openAnswers.push_back(QString::fromStdString(one));
  w->chooseFile();
  EXPECT_EQ(w->box("Text1")->text(), QString::number(test::PatternByte(1)));
  // A failed load of the other kind keeps the path, and the save writes the path's kind.
  box.dialogs.openAnswers.push_back(QString::fromStdString(shortTwo));
  w->chooseFile();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  w->box("Text1")->setText("7");
  ASSERT_TRUE(w->save());
  Bytes b = box.readFile(one);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[1], 7);
  EXPECT_EQ(b[3], test::PatternByte(3));
  EXPECT_EQ(box.readFile(two)[9], test::PatternByte(9));
  ASSERT_EQ(w->chosen.size(), 4u);
  EXPECT_EQ(w->chosen.back().toStdString(), one);
  EXPECT_EQ(w->fields()[0].offset, 1u);
}
TEST(PlacedControls, LabelsAndFramesCarryTheirNamesAndPlaces) {
  QWidget parent;
  QGroupBox* frame = PlacedFrame("Frame1_3", "Character", Twips(120, 240, 4215, 2535), &parent);
  QLabel* label = PlacedLabel("LabelName", "Name", Twips(120, 330, 575, 255), frame);
  EXPECT_EQ(parent.findChild<QGroupBox*>("Frame1_3"), frame);
  EXPECT_EQ(frame->title(), "Character");
  EXPECT_EQ(frame->geometry(), QRect(10, 20, 351, 211));
  EXPECT_EQ(label->parentWidget(), frame);
  EXPECT_EQ(label->objectName(), "LabelName");
  EXPECT_EQ(label->text(), "Name");
  EXPECT_EQ(label->geometry(), Twips(120, 330, 575, 255));
}

}  // namespace
}  // namespace sx

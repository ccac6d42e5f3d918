// What the frame does with what a window says as data: controls beyond the text box, input
// rules, actions, messages, window roles, hand-overs and the pager, through small windows built
// here over 16-byte files.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>

#include "common/frame/editor_window.h"
#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pager.h"
#include "common/frame/sorted_combo.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

constexpr size_t kSize = 16;

const NameTable& Items() {
  static const NameTable t{.entries = {{0, "Nothing"}, {1, "sword"}, {2, "Axe"}, {3, "bow"}},
                           .unknownText = "????",
                           .noMatch = NameTable::NoMatch::Code,
                           .noMatchCode = 0,
                           .sorted = true};
  return t;
}

const Flag kTank{.set = 142, .clear = 0};
const Flag kFloat{
    .set = 255, .clear = 0, .anyNonZeroIsSet = false, .setText = "Yes", .clearText = "No"};

EditorSettings Settings(const QString& config) {
  EditorSettings s;
  s.role.config = config;
  s.fileKind = "Test Saves";
  s.filePattern = "*.sav";
  s.gameTitle = "Test Game";
  s.fileSize = kSize;
  return s;
}

// A window whose fields, actions and role the test gives.
class Window : public EditorWindow {
 public:
  Window(EditorSettings settings, FieldTable table, Actions actions = {},
         EditorWindow* owner = nullptr)
      : EditorWindow(std::move(settings), owner) {
    setFields(std::move(table));
    setActions(std::move(actions));
    QMenu* file = addMenu("MenuFile", "&File");
    addLoadItem(file);
    addLimitItem(file);
    addBackupItem(file, "&Back Up", false);
    addExitItem(file);
    auto* central = new QWidget;
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    for (const Field& f : fields()) layout->addWidget(makeControl(f));
    for (const Action& a : this->actions()) {
      const QString name = QString::fromStdString(a.control);
      switch (a.trigger) {
        case Trigger::CheckItem: addActionItem(file, name); break;
        case Trigger::CheckBox: layout->addWidget(makeActionBox(name)); break;
        default: layout->addWidget(makeActionButton(name)); break;
      }
    }
  }
};

class Tables : public ::testing::Test {
 protected:
  test::Sandbox box;
  std::string save = box.makeFile("game.sav", kSize);

  Window* open(const QString& name, EditorSettings settings, FieldTable table,
               Actions actions = {}) {
    box.writeConfig(settings.role.config.toStdString(), save + "\r\n");
    return static_cast<Window*>(showWindow(
        name, [=] { return static_cast<QWidget*>(new Window(settings, table, actions)); }));
  }
  Bytes expected(std::initializer_list<std::pair<size_t, Bytes>> changes) {
    return test::PatternWith(kSize, changes);
  }
  // A window of three units, one a page, paged as `design` says.
  static EditorWindow* openPaged(const PagerDesign& design) {
    return static_cast<EditorWindow*>(showWindow("W", [design] {
      auto* e = new EditorWindow(Settings("W"));
      e->setFields({{.control = "Text1", .label = "Unit 1 HP", .offset = 0, .page = 0},
                    {.control = "Text2", .label = "Unit 2 HP", .offset = 1, .page = 1},
                    {.control = "Text3", .label = "Unit 3 HP", .offset = 2, .page = 2}});
      auto* central = new QWidget;
      e->setCentralWidget(central);
      std::vector<QWidget*> pages;
      for (const Field& f : e->fields()) {
        auto* page = new QWidget;
        e->makeBox(f, page);
        pages.push_back(page);
      }
      auto* pager = new Pager(pages, design, central);
      pager->setObjectName("Pager");
      return static_cast<QWidget*>(e);
    }));
  }
};

TEST_F(Tables, ListBoxesShowNamesSortedAndKeepUnknownCodesWhereTheFieldSaysSo) {
  box.poke(save, 1, {2, 9, 9});
  Window* w = open("W", Settings("W"),
                   {{.control = "Combo1",
                     .label = "Item 1",
                     .offset = 1,
                     .shown = Shown::List,
                     .names = &Items()},
                    {.control = "Combo2",
                     .label = "Item 2",
                     .offset = 2,
                     .shown = Shown::List,
                     .names = &Items(),
                     .keepUntouched = true},
                    {.control = "Combo3",
                     .label = "Item 3",
                     .offset = 3,
                     .shown = Shown::List,
                     .names = &Items()}});
  auto* first = w->findChild<QComboBox*>("Combo1");
  auto* second = w->findChild<QComboBox*>("Combo2");
  QStringList listed;
  for (int i = 0; i < first->count(); ++i) listed << first->itemText(i);
  EXPECT_EQ(listed, (QStringList{"Axe", "bow", "Nothing", "sword"}));
  EXPECT_EQ(first->currentText(), "Axe");
  EXPECT_EQ(second->currentText(), "????");
  EXPECT_EQ(w->findChild<QComboBox*>("Combo3")->currentText(), "????");
  // An untouched unknown code goes back as it was where the field keeps it; elsewhere, and once
  // typed, a text that names nothing writes 0.
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{1, {2}}, {2, {9}}, {3, {0}}}));
  first->setEditText("Sword");
  second->setEditText("bow");
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{1, {0}}, {2, {3}}, {3, {0}}}));
}

TEST_F(Tables, AListFilledOnRequestStartsEmptyAndGrowsAtEachRequest) {
  box.poke(save, 1, {3});
  static const NameTable kOnRequest = [] {
    NameTable t = Items();
    t.listOnRequest = true;
    return t;
  }();
  Window* w = open("W", Settings("W"),
                   {{.control = "Combo1",
                     .label = "Item 1",
                     .offset = 1,
                     .shown = Shown::List,
                     .names = &kOnRequest}});
  auto* combo = w->findChild<QComboBox*>("Combo1");
  EXPECT_EQ(combo->count(), 0);
  EXPECT_EQ(combo->currentText(), "bow");
  AddNames(combo, kOnRequest);
  AddNames(combo, kOnRequest);
  QStringList listed;
  for (int i = 0; i < combo->count(); ++i) listed << combo->itemText(i);
  EXPECT_EQ(listed,
            (QStringList{"Axe", "Axe", "bow", "bow", "Nothing", "Nothing", "sword", "sword"}));
  EXPECT_EQ(combo->currentText(), "bow");  // the text shown stays
  // In table order where the table keeps no order of its own.
  QComboBox plain;
  AddNames(&plain, NameTable{.entries = {{5, "b"}, {6, "a"}}});
  EXPECT_EQ(plain.itemText(0), "b");
  EXPECT_EQ(plain.itemText(1), "a");
}

TEST_F(Tables, CheckBoxesCaptionsLabelsAndSteppers) {
  box.poke(save, 0, {7, 0, 0x80, 4, 2});
  Window* w = open(
      "W", Settings("W"),
      {{.control = "Check1", .label = "1st", .offset = 0, .shown = Shown::Check, .flag = &kTank},
       {.control = "Check2", .label = "2nd", .offset = 1, .shown = Shown::Check, .flag = &kTank},
       {.control = "Text12",
        .label = "Float",
        .offset = 2,
        .shown = Shown::Caption,
        .flag = &kFloat},
       {.control = "Label10", .label = "Sword", .offset = 3, .shown = Shown::Stepper, .stepTop = 4},
       {.control = "Label11", .label = "Shield", .offset = 4, .shown = Shown::Label}});
  auto* tank1 = w->findChild<QCheckBox*>("Check1");
  auto* tank2 = w->findChild<QCheckBox*>("Check2");
  auto* floating = w->findChild<QLineEdit*>("Text12");
  auto* sword = w->findChild<QLabel*>("Label10");
  EXPECT_TRUE(tank1->isChecked());  // any value but 0
  EXPECT_FALSE(tank2->isChecked());
  EXPECT_EQ(floating->text(), "No");  // 0x80 is not 255
  EXPECT_TRUE(floating->isReadOnly());
  EXPECT_EQ(sword->text(), "4");
  EXPECT_EQ(w->findChild<QLabel*>("Label11")->text(), "2");
  // Unchanged, each control writes what it shows: a checked box its set value, a caption
  // showing its clear text the clear value, the numbers as read.
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{0, {142, 0, 0, 4, 2}}}));
  // A click on the caption switches it; a click on the stepper at its top goes back to 1.
  QTest::mouseClick(floating, Qt::LeftButton);
  EXPECT_EQ(floating->text(), "Yes");
  QTest::mouseClick(sword, Qt::LeftButton);
  EXPECT_EQ(sword->text(), "1");
  QTest::mouseClick(sword, Qt::LeftButton);
  EXPECT_EQ(sword->text(), "2");
  tank1->setChecked(false);
  tank2->setChecked(true);
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{0, {0, 142, 255, 2, 2}}}));
}

TEST_F(Tables, SteppersGoBackToOneOnlyFromTheirTopStep) {
  struct Case {
    uint8_t stored;
    QString next;
  } cases[] = {{4, "1"}, {3, "4"}, {0, "1"}, {5, "6"}, {254, "255"}, {255, "1"}};
  for (const Case& c : cases) {
    box.poke(save, 3, {c.stored});
    Window* w = open("W", Settings("W"),
                     {{.control = "Label10",
                       .label = "Sword",
                       .offset = 3,
                       .shown = Shown::Stepper,
                       .stepTop = 4}});
    auto* sword = w->findChild<QLabel*>("Label10");
    QTest::mouseClick(sword, Qt::LeftButton);
    EXPECT_EQ(sword->text(), c.next) << int(c.stored);
    ASSERT_TRUE(w->save());
    EXPECT_EQ(box.readFile(save)[3], c.next.toInt());
    w->close();
  }
  // Before anything is read a click changes nothing.
  box.writeConfig("W", "\r\n");
  auto* w = static_cast<Window*>(showWindow("W", [] {
    return static_cast<QWidget*>(new Window(Settings("W"), {{.control = "Label10",
                                                             .label = "Sword",
                                                             .offset = 3,
                                                             .shown = Shown::Stepper,
                                                             .stepTop = 4}}));
  }));
  auto* sword = w->findChild<QLabel*>("Label10");
  QTest::mouseClick(sword, Qt::LeftButton);
  EXPECT_EQ(sword->text(), QString());
}

TEST_F(Tables, NewerMenusWithASaveItemAndWithoutLimit) {
  box.writeConfig("M", save + "\r\n");
  auto* w = static_cast<EditorWindow*>(showWindow("M", [] {
    auto* e = new EditorWindow(Settings("M"));
    e->setFields({{.control = "Text1", .label = "A", .offset = 0}});
    e->addNewerMenus("A&bout", "About M", "Text", {.save = true, .limit = false});
    e->setCentralWidget(e->makeControl(e->fields()[0]));
    return static_cast<QWidget*>(e);
  }));
  QStringList items;
  for (QAction* a : w->findChild<QMenu*>("MenuFile")->actions()) items << a->objectName();
  EXPECT_EQ(items, (QStringList{"MenuFileLoad", "MenuFileSave", "MenuFileExit"}));
  QAction* saveItem = w->findChild<QAction*>("MenuFileSave");
  EXPECT_EQ(saveItem->text(), "&Save");
  w->box("Text1")->setText("9");
  saveItem->trigger();
  EXPECT_EQ(box.readFile(save)[0], 9);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
}

TEST_F(Tables, ALoadShortcutPicksLoad) {
  auto* w = static_cast<EditorWindow*>(showWindow("K", [] {
    auto* e = new EditorWindow(Settings("K"));
    e->setFields({{.control = "Text1", .label = "A", .offset = 0}});
    e->addNewerMenus("&About", "About K", "Text",
                     {.limit = false, .loadShortcut = QKeySequence(Qt::CTRL | Qt::Key_L)});
    e->setCentralWidget(e->makeControl(e->fields()[0]));
    return static_cast<QWidget*>(e);
  }));
  EXPECT_EQ(w->findChild<QAction*>("MenuFileLoad")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  QTest::keyClick(w->box("Text1"), Qt::Key_L, Qt::ControlModifier);
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(w->thisFile().toStdString(), save);
}

TEST_F(Tables, TypingLimitHoldsBackKeysButNotWhatALoadShows) {
  box.poke(save, 0, {0xD2, 0x04});  // 1234
  const Input limited{.digitsOnly = false, .clamp = Clamp::Never, .typingLimit = 3};
  Window* w = open("W", Settings("W"),
                   {{.control = "Text1",
                     .label = "Money",
                     .offset = 0,
                     .width = kWordSigned,
                     .input = limited}});
  NumericBox* money = w->box("Text1");
  EXPECT_EQ(money->text(), "1234");
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{0, {0xD2, 0x04}}}));
  test::TypeInto(w, 1, "98765");
  EXPECT_EQ(money->text(), "987");
}

TEST_F(Tables, ClampAlwaysAndOnlyAboveTheMaximum) {
  box.poke(save, 0, {12, 7});
  Window* w = open("W", Settings("W"),
                   {{.control = "Text1",
                     .label = "Lives",
                     .offset = 0,
                     .maximum = 9,
                     .input = {.digitsOnly = false, .clamp = Clamp::Always}},
                    {.control = "Text2",
                     .label = "Skill",
                     .offset = 1,
                     .maximum = 10,
                     .input = {.digitsOnly = false, .clamp = Clamp::Always, .rewrite = false}}});
  w->findChild<QAction*>("MenuFileLimit")->setChecked(false);  // changes nothing here
  w->cancel();
  EXPECT_EQ(w->box("Text1")->text(), "9");
  w->box("Text2")->setText("007");
  EXPECT_EQ(w->box("Text2")->text(), "007");  // left as typed
  w->box("Text2")->setText("11");
  EXPECT_EQ(w->box("Text2")->text(), "10");
  w->box("Text1")->setText("007");
  EXPECT_EQ(w->box("Text1")->text(), "7");
}

TEST_F(Tables, ShownValuesOffsetFromTheStoredOnes) {
  box.poke(save, 0, {0, 250});
  Window* w = open("W", Settings("W"),
                   {{.control = "Text1", .label = "Level", .offset = 0, .shownOffset = 1},
                    {.control = "Text2", .label = "Strength", .offset = 1, .shownOffset = 5}});
  EXPECT_EQ(w->box("Text1")->text(), "1");
  EXPECT_EQ(w->box("Text2")->text(), "255");
  w->findChild<QAction*>("MenuFileLimit")->setChecked(false);
  const Bytes before = box.readFile(save);
  w->box("Text1")->setText("0");
  EXPECT_FALSE(w->save());
  w->box("Text1")->setText("1");
  w->box("Text2")->setText("4");
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 2u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Level must be a whole number from 1 to 256.");
  EXPECT_EQ(box.dialogs.messages[1].text, "Strength must be a whole number from 5 to 260.");
  EXPECT_EQ(box.readFile(save), before);
  w->box("Text1")->setText("99");
  w->box("Text2")->setText("260");
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{0, {98, 255}}}));
}

TEST_F(Tables, TogglesOfAGroupExcludeEachOtherAndWriteBeforeOrAfterTheFields) {
  Window* w = open(
      "W", Settings("W"), {{.control = "Text1", .label = "HP", .offset = 4}},
      {{.control = "Command3", .caption = "Some!", .writes = {Fill(0, 2, 0xAA)}, .group = 1},
       {.control = "Command4", .caption = "All!", .writes = {Fill(0, 4, 0xBB)}, .group = 1},
       {.control = "Command5", .caption = "Copy!", .writes = {Copy(4, 8, 1)}, .afterFields = true},
       {.control = "MenuEditAll",
        .caption = "All &Items",
        .trigger = Trigger::CheckItem,
        .writes = {Rising(10, 1, 3)}},
       {.control = "Check5",
        .caption = "Weapons",
        .trigger = Trigger::CheckBox,
        .writes = {Fill(12, 2, 0xFF, 2)}}});
  auto* some = w->findChild<QPushButton*>("Command3");
  auto* all = w->findChild<QPushButton*>("Command4");
  QTest::mouseClick(some, Qt::LeftButton);
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_EQ(some->text(), "Some!");
  EXPECT_EQ(all->text(), "OK!");
  QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
  w->findChild<QAction*>("MenuEditAll")->setChecked(true);
  w->findChild<QCheckBox*>("Check5")->setChecked(true);
  w->box("Text1")->setText("77");
  ASSERT_TRUE(w->save());
  // The copy reads the file as the fields leave it.
  EXPECT_EQ(box.readFile(save), expected({{0, {0xBB, 0xBB, 0xBB, 0xBB, 77}},
                                          {8, {77}},
                                          {10, {1, 2, 3}},
                                          {12, {0xFF}},
                                          {14, {0xFF}}}));
  // Marks stay through saves and cancels.
  w->cancel();
  EXPECT_EQ(all->text(), "OK!");
  EXPECT_TRUE(w->armed("MenuEditAll"));
}

TEST_F(Tables, AClickOnAnActionsButtonMayMoveTheFocus) {
  Window* w = open("W", Settings("W"), {{.control = "Text1", .label = "HP", .offset = 4}},
                   {{.control = "Command3", .caption = "Max!", .focusTo = "Text1"},
                    {.control = "Command4", .caption = "Stay!"}});
  auto* max = w->findChild<QPushButton*>("Command3");
  auto* stay = w->findChild<QPushButton*>("Command4");
  QTest::mouseClick(max, Qt::LeftButton);
  EXPECT_EQ(max->text(), "OK!");
  EXPECT_EQ(w->focusWidget(), w->box("Text1"));
  stay->setFocus();
  QTest::mouseClick(stay, Qt::LeftButton);
  EXPECT_EQ(w->focusWidget(), stay);
  QTest::mouseClick(max, Qt::LeftButton);
  EXPECT_EQ(max->text(), "Max!");
  EXPECT_EQ(w->focusWidget(), w->box("Text1"));
}

TEST_F(Tables, AButtonWritesAtOnceCopiesFirstAndShowsWhatItWrote) {
  box.poke(save, 0, {5, 0, 0xB0, 0x04});  // HP 5, Available HP 1200
  EditorSettings s = Settings("W");
  s.role.backups = true;
  Window* w =
      open("W", s,
           {{.control = "Text3", .label = "HP", .offset = 0, .width = kWordSigned, .maximum = 999},
            {.control = "Text4",
             .label = "Available HP",
             .offset = 2,
             .width = kWordSigned,
             .maximum = 999},
            {.control = "Text5", .label = "FP", .offset = 5}},
           {{.control = "Command2",
             .caption = "Max HP/FP",
             .trigger = Trigger::Button,
             .writes = {Copy(2, 0, 2), PutBytes(5, {99})},
             .overFields = true,
             .message = {"Cheated!", "Savantix", Icon::None}}});
  w->findChild<QAction*>("menufilebackup")->trigger();  // turns the mark on
  ASSERT_TRUE(w->backupChecked());
  const Bytes before = box.readFile(save);
  w->box("Text5")->setText("3");  // not saved by the button
  QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Cheated!");
  EXPECT_EQ(box.dialogs.messages[0].title, "Savantix");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::None);
  EXPECT_EQ(box.readFile(save), expected({{0, {0xB0, 0x04, 0xB0, 0x04}}, {5, {99}}}));
  EXPECT_EQ(box.readFile(BackupPath(save)), before);
  EXPECT_EQ(w->box("Text3")->text(), "999");  // shown under Limit
  EXPECT_EQ(w->box("Text5")->text(), "99");
}

TEST_F(Tables, EverySaveEndsWithItsChecksumOverWhatItWrote) {
  EditorSettings s = Settings("W");
  s.everySave = {Sum16(0, 14, 14)};
  Window* w = open("W", s, {{.control = "Text1", .label = "Level", .offset = 3}});
  w->box("Text1")->setText("200");
  ASSERT_TRUE(w->save());
  const Bytes b = box.readFile(save);
  unsigned sum = 0;
  for (size_t i = 0; i < 14; ++i) sum += b[i];
  EXPECT_EQ(b[3], 200);
  EXPECT_EQ(b[14], sum & 0xFF);
  EXPECT_EQ(b[15], (sum >> 8) & 0xFF);
}

TEST_F(Tables, AFileTooShortForTheChecksumIsNotLoaded) {
  // The field fits, the checksum's bytes do not: such a file could never be saved.
  box.writeFile(save, test::PatternWith(kSize - 1));
  EditorSettings s = Settings("W");
  s.saysLoadFirst = true;
  s.everySave = {Sum16(0, 14, 14)};
  Window* w = open("W", s, {{.control = "Text1", .label = "Level", .offset = 3}});
  EXPECT_FALSE(w->loaded());
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  w->chooseFile();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_FALSE(w->loaded());
  EXPECT_EQ(box.readFile(save), test::PatternWith(kSize - 1));
}

TEST_F(Tables, WithoutALoadedFileNothingIsWritten) {
  EditorSettings s = Settings("W");
  s.saysLoadFirst = true;
  auto* w = static_cast<Window*>(showWindow("W", [s] {
    return static_cast<QWidget*>(new Window(s, {{.control = "Text1", .label = "HP", .offset = 0}},
                                            {{.control = "Command2",
                                              .caption = "Max!",
                                              .trigger = Trigger::Button,
                                              .writes = {Fill(0, 4, 1)},
                                              .overFields = true,
                                              .message = {"Edited!"}}}));
  }));
  QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 2u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Load a file first!");
  EXPECT_EQ(box.readFile(save), expected({}));
}

TEST_F(Tables, FixedAndNumberedRefusals) {
  EditorSettings fixed = Settings("F");
  fixed.refusals = Refusals::Fixed;
  fixed.refusalText = "Error Saving =(";
  Window* w = open("F", fixed, {{.control = "Text1", .label = "Keys", .offset = 0}});
  w->box("Text1")->setText("300");
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  // The fixed line first, then what failed: the field and the numbers it takes ...
  EXPECT_EQ(box.dialogs.messages[0].text,
            "Error Saving =(\r\nKeys must be a whole number from 0 to 255.");
  EXPECT_EQ(box.dialogs.messages[0].title, "Test Game");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
  // ... or the file.
  box.dialogs.messages.clear();
  w->box("Text1")->setText("3");
  const std::string gone = box.file("gone.sav");
  std::filesystem::rename(save, gone);
  EXPECT_FALSE(w->save());
  std::filesystem::rename(gone, save);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text,
            "Error Saving =(\r\nThe file \"" + QString::fromStdString(save) + "\" does not exist.");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
  // A file that cannot be read on loading is named as it is elsewhere.
  box.dialogs.messages.clear();
  box.dialogs.openAnswers.push_back(box.path("none.sav"));
  w->chooseFile();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("none.sav"));
  w->close();

  box.dialogs.messages.clear();
  EditorSettings numbered = Settings("N");
  numbered.refusals = Refusals::Numbered;
  w = open("N", numbered, {{.control = "Text1", .label = "HP", .offset = 0}});
  w->box("Text1")->setText("x");
  EXPECT_FALSE(w->save());
  w->box("Text1")->setText("256");
  EXPECT_FALSE(w->save());
  box.writeFile(save, Bytes(0));
  w->cancel();
  ASSERT_EQ(box.dialogs.messages.size(), 3u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Error");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(box.dialogs.messages[0].text, "Error 3:  HP must be a whole number from 0 to 255.");
  EXPECT_EQ(box.dialogs.messages[1].text, "Error 4:  HP must be a whole number from 0 to 255.");
  EXPECT_TRUE(box.dialogs.messages[2].text.startsWith("Error 2:  "));
}

TEST_F(Tables, AMissingOrDoubledControlIsAProblemNotAQuietSkip) {
  auto* w = static_cast<EditorWindow*>(showWindow("W", [] {
    auto* e = new EditorWindow(Settings("W"));
    e->setFields({{.control = "Text1", .label = "A", .offset = 0},
                  {.control = "Text2", .label = "B", .offset = 1}});
    e->setCentralWidget(new QWidget);
    e->makeBox(QStringLiteral("Text1"), e->centralWidget());
    e->makeBox(QStringLiteral("Text1"), e->centralWidget());
    // A layout naming a control no field has.
    e->makeControl(QStringLiteral("Text9"), e->centralWidget());
    return static_cast<QWidget*>(e);
  }));
  ASSERT_EQ(w->bindingProblems().size(), 3u);
  EXPECT_EQ(w->bindingProblems()[0], "Text9 is placed but no field has it");
  EXPECT_EQ(w->bindingProblems()[1], "Text1 is named twice");
  EXPECT_EQ(w->bindingProblems()[2], "Text2 is missing");
}

TEST_F(Tables, AFixedPathIsReadAtOnceAndNeverRemembered) {
  EditorSettings s = Settings(QString::fromStdString(save));
  s.role.path = PathFrom::Fixed;
  auto* w = static_cast<Window*>(showWindow("W", [s] {
    return static_cast<QWidget*>(
        new Window(s, {{.control = "Text1", .label = "Salary", .offset = 3}}));
  }));
  EXPECT_TRUE(w->loaded());
  EXPECT_EQ(w->box("Text1")->text(), QString::number(test::PatternByte(3)));
  w->close();
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_FALSE(std::filesystem::exists(box.file("Savantix-" + save + ".cfg")));

  // Missing, it is said at once and never made.
  std::filesystem::remove(save);
  box.dialogs.messages.clear();
  w = static_cast<Window*>(showWindow("W2", [s] {
    return static_cast<QWidget*>(
        new Window(s, {{.control = "Text1", .label = "Salary", .offset = 3}}));
  }));
  EXPECT_FALSE(w->loaded());
  EXPECT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(Tables, ClosingGoesWhereTheRoleSays) {
  struct Case {
    CloseTo closeTo;
    int mainShown;
    int exits;
  } cases[] = {
      {CloseTo::MainWindow, 1, 0},
      {CloseTo::EndProgram, 0, 1},
      {CloseTo::Window, 0, 0},
  };
  for (const Case& c : cases) {
    box.mainWindowShown = 0;
    box.exitCalls = 0;
    EditorSettings s = Settings("W");
    s.role.closeTo = c.closeTo;
    s.role.closeToWindow = "First";
    s.role.makeCloseToWindow = [] { return new QWidget; };
    Window* w = open("W", s, {{.control = "Text1", .label = "A", .offset = 0}});
    w->close();
    if (QWidget* first = findWindow("First")) unloadWindow(first);
    resetExitingForTests();
    EXPECT_EQ(box.mainWindowShown, c.mainShown);
    EXPECT_EQ(box.exitCalls, c.exits);
    EXPECT_EQ(box.config("W"), save + "\r\n");  // the path is written in every case
  }
  // The named window is loaded afresh when it is not loaded.
  EditorSettings s = Settings("W");
  s.role.closeTo = CloseTo::Window;
  s.role.closeToWindow = "First";
  s.role.makeCloseToWindow = [] { return new QWidget; };
  Window* w = open("W", s, {{.control = "Text1", .label = "A", .offset = 0}});
  w->close();
  ASSERT_NE(findWindow("First"), nullptr);
  EXPECT_TRUE(findWindow("First")->isVisible());
}

// A window brought back when another window of its editor closes reads its file afresh, and
// says why when it cannot; opened from the menu, it passes over the same file quietly.
TEST_F(Tables, AWindowBroughtBackSaysWhyItCannotLoadItsFile) {
  const FieldTable table = {{.control = "Text1", .label = "A", .offset = 0}};
  auto makeFirst = [table] { return static_cast<QWidget*>(new Window(Settings("Shared"), table)); };
  EditorSettings s = Settings("Shared");
  s.role.closeTo = CloseTo::Window;
  s.role.closeToWindow = "First";
  s.role.makeCloseToWindow = makeFirst;
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "cut short");
    Window* second = open("Second", s, table);
    ASSERT_TRUE(second->loaded());
    if (removed) {
      std::filesystem::remove(save);
    } else {
      box.writeFile(save, {});
    }
    box.dialogs.messages.clear();
    second->close();
    auto* first = static_cast<Window*>(findWindow("First"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->loaded());
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Test Game");
    EXPECT_TRUE(box.dialogs.messages[0].text.contains(QString::fromStdString(save)));
    EXPECT_TRUE(
        box.dialogs.messages[0].text.contains(removed ? "does not exist" : "at least 1 byte"));
    first->close();
    // From the menu, the same file is passed over without a word.
    box.dialogs.messages.clear();
    first = static_cast<Window*>(showWindow("First", makeFirst));
    EXPECT_FALSE(first->loaded());
    EXPECT_TRUE(box.dialogs.messages.empty());
    first->close();
    EXPECT_FALSE(std::filesystem::exists(save) && removed);
    save = box.makeFile("game.sav", kSize);
  }
}

TEST_F(Tables, ExitThatClosesTheWindowRunsItsClosingSteps) {
  EditorSettings s = Settings("W");
  s.role.exit = ExitDoes::CloseWindow;
  Window* w = open("W", s, {{.control = "Text1", .label = "A", .offset = 0}});
  w->findChild<QAction*>("MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 0);
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(findWindow("W"), nullptr);
}

TEST_F(Tables, AConfigurationFileThatCannotBeWrittenIsToldAndClosingGoesOn) {
  EditorSettings s = Settings("W");
  Window* w = open("W", s, {{.control = "Text1", .label = "A", .offset = 0}});
  // A folder where the file should be: it cannot be written.
  const std::string cfg = box.file("Savantix-W.cfg");
  std::filesystem::remove(cfg);
  std::filesystem::create_directory(cfg);
  w->close();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("Savantix-W.cfg"));
  EXPECT_EQ(box.mainWindowShown, 1);
}

TEST_F(Tables, ClosingAsksToSaveOnlyWhenAShownValueDiffers) {
  box.poke(save, 0, {150});
  EditorSettings s = Settings("W");
  s.role.askToSave = true;
  auto make = [&] {
    return open("W", s, {{.control = "Text1", .label = "Level", .offset = 0, .maximum = 99}});
  };
  // Held to 99 on loading: that is a change, and Yes saves it.
  Window* w = make();
  box.dialogs.questionAnswers.push_back(true);
  w->close();
  ASSERT_EQ(box.dialogs.questionsAsked.size(), 1u);
  EXPECT_EQ(box.dialogs.questionsAsked[0], "Do you want to save changes?");
  EXPECT_EQ(box.readFile(save)[0], 99);
  // Nothing differs: no question.
  w = make();
  w->close();
  EXPECT_EQ(box.dialogs.questionsAsked.size(), 1u);
  // No writes nothing.
  w = make();
  w->box("Text1")->setText("5");
  box.dialogs.questionAnswers.push_back(false);
  w->close();
  EXPECT_EQ(box.dialogs.questionsAsked.size(), 2u);
  EXPECT_EQ(box.readFile(save)[0], 99);
  EXPECT_EQ(box.mainWindowShown, 3);
}

TEST_F(Tables, HandOverSavesFirstAndStaysWhenTheSaveFails) {
  EditorSettings s = Settings("Shared");
  s.role.closeTo = CloseTo::MainWindow;
  Window* w = open("One", s, {{.control = "Text1", .label = "HP", .offset = 0}});
  w->addLink(
      {.windowClass = "Two",
       .make = [s] { return new Window(s, {{.control = "Text1", .label = "HP", .offset = 1}}); },
       .how = Link::How::HandOver,
       .saveFirst = true});
  w->box("Text1")->setText("300");
  w->follow("Two");
  EXPECT_EQ(findWindow("Two"), nullptr);
  EXPECT_EQ(findWindow("One"), w);
  EXPECT_EQ(box.readFile(save), expected({}));
  // A good save hands over: the other window reads the path the first has just written.
  box.dialogs.messages.clear();
  box.dialogs.openAnswers.push_back(QString::fromStdString(box.makeFile("other.sav", kSize)));
  w->chooseFile();
  w->box("Text1")->setText("7");
  w->follow("Two");
  EXPECT_EQ(box.readFile(box.file("other.sav"))[0], 7);
  auto* two = static_cast<Window*>(findWindow("Two"));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->thisFile().toStdString(), box.file("other.sav"));
  EXPECT_EQ(box.mainWindowShown, 1);  // the first window's closing steps ran
}

TEST_F(Tables, ASecondaryWindowWhoseLoadFailedSavesNothing) {
  box.writeConfig("Main", save + "\r\n");
  auto* main = static_cast<Window*>(showWindow("Main", [] {
    EditorSettings s = Settings("Main");
    s.saysLoadFirst = true;
    return static_cast<QWidget*>(
        new Window(s, {{.control = "Text1", .label = "Money", .offset = 0}}));
  }));
  EditorSettings s = Settings("");
  s.role = {.path = PathFrom::Owner, .marksFromOwner = true, .closeTo = CloseTo::Owner};
  s.saysLoadFirst = true;
  main->addLink({.windowClass = "Character",
                 .make =
                     [s, main] {
                       return new Window(s, {{.control = "Text1", .label = "HP", .offset = 20}}, {},
                                         main);
                     },
                 .needsFile = true});
  main->follow("Character");  // the record lies past the end of the file
  auto* character = static_cast<Window*>(findWindow("Character"));
  ASSERT_NE(character, nullptr);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_FALSE(character->loaded());
  character->box("Text1")->setText("5");
  EXPECT_FALSE(character->save());
  EXPECT_EQ(box.dialogs.messages.back().text, "Load a file first!");
  EXPECT_EQ(box.readFile(save), expected({}));
  character->close();
  EXPECT_TRUE(main->isVisible());
}

TEST_F(Tables, ThePagerShowsOnePageAndARefusalBringsItsPageForward) {
  EditorWindow* w = openPaged({.number = "Label18", .firstNumber = 49});
  auto* pager = w->findChild<Pager*>("Pager");
  auto* number = w->findChild<QLabel*>("Label18");
  EXPECT_EQ(number->text(), "49");
  QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);  // no page before
  EXPECT_EQ(pager->current(), 0);
  QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
  QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
  QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);  // no page after
  EXPECT_EQ(pager->current(), 2);
  EXPECT_EQ(number->text(), "51");
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  w->chooseFile();
  w->box("Text2")->setText("x");
  EXPECT_FALSE(w->save());
  EXPECT_EQ(pager->current(), 1);
  EXPECT_EQ(number->text(), "50");
}

TEST_F(Tables, PagesPastThoseInReachAreKeptButNeverPagedTo) {
  EditorWindow* w = openPaged({.pagesInReach = 2});
  auto* pager = w->findChild<Pager*>("Pager");
  EXPECT_EQ(pager->stack()->count(), 3);
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
  }
  EXPECT_EQ(pager->current(), 1);
  EXPECT_EQ(pager->number()->text(), "2");
  pager->show(2);
  EXPECT_EQ(pager->current(), 1);
  // The page out of reach is still read and written with the others.
  box.dialogs.openAnswers.push_back(QString::fromStdString(save));
  w->chooseFile();
  EXPECT_EQ(w->box("Text3")->text(), QString::number(test::PatternByte(2)));
  w->box("Text3")->setText("9");
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), expected({{2, {9}}}));
  // A refusal about a value on it leaves the page in view as it is; paging goes on from there.
  w->box("Text3")->setText("x");
  box.dialogs.messages.clear();
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.startsWith("Unit 3 HP must be"));
  EXPECT_EQ(pager->current(), 1);
  EXPECT_EQ(pager->number()->text(), "2");
  EXPECT_FALSE(w->box("Text3")->hasFocus());
  QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
  EXPECT_EQ(pager->current(), 0);
  EXPECT_EQ(pager->number()->text(), "1");
  EXPECT_EQ(box.readFile(save), expected({{2, {9}}}));
}

// Classes by name; a code without one shows "Unknown", which a save cannot write back.
const NameTable& Classes() {
  static const NameTable t{.entries = {{0, "Fighter"}, {1, "Knight"}},
                           .unknownText = "Unknown",
                           .noMatch = NameTable::NoMatch::Number};
  return t;
}

// A window of three pages built when first shown, on the file the configuration remembers:
// Text1 on the first page, Text2 (held to 9 at all times) on the second, the class list Combo1
// on the third. `forget`: the second page is built without its box.
EditorWindow* OpenLatePages(bool forget = false) {
  return static_cast<EditorWindow*>(showWindow("W", [forget] {
    auto* e = new EditorWindow(Settings("W"));
    e->setFields({{.control = "Text1", .label = "HP", .offset = 0, .page = 0},
                  {.control = "Text2",
                   .label = "Lives",
                   .offset = 1,
                   .maximum = 9,
                   .page = 1,
                   .input = {.digitsOnly = false, .clamp = Clamp::Always}},
                  {.control = "Combo1",
                   .label = "Class",
                   .offset = 2,
                   .page = 2,
                   .shown = Shown::List,
                   .names = &Classes()}});
    auto* central = new QWidget;
    e->setCentralWidget(central);
    std::vector<QWidget*> pages;
    for (int k = 0; k < 3; ++k) pages.push_back(new QWidget);
    auto* pager = new Pager(pages, {}, central);
    pager->setObjectName("Pager");
    for (int k = 0; k < 3; ++k) {
      e->buildWhenShown(pager->stack(), pages[size_t(k)], [e, k, forget](QWidget* page) {
        if (k == 1 && forget) return;
        e->makeControl(QStringList{"Text1", "Text2", "Combo1"}[k], page);
      });
    }
    return static_cast<QWidget*>(e);
  }));
}

TEST_F(Tables, PagesBuiltWhenFirstShownKeepWhatTheLoadShowedUntilThen) {
  box.poke(save, 1, {12});  // above what Text2 is held to
  box.poke(save, 2, {1});
  box.writeConfig("W", save + "\r\n");
  EditorWindow* w = OpenLatePages();
  auto* pager = w->findChild<Pager*>("Pager");
  ASSERT_TRUE(w->loaded());
  EXPECT_NE(w->control(0), nullptr);
  EXPECT_EQ(w->control(1), nullptr);
  EXPECT_EQ(w->findChild<QWidget*>("Text2"), nullptr);
  // A save writes what each page would show: the first page's box as loaded, the second's held
  // to its maximum as its box would have held it, the third's class as read.
  const Bytes loaded = box.readFile(save);
  Bytes want = loaded;
  want[1] = 9;
  ASSERT_TRUE(w->save());
  EXPECT_EQ(box.readFile(save), want);
  EXPECT_EQ(w->control(1), nullptr);
  // Turned to, the page is built, bound and shows it; Tab reaches its box before the buttons,
  // and the focus moves onto it from the page before.
  w->control(0)->setFocus();
  pager->show(1);
  ASSERT_NE(w->box("Text2"), nullptr);
  EXPECT_EQ(w->control(1), w->box("Text2"));
  EXPECT_EQ(w->box("Text2")->text(), "9");
  EXPECT_TRUE(w->box("Text2")->isVisible());
  EXPECT_EQ(w->focusWidget(), w->box("Text2"));
  w->show();
  EXPECT_EQ(test::TabStops(w), (QStringList{"Text2", "Command3", "Command4"}));
  w->box("Text2")->setText("4");
  ASSERT_TRUE(w->save());
  want[1] = 4;
  EXPECT_EQ(box.readFile(save), want);
  // A text put into a control not built yet is written, and shown once built.
  w->showText("Combo1", "Fighter");
  ASSERT_TRUE(w->save());
  want[2] = 0;
  EXPECT_EQ(box.readFile(save), want);
  EXPECT_TRUE(w->bindingProblems().empty());  // builds the last page
  EXPECT_EQ(ControlText(w->control(2)), "Fighter");
}

TEST_F(Tables, AFieldOnAPageNotBuiltThatCannotBeWrittenIsBuiltAndPointedAt) {
  box.poke(save, 2, {200});  // a class without a name: "Unknown"
  box.writeConfig("W", save + "\r\n");
  EditorWindow* w = OpenLatePages();
  auto* pager = w->findChild<Pager*>("Pager");
  const Bytes before = box.readFile(save);
  box.dialogs.messages.clear();
  EXPECT_FALSE(w->save());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("Class"))
      << box.dialogs.messages[0].text.toStdString();
  EXPECT_EQ(box.readFile(save), before);
  ASSERT_NE(w->control(2), nullptr);
  EXPECT_EQ(ControlText(w->control(2)), "Unknown");
  EXPECT_EQ(pager->current(), 2);
}

TEST_F(Tables, AControlMissingFromAPageBuiltLateIsStillABindingProblem) {
  box.writeConfig("W", save + "\r\n");
  EditorWindow* w = OpenLatePages(/*forget=*/true);
  EXPECT_EQ(w->bindingProblems(), (std::vector<QString>{"Text2 is missing"}));
}

TEST_F(Tables, GridPagesPairBoxesAroundASeparatorAndFramesAreControlArrays) {
  auto* w = static_cast<EditorWindow*>(showWindow("W", [] {
    auto* e = new EditorWindow(Settings("W"));
    e->setFields({{.control = "Text1", .label = "Money", .offset = 0, .page = 0},
                  {.control = "Text2_1", .label = "A Level", .offset = 1, .page = 1},
                  {.control = "Text3_1", .label = "A HP", .offset = 2, .page = 1},
                  {.control = "Text4_1", .label = "A HP", .offset = 3, .page = 1},
                  {.control = "Text2_2", .label = "B Level", .offset = 4, .page = 2},
                  {.control = "Text3_2", .label = "B HP", .offset = 5, .page = 2},
                  {.control = "Text4_2", .label = "B HP", .offset = 6, .page = 2}});
    e->addNewerMenus("A&bout", "About", "text", {.limit = false});
    static const FieldGrid grid{
        .firstPage = 1,
        .groups = {{.frame = "Frame1",
                    .caption = "General",
                    .rows = {{{"HP", {"Text3", "Text4"}, "Label3", "Label4"}}}},
                   {.rows = {{{"Level", {"Text2"}}}}}}};
    FieldPages pages = BuildFieldPages(e, {"General", "A", "B"}, nullptr, &grid);
    e->setCentralWidget(pages.tabs);
    return static_cast<QWidget*>(e);
  }));
  EXPECT_TRUE(w->bindingProblems().empty());
  EXPECT_EQ(w->findChild<QAction*>("MenuFileLimit"), nullptr);
  ASSERT_NE(w->findChild<QAction*>("MenuFileLoad"), nullptr);
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  for (int page : {1, 2}) {
    auto* frame = w->findChild<QGroupBox*>(QStringLiteral("Frame1_%1").arg(page));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "General");
    EXPECT_TRUE(tabs->widget(page)->isAncestorOf(frame));
    // "HP", the left box, "/", the right box, in one row of the frame.
    auto* cells = static_cast<QGridLayout*>(frame->layout());
    auto at = [&](int column) { return cells->itemAtPosition(0, column)->widget(); };
    EXPECT_EQ(static_cast<QLabel*>(at(0))->text(), "HP");
    EXPECT_EQ(at(1), w->box(QStringLiteral("Text3_%1").arg(page)));
    EXPECT_EQ(static_cast<QLabel*>(at(2))->text(), "/");
    EXPECT_EQ(at(3), w->box(QStringLiteral("Text4_%1").arg(page)));
    // The cell's label and its separator are named as elements of control arrays.
    EXPECT_EQ(at(0)->objectName(), QStringLiteral("Label3_%1").arg(page));
    EXPECT_EQ(at(2)->objectName(), QStringLiteral("Label4_%1").arg(page));
    EXPECT_FALSE(frame->isAncestorOf(w->box(QStringLiteral("Text2_%1").arg(page))));
    EXPECT_TRUE(tabs->widget(page)->isAncestorOf(w->box(QStringLiteral("Text2_%1").arg(page))));
  }
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(w->box("Text1")));
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame1_0"), nullptr);
}

TEST(GridNames, ControlArraysTakeThePageNumberedControlsRunOn) {
  const FieldGrid arrays{.firstPage = 1};
  const FieldGrid numbered{.firstPage = 1, .pageStep = 13};
  const struct {
    const FieldGrid& grid;
    const char* control;
    int page;
    const char* expected;
  } cases[] = {
      {arrays, "Text3", 1, "Text3_1"},  {arrays, "Combo1", 0, "Combo1_0"},
      {numbered, "Text2", 1, "Text2"},  {numbered, "Text14", 1, "Text14"},
      {numbered, "Text2", 2, "Text15"}, {numbered, "Text14", 6, "Text79"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ControlOnPage(c.grid, c.control, c.page), c.expected) << c.control << " " << c.page;
  }
}

}  // namespace
}  // namespace sx

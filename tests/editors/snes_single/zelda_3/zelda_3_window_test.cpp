// The Zelda 3 window end to end: savestates built here, edited through lists, boxes, stepping
// labels and toggle buttons.
#include "editors/snes_single/zelda_3/zelda_3_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"
#include "tests/support/editor_test.h"

namespace sx::zelda_3 {
namespace {

constexpr size_t kSize = 0x10000;
const char kConfig[] = "Zelda3";

class Zelda3Window : public test::EditorTest<Zelda3> {
 protected:
  Zelda3Window()
      : EditorTest({"MenuEditorsSuperNintendoZelda3", "Zelda3", kConfig, "zelda.zst", kSize}) {
    poke(0xFF6F, {1, 5, 9, 0});  // bottles: Mushroom, Cure·All Bottle, unknown, None
    poke(0xFF73, {0xE7, 0x03});  // 999 rupees
    poke(0xFF82, {3});           // small keys
    poke(0xFF56, {10});          // bombs
    poke(0xFF8A, {30});          // arrows
    poke(0xFF6C, {2, 1, 1});     // sword, shield, armor
    poke(0xFF7F, {0x60, 0x20, 0x10});
  }
  static QComboBox* bottle(QWidget* w, int n) {
    return w->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(n));
  }
  static QLabel* label(QWidget* w, int n) {
    return w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
  }
  static void step(QWidget* w, int n) { QTest::mouseClick(label(w, n), Qt::LeftButton); }
};

TEST_F(Zelda3Window, OpensFromTheEditorsMenuOnTheRememberedSavestate) {
  Zelda3* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Zelda 3:  A Link to the Past v1.01");
  EXPECT_EQ(bottle(w, 1)->currentText(), "Mushroom");
  EXPECT_EQ(bottle(w, 2)->currentText(), "Cure\u00B7All Bottle");
  EXPECT_EQ(bottle(w, 3)->currentText(), "???");
  EXPECT_EQ(bottle(w, 4)->currentText(), "None");
  EXPECT_EQ(text(w, 1), "999");
  EXPECT_EQ(text(w, 2), "3");
  EXPECT_EQ(text(w, 3), "10");
  EXPECT_EQ(text(w, 4), "30");
  EXPECT_EQ(label(w, 10)->text(), "2");
  EXPECT_EQ(label(w, 12)->text(), "1");
  EXPECT_EQ(label(w, 14)->text(), "1");
  expectClosingReturns(w);
}

TEST_F(Zelda3Window, WindowDesign) {
  Zelda3* w = open(/*remembered=*/false);
  const std::pair<int, QString> captions[] = {
      {1, "Item #1"},     {2, "Item #2"},      {3, "Item #3"},     {4, "Item #4"},
      {5, "Money"},       {6, "Small Keys"},   {7, "Bombs"},       {8, "Arrows"},
      {9, "Sword Level"}, {11, "Shield Type"}, {13, "Armor Type"},
  };
  for (const auto& [n, c] : captions) {
    ASSERT_NE(label(w, n), nullptr) << n;
    EXPECT_EQ(label(w, n)->text(), c);
  }
  for (int n : {10, 12, 14}) EXPECT_EQ(label(w, n)->text(), QString()) << n;
  const std::pair<const char*, QString> buttons[] = {
      {"Command1", "All items!"},
      {"Command2", "Refill Hearts + Magic"},
      {"Command3", "Max Out Hearts + Magic"},
      {"Command4", "Cancel"},
      {"Command5", "Save!"},
  };
  for (const auto& [name, c] : buttons) EXPECT_EQ(caption(w, name), c) << name;
  EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");
  // Nine bottle names, alphabetically.
  QStringList listed;
  for (int i = 0; i < bottle(w, 1)->count(); ++i) listed << bottle(w, 1)->itemText(i);
  EXPECT_EQ(listed, (QStringList{"Bee", "Cure\u00B7All Bottle", "Empty Bottle", "Faerie",
                                 "Good Bee", "Life Bottle", "Magic Bottle", "Mushroom", "None"}));
  // A click on an empty level label does nothing.
  step(w, 10);
  EXPECT_EQ(label(w, 10)->text(), QString());
}

TEST_F(Zelda3Window, SaveWritesEveryFieldAtItsOffset) {
  Zelda3* w = open();
  const Bytes before = file();
  bottle(w, 1)->setCurrentIndex(bottle(w, 1)->findText("Good Bee"));
  bottle(w, 4)->setEditText("Faerie");
  test::TypeInto(w, 1, "-5");
  test::TypeInto(w, 2, "9");
  test::TypeInto(w, 3, "50");
  test::TypeInto(w, 4, "7");
  step(w, 10);
  step(w, 14);
  click(w, "Command5");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Zelda 3");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  Bytes expected = before;
  expected[0xFF6F] = 8;
  expected[0xFF72] = 6;
  expected[0xFF73] = 0xFB;
  expected[0xFF74] = 0xFF;
  expected[0xFF82] = 9;
  expected[0xFF56] = 50;
  expected[0xFF8A] = 7;
  expected[0xFF6C] = 3;
  expected[0xFF6E] = 2;
  EXPECT_EQ(file(), expected);  // the unknown bottle went back as it was
}

TEST_F(Zelda3Window, TypedBottleTextsThatNameNothingSaveZero) {
  Zelda3* w = open();
  const QString typed[] = {"mushroom", "Cure-All Bottle", "???"};
  for (const QString& t : typed) {
    poke(0xFF6F, {1});
    click(w, "Command4");
    QLineEdit* edit = bottle(w, 1)->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, t);
    click(w, "Command5");
    EXPECT_EQ(file()[0xFF6F], 0) << t.toStdString();
  }
}

TEST_F(Zelda3Window, TypingLimitsHoldBackKeysButALoadShowsTheWholeValue) {
  poke(0xFF73, {0xD2, 0x04});  // 1234
  poke(0xFF82, {12});
  Zelda3* w = open();
  EXPECT_EQ(text(w, 1), "1234");
  EXPECT_EQ(text(w, 2), "12");
  const Bytes before = file();
  click(w, "Command5");
  EXPECT_EQ(file(), before);
  const std::tuple<int, QString, QString> cases[] = {
      {1, "12345", "123"}, {2, "45", "4"}, {3, "999", "99"}, {4, "a1b", "a1"}};
  for (const auto& [n, keys, shown] : cases) {
    test::TypeInto(w, n, keys);
    EXPECT_EQ(text(w, n), shown) << n;
  }
  // Money stored as 0xFFFF shows and goes back as -1.
  poke(0xFF73, {0xFF, 0xFF});
  click(w, "Command4");
  EXPECT_EQ(text(w, 1), "-1");
  test::TypeInto(w, 1, "-1");
  click(w, "Command5");
  EXPECT_EQ(file()[0xFF73], 0xFF);
  EXPECT_EQ(file()[0xFF74], 0xFF);
}

TEST_F(Zelda3Window, LevelLabelsStepToTheirTopAndBackToOne) {
  poke(0xFF6C, {4, 3, 2});
  Zelda3* w = open();
  step(w, 10);
  step(w, 12);
  step(w, 14);
  EXPECT_EQ(label(w, 10)->text(), "1");
  EXPECT_EQ(label(w, 12)->text(), "1");
  EXPECT_EQ(label(w, 14)->text(), "1");
  QStringList sword;
  for (int i = 0; i < 4; ++i) {
    step(w, 10);
    sword << label(w, 10)->text();
  }
  EXPECT_EQ(sword, (QStringList{"2", "3", "4", "1"}));
  // A value above the top counts on up; 0 steps to 1.
  poke(0xFF6C, {5, 0, 2});
  click(w, "Command4");
  step(w, 10);
  step(w, 12);
  EXPECT_EQ(label(w, 10)->text(), "6");
  EXPECT_EQ(label(w, 12)->text(), "1");
  click(w, "Command5");
  EXPECT_EQ(file()[0xFF6C], 6);
  EXPECT_EQ(file()[0xFF6D], 1);
  EXPECT_EQ(file()[0xFF6E], 2);
}

TEST_F(Zelda3Window, ArmedTogglesAreCarriedOutByEverySave) {
  Zelda3* w = open();
  click(w, "Command1");
  EXPECT_EQ(caption(w, "Command1"), "OK!");
  step(w, 10);  // the sword ends up as its label says, not as the fill
  click(w, "Command5");
  Bytes b = file();
  EXPECT_EQ(b[0xFF53], 4);
  EXPECT_EQ(b[0xFF56], 10);  // bombs: the box's value
  EXPECT_EQ(b[0xFF57], 2);
  EXPECT_EQ(b[0xFF5F], 3);
  EXPECT_EQ(b[0xFF6B], 1);
  EXPECT_EQ(b[0xFF6C], 3);
  EXPECT_EQ(b[0xFF6D], 1);
  EXPECT_EQ(b[0xFF80], 0x20);  // hearts untouched
  // Refill alone copies the most hearts; neither Save nor Cancel disarms.
  click(w, "Command1");
  EXPECT_EQ(caption(w, "Command1"), "All items!");
  click(w, "Command2");
  click(w, "Command5");
  click(w, "Command4");
  EXPECT_EQ(caption(w, "Command2"), "OK!");
  b = file();
  EXPECT_EQ(b[0xFF80], 0x60);
  EXPECT_EQ(b[0xFF81], 0x80);
  // With the maximum armed too, the refill copies 0xA0; a second save does it again.
  click(w, "Command3");
  click(w, "Command5");
  b = file();
  EXPECT_EQ(b[0xFF7F], 0xA0);
  EXPECT_EQ(b[0xFF80], 0xA0);
  EXPECT_EQ(b[0xFF81], 0x80);
  EXPECT_EQ(b[0xFF8E], 1);
  poke(0xFF7F, {0x30, 0x30, 0x30});
  click(w, "Command5");
  b = file();
  EXPECT_EQ(b[0xFF7F], 0xA0);
  EXPECT_EQ(b[0xFF80], 0xA0);
}

TEST_F(Zelda3Window, AFailedSaveSaysErrorSavingAndWritesNothing) {
  Zelda3* w = open();
  click(w, "Command1");
  click(w, "Command3");
  bottle(w, 1)->setEditText("Bee");
  const Bytes before = file();
  // Its own first line, then the field at fault and the numbers it takes.
  const struct {
    int box;
    QString pasted;
    QString says;
  } cases[] = {
      {1, "abc", "Money must be a whole number from -32768 to 32767."},
      {1, "", "Money must be a whole number from -32768 to 32767."},
      {2, "-1", "Small Keys must be a whole number from 0 to 255."},
      {3, "300", "Bombs must be a whole number from 0 to 255."},
  };
  for (const auto& [n, pasted, says] : cases) {
    box.dialogs.messages.clear();
    test::BoxOf(w, n)->setText(pasted);
    click(w, "Command5");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Zelda 3");
    EXPECT_EQ(box.dialogs.messages[0].text, "Error Saving =(\r\n" + says);
    EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Critical);
    EXPECT_EQ(file(), before) << pasted.toStdString();
    click(w, "Command4");
  }
}

TEST_F(Zelda3Window, WithoutAFileSaveAndCancelDoNothing) {
  Zelda3* w = open(/*remembered=*/false);
  click(w, "Command1");
  click(w, "Command5");
  click(w, "Command4");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(text(w, 1), QString());
}

TEST_F(Zelda3Window, ClosingShowsTheMainWindowEvenWhenTheConfigurationCannotBeWritten) {
  Zelda3* w = open();
  const std::string cfg = box.file("Savantix-Zelda3.cfg");
  std::filesystem::remove(cfg);
  std::filesystem::create_directory(cfg);  // a folder in its place: it cannot be written
  w->close();
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(box.exitCalls, 0);
}

TEST_F(Zelda3Window, About) {
  Zelda3* w = open(/*remembered=*/false);
  const QStringList lines = test::AboutLines(box, w, "Zelda 3 Quorvel");
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], "This editor can edit items, money, bombs, small keys, and arrows.");
  EXPECT_EQ(lines[1], "It can also give you all items, refill, and max out hearts and magic.");
  EXPECT_EQ(lines.mid(5), (QStringList{"", kMadeByLine, kUpdatesLine}));
}

}  // namespace
}  // namespace sx::zelda_3

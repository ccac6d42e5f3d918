// The Mega Man X editor end to end, opened from the main window's Editors menu: a savestate
// built here, edited through the controls, checked byte by byte on disk.
#include "editors/snes_single/mega_man_x/mega_man_x_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/frame/numeric_box.h"
#include "editors/snes_single/mega_man_x/mega_man_x_access.h"
#include "tests/support/editor_test.h"

namespace sx::mega_man_x {
namespace {

const char kConfig[] = "MegaManXSaveGameEditor";
const QString kTitle = QStringLiteral("Mega Man X");

class MegaManXWindow : public test::EditorTest<MegaManX> {
 protected:
  MegaManXWindow()
      : EditorTest({"MenuEditorsSuperNintendoMegaManX", "MegaManX", kConfig, "mmx.zst",
                    zsnes::kStateSize}) {}
  static QCheckBox* check(MegaManX* w, int n) {
    return w->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n));
  }
};

TEST_F(MegaManXWindow, WindowDesign) {
  MegaManX* w = open(false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Mega Man X v1.0");
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"MenuHelpAbout"});
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");

  EXPECT_EQ(w->findChild<QGroupBox*>("Frame1")->title(), "General");
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame2")->title(), "Energy Tanks");
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame3")->title(), "Refill and Add");
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Lives");
  const char* captions[] = {"1st", "2nd", "3rd", "4th", "Weapons", "Life Bar", "New Parts"};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(check(w, n)->text(), captions[n - 1]);
    EXPECT_FALSE(check(w, n)->isChecked());
  }
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Save");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "Cancel");
  // The tanks in two columns, top to bottom; the fills in one column on the right.
  auto at = [&](int n) { return check(w, n)->mapTo(w, QPoint(0, 0)); };
  EXPECT_EQ(at(1).x(), at(2).x());
  EXPECT_EQ(at(3).x(), at(4).x());
  EXPECT_LT(at(1).x(), at(3).x());
  EXPECT_LT(at(1).y(), at(2).y());
  EXPECT_EQ(at(1).y(), at(3).y());
  EXPECT_LT(at(3).x(), at(5).x());
  EXPECT_EQ(at(5).x(), at(7).x());
  EXPECT_LT(at(5).y(), at(6).y());
  EXPECT_LT(at(6).y(), at(7).y());
}

TEST_F(MegaManXWindow, LivesAndTanksLoadAndSave) {
  poke(0x2B93, {3});
  poke(0x2B96, {0x0E, 0x00, 0x8E, 0x00});
  MegaManX* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(test::BoxText(w, 1), "3");
  EXPECT_TRUE(check(w, 1)->isChecked());
  EXPECT_FALSE(check(w, 2)->isChecked());
  EXPECT_TRUE(check(w, 3)->isChecked());
  EXPECT_FALSE(check(w, 4)->isChecked());

  const Bytes before = box.readFile(state);
  test::TypeInto(w, 1, "7");
  check(w, 2)->setChecked(true);   // a new tank is full
  check(w, 3)->setChecked(false);  // a dropped tank is gone
  click(w, "Command2");
  expectSaved(kTitle);
  Bytes expected = before;
  expected[0x2B93] = 7;
  expected[0x2B96] = 0x8E;  // left checked: a full tank
  expected[0x2B97] = 0x8E;
  expected[0x2B98] = 0x00;
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(MegaManXWindow, AnUntouchedSaveWritesEveryHeldTankFull) {
  poke(0x2B93, {2});
  poke(0x2B96, {0x0E, 0x00, 0x8E, 0x01});
  MegaManX* w = open();
  const Bytes before = box.readFile(state);
  click(w, "Command2");
  expectSaved(kTitle);
  Bytes expected = before;
  expected[0x2B96] = 0x8E;
  expected[0x2B99] = 0x8E;
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(MegaManXWindow, TheLivesBoxTakesOneTypedCharacterButShowsAWholeValue) {
  poke(0x2B93, {12});
  poke(0x2B96, {0x8E, 0x00, 0x00, 0x8E});  // tanks as a save writes them
  MegaManX* w = open();
  EXPECT_EQ(test::BoxText(w, 1), "12");
  NumericBox* lives = test::BoxOf(w, 1);
  test::TypeInto(w, 1, "3");
  lives->deselect();
  lives->end(false);
  QTest::keyClicks(lives, "5");
  EXPECT_EQ(lives->text(), "3");
  test::TypeInto(w, 1, "95");
  EXPECT_EQ(lives->text(), "9");
  // Any character may be typed; the save refuses what is no number.
  test::TypeInto(w, 1, "x");
  EXPECT_EQ(lives->text(), "x");
  poke(0x2B93, {20});
  click(w, "Command3");
  EXPECT_EQ(lives->text(), "20");
  const Bytes before = box.readFile(state);
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state), before);
}

TEST_F(MegaManXWindow, FillsAreWrittenOnEverySaveWhileChecked) {
  poke(0x2B96, {0x8E, 0x00, 0x00, 0x8E});  // tanks as a save writes them
  for (uint32_t o = 0x2B9A; o <= 0x2BAE; ++o) poke(o, {0x11});
  poke(0x17E2, {0x11});
  MegaManX* w = open();
  const Bytes before = box.readFile(state);
  check(w, 5)->setChecked(true);
  click(w, "Command2");
  Bytes expected = before;
  for (uint32_t o = 0x2B9B; o <= 0x2BA9; o += 2) expected[o] = 0xFF;
  EXPECT_EQ(box.readFile(state), expected);

  check(w, 5)->setChecked(false);
  check(w, 6)->setChecked(true);
  click(w, "Command2");
  expected[0x17E2] = expected[0x2BAD] = 0x20;
  EXPECT_EQ(box.readFile(state), expected);

  check(w, 6)->setChecked(false);
  check(w, 7)->setChecked(true);
  poke(0x17E2, {0x11});
  poke(0x2BAD, {0x11});
  click(w, "Command2");
  expected[0x17E2] = expected[0x2BAD] = 0x11;
  expected[0x2BAC] = 0xFF;
  EXPECT_EQ(box.readFile(state), expected);

  // Checked, a fill stays checked through saves and Cancel and writes again each time.
  poke(0x2BAC, {0x11});
  click(w, "Command3");
  EXPECT_TRUE(check(w, 7)->isChecked());
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x2BAC], 0xFF);
}

TEST_F(MegaManXWindow, CancelReadsLivesAndTanksAgainAndKeepsTheFills) {
  poke(0x2B93, {4});
  poke(0x2B96, {0, 0, 0, 0});
  MegaManX* w = open();
  test::TypeInto(w, 1, "1");
  check(w, 1)->setChecked(true);
  check(w, 6)->setChecked(true);
  click(w, "Command3");
  EXPECT_EQ(test::BoxText(w, 1), "4");
  EXPECT_FALSE(check(w, 1)->isChecked());
  EXPECT_TRUE(check(w, 6)->isChecked());
}

TEST_F(MegaManXWindow, RefusalsNameTheFieldAndWriteNothing) {
  MegaManX* w = open();
  check(w, 5)->setChecked(true);  // a checked fill is not written either
  test::ExpectRefusals(box, w, "Command2", "Command3", state, kTitle,
                       {
                           {1, "", "Lives must be a whole number from 0 to 255."},
                           {1, "-", "Lives must be a whole number from 0 to 255."},
                           {1, "256", "Lives must be a whole number from 0 to 255."},
                       });
}

TEST_F(MegaManXWindow, WithoutAFileNothingHappensAndAboutAndExitWork) {
  MegaManX* w = open(false);
  const Bytes before = box.readFile(state);
  check(w, 5)->setChecked(true);
  click(w, "Command2");
  click(w, "Command3");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);

  const QStringList about = {
      "This game is pretty cool!  I like how you can charge",
      "your special weapons and everything.  I wanted to do",
      "Mega Man X 3, but it won't work =(.  Maybe not all  ",
      "functions will work.  I did this kinda fast.  Well, ",
      "have fun!",
      "",
      kMadeByLine,
      kUpdatesLine,
  };
  const QString text = this->about(w, kTitle);
  EXPECT_FALSE(text.contains('\n'));  // lines end with a carriage return alone
  EXPECT_EQ(text.split('\r'), about);

  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_FALSE(box.config(kConfig).has_value());
}

}  // namespace
}  // namespace sx::mega_man_x

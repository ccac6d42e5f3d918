// The King of Dragons editor end to end, opened from the main window's Editors menu: a
// savestate built here, edited through the boxes, checked byte by byte on disk.
#include "editors/snes_single/king_of_dragons/king_of_dragons_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/frame/numeric_box.h"
#include "editors/snes_single/king_of_dragons/king_of_dragons_access.h"
#include "tests/support/editor_test.h"

namespace sx::king_of_dragons {
namespace {

const char kConfig[] = "TheKingOfDragonsSaveGameEditor";
const QString kTitle = QStringLiteral("King of Dragons");

// Player 1's lives, level, weapon and shield bytes; player 2's lie 0x100 behind.
constexpr uint32_t kOffsets[] = {0x17FF, 0x17B7, 0x1801, 0x1803};

class KingOfDragonsWindow : public test::EditorTest<TKOD> {
 protected:
  KingOfDragonsWindow()
      : EditorTest({"MenuEditorsSuperNintendoTheKingOfDragons", "TKOD", kConfig, "kod.zst",
                    zsnes::kStateSize}) {}

  void SetUp() override {
    // Values every box can show as they are: lives 5 and 6, level 10 and 20, weapon and shield
    // 3 and 4 (stored one lower).
    for (int p = 0; p < 2; ++p) {
      const uint32_t at = p * kPlayerStride;
      poke(kOffsets[0] + at, {uint8_t(5 + p)});
      poke(kOffsets[1] + at, {uint8_t(9 + 10 * p)});
      poke(kOffsets[2] + at, {uint8_t(2 + p)});
      poke(kOffsets[3] + at, {uint8_t(2 + p)});
    }
  }
};

TEST_F(KingOfDragonsWindow, WindowDesign) {
  TKOD* w = open(false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "The King of Dragons v1.01");
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), QStringList{"&File"});
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->text(), "&Load");
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(w->findChild<QAction*>("MenuFileLimit"), nullptr);
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame1")->title(), "Player 1");
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame2")->title(), "Player 2");
  const char* labels[] = {"Lives", "Level", "Weapon", "Shield"};
  for (int n = 1; n <= 8; ++n) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    EXPECT_EQ(label->text(), labels[(n - 1) % 4]);
    EXPECT_EQ(label->buddy(), test::BoxOf(w, n));
    // Player 1's boxes in the left frame, player 2's in the right, top to bottom.
    EXPECT_EQ(test::BoxOf(w, n)->parentWidget()->objectName(),
              QStringLiteral("Frame%1").arg(n <= 4 ? 1 : 2));
    if (n % 4 != 0) {
      EXPECT_LT(test::BoxOf(w, n)->y(), test::BoxOf(w, n + 1)->y());
    }
  }
  EXPECT_LT(w->findChild<QGroupBox*>("Frame1")->x(), w->findChild<QGroupBox*>("Frame2")->x());
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST_F(KingOfDragonsWindow, LoadShowsLevelWeaponAndShieldOneHigher) {
  poke(0x17B7, {0});
  TKOD* w = open();
  ASSERT_NE(w, nullptr);
  const char* shown[] = {"5", "1", "3", "3", "6", "20", "4", "4"};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(text(w, n), shown[n - 1]) << n;
  // Typing 5 into the level box writes 4.
  type(w, 2, "5");
  click(w, "Command1");
  expectSaved(kTitle);
  EXPECT_EQ(box.readFile(state)[0x17B7], 4);
}

TEST_F(KingOfDragonsWindow, EveryChangeIsHeldToTheMaximum) {
  TKOD* w = open();
  NumericBox* lives = test::BoxOf(w, 1);
  lives->selectAll();
  QTest::keyClick(lives, Qt::Key_Backspace);
  QTest::keyClick(lives, Qt::Key_1);
  QTest::keyClick(lives, Qt::Key_0);
  EXPECT_EQ(lives->text(), "9");
  EXPECT_EQ(lives->cursorPosition(), 1);
  type(w, 3, "12");
  EXPECT_EQ(text(w, 3), "8");
  type(w, 6, "150");
  EXPECT_EQ(text(w, 6), "99");
  // Leading zeros go; decimals round half to even; no lower bound; text that is no number
  // stays for the save to refuse.
  const std::pair<QString, QString> pasted[] = {
      {"07", "7"}, {"2.5", "2"}, {"3.5", "4"}, {"8.6", "8"}, {"-4", "-4"}, {"abc", "abc"},
  };
  for (const auto& [in, out] : pasted) {
    test::BoxOf(w, 4)->setText(in);
    EXPECT_EQ(text(w, 4), out) << in.toStdString();
  }
}

TEST_F(KingOfDragonsWindow, ValuesAboveTheMaximumAreShownAndSavedAsIt) {
  poke(0x1803, {9});    // shield shown 10
  poke(0x17FF, {20});   // lives 20
  poke(0x18B7, {255});  // player 2's level shown 256
  TKOD* w = open();
  EXPECT_EQ(text(w, 4), "8");
  EXPECT_EQ(text(w, 1), "9");
  EXPECT_EQ(text(w, 6), "99");
  const Bytes before = box.readFile(state);
  click(w, "Command1");
  Bytes expected = before;
  expected[0x1803] = 7;
  expected[0x17FF] = 9;
  expected[0x18B7] = 98;
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(KingOfDragonsWindow, EachPlayersBoxesWriteOnlyTheirOwnBytes) {
  TKOD* w = open();
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p + 1);
    const Bytes before = box.readFile(state);
    const int first = 4 * p + 1;
    type(w, first, "1");
    type(w, first + 1, "42");
    type(w, first + 2, "8");
    type(w, first + 3, "1");
    click(w, "Command1");
    Bytes expected = before;
    const uint32_t at = p * kPlayerStride;
    expected[kOffsets[0] + at] = 1;
    expected[kOffsets[1] + at] = 41;
    expected[kOffsets[2] + at] = 7;
    expected[kOffsets[3] + at] = 0;
    EXPECT_EQ(box.readFile(state), expected);
  }
}

TEST_F(KingOfDragonsWindow, CancelDoesNothing) {
  TKOD* w = open();
  type(w, 2, "50");
  const Bytes before = box.readFile(state);
  click(w, "Command2");
  EXPECT_EQ(text(w, 2), "50");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);
}

TEST_F(KingOfDragonsWindow, RefusalsNameThePlayerAndFieldAndWriteNothing) {
  TKOD* w = open();
  const Bytes before = box.readFile(state);
  struct Case {
    int box;
    QString text;
    QString message;
  } cases[] = {
      {2, "0", "Player 1 Level must be a number from 1 to 256."},
      {7, "-2", "Player 2 Weapon must be a number from 1 to 256."},
      {4, "", "Player 1 Shield must be a number from 1 to 256."},
      {4, "0.5", "Player 1 Shield must be a number from 1 to 256."},  // 0.5 is 0
      {5, "-1", "Player 2 Lives must be a number from 0 to 255."},
      {1, "", "Player 1 Lives must be a number from 0 to 255."},
      {8, "x", "Player 2 Shield must be a number from 1 to 256."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QString was = text(w, c.box);
    test::BoxOf(w, c.box)->setText(c.text);
    click(w, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, kTitle);
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    box.dialogs.messages.clear();
    EXPECT_EQ(box.readFile(state), before);
    test::BoxOf(w, c.box)->setText(was);
  }
}

TEST_F(KingOfDragonsWindow, WithoutAFileSaveDoesNothingAndExitEndsTheProgram) {
  TKOD* w = open(false);
  const Bytes before = box.readFile(state);
  click(w, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_EQ(text(w, 6), "20");
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_FALSE(box.config(kConfig).has_value());
}

TEST_F(KingOfDragonsWindow, ClosingRemembersTheFileAndShowsTheMainWindow) {
  TKOD* w = open(false);
  load(w, state);
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::king_of_dragons

// The 7th Saga window end to end: a savestate built here, edited through the controls.
#include "editors/snes_tabbed/seventh_saga/seventh_saga_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "tests/support/editor_test.h"

namespace sx::seventh_saga {
namespace {

constexpr uint32_t kHero = 0x29D5;
constexpr uint32_t kPartner = 0x2A35;

class SeventhSagaWindow : public test::EditorTest<SeventhSaga> {
 protected:
  SeventhSagaWindow()
      : EditorTest({"MenuEditorsSuperNintendo7thSaga", "SeventhSaga", "7thSagaSaveGameEditor",
                    "saga.zst", 0x3000}) {}
};

TEST_F(SeventhSagaWindow, WindowDesign) {
  SeventhSaga* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "7th Saga v1.0");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "General");
  EXPECT_EQ(tabs->tabText(1), "Hero");
  EXPECT_EQ(tabs->tabText(2), "Partner");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "7th Saga");
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->font().pointSize(), 24);
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(test::BoxOf(w, 1)));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(test::BoxOf(w, 11)));
  EXPECT_TRUE(tabs->widget(2)->isAncestorOf(test::BoxOf(w, 12)));
  EXPECT_EQ(caption(w, "Command1"), "Save!");
  EXPECT_EQ(caption(w, "Command2"), "Cancel");
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
}

TEST_F(SeventhSagaWindow, LoadShowsMoneySignedAndWordsUnsigned) {
  poke(0x29EB, {0x40, 0xE2, 0x01, 0x00});  // money 123456
  poke(kHero + 0x13, {0xFF, 0xFF});        // EXP 65535
  poke(kHero + 0x02, {0x00, 0x80});        // HP 32768
  poke(kHero + 0x00, {200});               // level
  poke(kPartner + 0x1A, {0x34, 0x12});     // Guard 0x1234
  poke(kPartner + 0x0D, {250});            // Speed
  SeventhSaga* w = open();
  EXPECT_EQ(text(w, 1), "123456");
  EXPECT_EQ(text(w, 3), "65535");
  EXPECT_EQ(text(w, 4), "32768");
  EXPECT_EQ(text(w, 2), "200");
  EXPECT_EQ(text(w, 19), "4660");
  EXPECT_EQ(text(w, 21), "250");
  poke(0x29EB, {0xFB, 0xFF, 0xFF, 0xFF});
  click(w, "Command2");
  EXPECT_EQ(text(w, 1), "-5");
}

TEST_F(SeventhSagaWindow, OnlyExperienceIsHeldToItsMaximum) {
  SeventhSaga* w = open();
  type(w, 3, "70000");
  EXPECT_EQ(text(w, 3), "65535");
  type(w, 13, "99999");
  EXPECT_EQ(text(w, 13), "65535");
  type(w, 2, "200");
  type(w, 4, "70000");  // HP: no maximum, so Limit lets it by; the save refuses it
  EXPECT_EQ(text(w, 4), "70000");
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "7th Saga");
  EXPECT_EQ(box.dialogs.messages[0].text, "Hero HP must be a whole number from 0 to 65535.");
  EXPECT_EQ(box.readFile(state), expected());
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 1);
  // Put right, everything goes in.
  type(w, 4, "65535");
  box.dialogs.messages.clear();
  click(w, "Command1");
  expectSaved("7th Saga");
  EXPECT_EQ(box.readFile(state), expected({{kHero + 0x00, {200}},
                                           {kHero + 0x13, {0xFF, 0xFF}},
                                           {kHero + 0x02, {0xFF, 0xFF}},
                                           {kPartner + 0x13, {0xFF, 0xFF}}}));
}

TEST_F(SeventhSagaWindow, SaveWritesExactlyTheNamedBytes) {
  SeventhSaga* w = open();
  limit(w);
  click(w, "Command2");
  type(w, 1, "258");    // money, four bytes low first
  type(w, 9, "513");    // hero Guard at +0x1A
  type(w, 10, "7");     // hero Magic
  type(w, 17, "1000");  // partner Max MP
  type(w, 20, "0");     // partner Magic
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0x29EB, {0x02, 0x01, 0x00, 0x00}},
                                           {kHero + 0x1A, {0x01, 0x02}},
                                           {kHero + 0x0C, {7}},
                                           {kPartner + 0x08, {0xE8, 0x03}},
                                           {kPartner + 0x0C, {0}}}));
}

TEST_F(SeventhSagaWindow, RefusalsLeaveTheFileByteForByte) {
  SeventhSaga* w = open();
  limit(w);
  test::ExpectRefusals(
      box, w, "Command1", "Command2", state, "7th Saga",
      {
          {1, "3000000000", "Money must be a whole number from -2147483648 to 2147483647."},
          {12, "300", "Partner Level must be a whole number from 0 to 255."},
          {19, "", "Partner Guard must be a whole number from 0 to 65535."},
      });
}

TEST_F(SeventhSagaWindow, AboutAndClosing) {
  SeventhSaga* w = open();
  const QStringList lines = about(w, "7th Saga Quorvel").split("\r\n");
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "This is a 7th Saga Editor!  It might be able to do");
  EXPECT_EQ(lines[3], "This game is pretty cool, I will probably add more!");
  EXPECT_EQ(lines[4], "");
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::seventh_saga

// The Chrono Trigger window end to end: a savestate built here, edited through the controls.
#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/frame/numeric_box.h"
#include "tests/support/editor_test.h"

namespace sx::chrono_trigger {
namespace {

constexpr size_t kStateSize = 0x10D00;
const char kConfig[] = "ChronoTriggerSaveGameEditor";

class ChronoTrigger : public test::EditorTest<CTrigger> {
 protected:
  ChronoTrigger()
      : EditorTest(
            {"MenuEditorsSuperNintendoChronoTrigger", "CTrigger", kConfig, "ct.zst", kStateSize}) {}
};

TEST_F(ChronoTrigger, WindowDesign) {
  CTrigger* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Chrono Trigger v1.14");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabCaptions(w),
            (QStringList{"General", "Chrono", "Marle", "Lucca", "Ayla", "Frog", "Robo", "Magus"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(tabs->widget(k)->objectName(), QString("Picture1_%1").arg(k));
  }
  // Each box stands on its page: the Ayla page holds Text39 to Text50.
  EXPECT_TRUE(tabs->widget(4)->isAncestorOf(w->box("Text39")));
  EXPECT_TRUE(tabs->widget(4)->isAncestorOf(w->box("Text50")));
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(w->findChild<QPushButton*>("Command3")));
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "All / Max out Items!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command4")->text(), "All Magic!!");
  EXPECT_TRUE(w->findChild<QAction*>("MenuFileLimit")->isChecked());
  EXPECT_EQ(w->findChild<QAction*>("menufilebackup"), nullptr);
  // Page switches keep edits.
  type(w, 20, "77");
  tabs->setCurrentIndex(3);
  tabs->setCurrentIndex(2);
  EXPECT_EQ(text(w, 20), "77");
}

TEST_F(ChronoTrigger, LoadShowsEveryFieldFromItsOffset) {
  poke(0x3866, {0x02, 0x01});         // money 258
  poke(0x10C65, {150});               // points
  poke(0x3213 + 0x12, {45});          // Chrono level
  poke(0x3213 + 0x03, {0x10, 0x02});  // Chrono HP 528
  poke(0x33A3 + 0x12, {33});          // Ayla (record 5) level
  poke(0x3303 + 0x12, {44});          // Robo (record 3) level
  poke(0x33F3 + 0x11, {201});         // Magus magic defense
  CTrigger* w = open();
  EXPECT_EQ(text(w, 1), "258");
  EXPECT_EQ(text(w, 2), "150");
  EXPECT_EQ(text(w, 3), "45");
  EXPECT_EQ(text(w, 4), "528");
  EXPECT_EQ(text(w, 39), "33");
  EXPECT_EQ(text(w, 63), "44");
  EXPECT_EQ(text(w, 86), "201");
}

TEST_F(ChronoTrigger, LimitClampsOnLoadAndSaveWritesTheMaximum) {
  poke(0x3213 + 0x03, {0xFF, 0xFF});
  poke(0x3213 + 0x12, {150});
  CTrigger* w = open();
  EXPECT_EQ(text(w, 4), "999");
  EXPECT_EQ(text(w, 3), "99");
  click(w, "Command1");
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[0x3213 + 0x03], 0xE7);
  EXPECT_EQ(b[0x3213 + 0x04], 0x03);
  EXPECT_EQ(b[0x3213 + 0x12], 99);

  // With Limit cleared before the load, the stored value shows.
  poke(0x3213 + 0x03, {0xFF, 0xFF});
  w->findChild<QAction*>("MenuFileLimit")->trigger();
  click(w, "Command2");
  EXPECT_EQ(text(w, 4), "65535");
}

TEST_F(ChronoTrigger, SaveWritesExactlyTheNamedBytes) {
  CTrigger* w = open();
  // Make every box hold what the file holds under Limit, so only the edits below differ.
  w->findChild<QAction*>("MenuFileLimit")->trigger();
  click(w, "Command2");
  type(w, 1, "258");   // money
  type(w, 2, "200");   // points
  type(w, 15, "12");   // Marle level
  type(w, 52, "300");  // Frog HP (record 4)
  type(w, 74, "9");    // Robo magic defense (record 3)
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Chrono Trigger");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), expected({{0x3866, {0x02, 0x01}},
                                           {0x10C65, {200}},
                                           {0x3263 + 0x12, {12}},
                                           {0x3353 + 0x03, {0x2C, 0x01}},
                                           {0x3303 + 0x11, {9}}}));
}

TEST_F(ChronoTrigger, ArmedFillsAreWrittenOnEverySave) {
  CTrigger* w = open();
  w->findChild<QAction*>("MenuFileLimit")->trigger();
  click(w, "Command2");
  click(w, "Command3");
  click(w, "Command4");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "OK!");
  click(w, "Command1");
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[0x3013], 1);
  EXPECT_EQ(b[0x30DA], 221);
  EXPECT_EQ(b[0x30DB], test::PatternByte(0x30DB));
  EXPECT_EQ(b[0x3204], 99);
  EXPECT_EQ(b[0x344A], 0xFF);
  EXPECT_EQ(b[0x3469], 0x80);
  EXPECT_EQ(b.size(), kStateSize);
  // Still armed: a second save fills again.
  poke(0x3013, {0});
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state)[0x3013], 1);
  // Disarmed: the fill is left alone.
  click(w, "Command3");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "All / Max out Items!");
  poke(0x3013, {0});
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state)[0x3013], 0);
}

TEST_F(ChronoTrigger, SaveWithoutASavestateDoesNothing) {
  CTrigger* w = open(/*remembered=*/false);
  click(w, "Command3");
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected({}));
}

TEST_F(ChronoTrigger, RefusalsLeaveTheFileByteForByte) {
  CTrigger* w = open();
  w->findChild<QAction*>("MenuFileLimit")->trigger();
  click(w, "Command3");  // an armed fill is not written either
  test::ExpectRefusals(box, w, "Command1", "Command2", state, "Chrono Trigger",
                       {
                           {1, "70000", "Money must be a whole number from 0 to 65535."},
                           {2, "300", "Points must be a whole number from 0 to 255."},
                           {86, "", "Magus Magic Defense must be a whole number from 0 to 255."},
                           {75, "1x", "Magus Level must be a whole number from 0 to 255."},
                       });
  // The page of the box at fault comes forward.
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 7);
}

TEST_F(ChronoTrigger, ShortMissingOrVanishedFiles) {
  const std::string shortState = box.makeFile("short.zst", 0x10C65);  // one byte short of Points
  CTrigger* w = open(/*remembered=*/false);
  load(w, shortState);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("short.zst"));
  EXPECT_EQ(w->thisFile(), QString());
  EXPECT_EQ(box.readFile(shortState).size(), 0x10C65u);

  box.dialogs.messages.clear();
  load(w, state);
  EXPECT_TRUE(box.dialogs.messages.empty());
  std::filesystem::remove(state);
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("does not exist"));
  EXPECT_FALSE(std::filesystem::exists(state));
}

TEST_F(ChronoTrigger, AboutAndClosing) {
  CTrigger* w = open();
  w->findChild<QAction*>("MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Chrono Trigger Quorvel");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Information);
  const QStringList lines = box.dialogs.messages[0].text.split("\r\n");
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[0], "This program can only do Zsnes Savestate files so far");
  EXPECT_EQ(lines[6], "Well, this is my second savegame editor that has tabs");
  EXPECT_EQ(lines[12], "");
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::chrono_trigger

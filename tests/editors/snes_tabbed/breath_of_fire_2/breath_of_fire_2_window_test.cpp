// The Breath of Fire II window end to end: a savestate built here, edited through the controls.
#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

#include "tests/support/editor_test.h"

namespace sx::breath_of_fire_2 {
namespace {

constexpr uint32_t kCharacter1 = 0x5DFA;
constexpr uint32_t kCharacter4 = 0x5EBA;

class BreathOfFire2 : public test::EditorTest<BOFII> {
 protected:
  BreathOfFire2()
      : EditorTest({"MenuEditorsSuperNintendoBreathOfFireII", "BOFII",
                    "BreathOfFireIISaveGameEditor", "bof2.zst", 0x6000}) {}
};

TEST_F(BreathOfFire2, WindowDesign) {
  BOFII* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Breath of Fire II v1.01");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(tabs->tabText(k), QString("Character %1").arg(k + 1));
    EXPECT_EQ(tabs->widget(k)->objectName(), QString("Picture1_%1").arg(k));
    EXPECT_TRUE(tabs->widget(k)->isAncestorOf(test::BoxOf(w, 13 * k + 1)));
    EXPECT_TRUE(tabs->widget(k)->isAncestorOf(test::BoxOf(w, 13 * k + 13)));
  }
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(caption(w, "Command1"), "Save!");
  EXPECT_EQ(caption(w, "Command2"), "Cancel");
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->text(), "&Load");
  EXPECT_EQ(test::Item(w, "MenuFileLimit")->text(), "L&imit");
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "A&bout");
}

TEST_F(BreathOfFire2, WordsAtOddOffsetsAreClampedUnderLimit) {
  poke(kCharacter1 + 0x01, {0xFF, 0xFF});  // HP 65535
  poke(kCharacter1 + 0x00, {150});         // level
  poke(kCharacter4 + 0x1F, {0x2C, 0x01});  // Vigor 300
  poke(kCharacter4 + 0x22, {77});          // Luck
  BOFII* w = open();
  EXPECT_EQ(text(w, 2), "999");
  EXPECT_EQ(text(w, 1), "99");
  EXPECT_EQ(text(w, 50), "300");
  EXPECT_EQ(text(w, 52), "77");
  click(w, "Command1");
  expectSaved("Breath of Fire II");
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[kCharacter1 + 0x01], 0xE7);
  EXPECT_EQ(b[kCharacter1 + 0x02], 0x03);
  EXPECT_EQ(b[kCharacter1 + 0x00], 99);

  // With Limit cleared before the load, the stored values show and save as they are.
  poke(kCharacter1 + 0x01, {0xFF, 0xFF});
  poke(kCharacter1 + 0x00, {150});
  limit(w);
  click(w, "Command2");
  EXPECT_EQ(text(w, 2), "65535");
  EXPECT_EQ(text(w, 1), "150");
}

TEST_F(BreathOfFire2, SaveWritesExactlyTheNamedBytes) {
  BOFII* w = open();
  limit(w);
  click(w, "Command2");
  type(w, 1, "42");    // character 1 level
  type(w, 9, "258");   // character 1 offense, low byte first
  type(w, 18, "1");    // character 2 max AP
  type(w, 46, "200");  // character 4 stanima
  type(w, 52, "9");    // character 4 luck
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{kCharacter1 + 0x00, {42}},
                                           {kCharacter1 + 0x1B, {0x02, 0x01}},
                                           {0x5E3A + 0x07, {0x01, 0x00}},
                                           {kCharacter4 + 0x0B, {200}},
                                           {kCharacter4 + 0x22, {9}}}));
}

TEST_F(BreathOfFire2, TypedKeysAreDigitsHeldToTheMaximum) {
  BOFII* w = open();
  type(w, 3, "1a-0.00");
  EXPECT_EQ(text(w, 3), "999");
  limit(w);
  test::ExpectRefusals(
      box, w, "Command1", "Command2", state, "Breath of Fire II",
      {
          {3, "70000", "Character 1 Max HP must be a whole number from 0 to 65535."},
          {6, "256", "Character 1 Strength must be a whole number from 0 to 255."},
          {40, "", "Character 4 Level must be a whole number from 0 to 255."},
      });
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 3);
}

TEST_F(BreathOfFire2, NoFileChosenSaveAndCancelDoNothing) {
  BOFII* w = open(/*remembered=*/false);
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(BreathOfFire2, ClosingWritesTheConfigurationAndEndsTheProgram) {
  BOFII* w = open();
  const std::string other = box.makeFile("other.zst", 0x6000);
  load(w, other);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  w->close();
  settle();
  EXPECT_EQ(box.config("BreathOfFireIISaveGameEditor"), other + "\r\n");
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.mainWindowShown, 0);
  EXPECT_EQ(findWindow("form1"), nullptr);
  EXPECT_EQ(findWindow("BOFII"), nullptr);
}

TEST_F(BreathOfFire2, AboutBox) {
  const QStringList lines = about(open(), "Breath of Fire II Quorvel").split("\r\n");
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "This program can only do Zsnes Savestate files so far");
  EXPECT_EQ(lines[1], "It does: Level, HP, AP, Strength, Stanima, Agility,");
  EXPECT_EQ(lines[2], "Offense, Defense, Vigor, Wisdom, and Luck.");
  EXPECT_EQ(lines[3], "I will add a money editor later.  Maybe Item Editor!");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[10], "");
}

}  // namespace
}  // namespace sx::breath_of_fire_2

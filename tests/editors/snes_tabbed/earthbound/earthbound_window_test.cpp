// The EarthBound window end to end: a savestate built here, edited through the controls of
// each page (element k of every control array on page k).
#include "editors/snes_tabbed/earthbound/earthbound_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "tests/support/editor_test.h"

namespace sx::earthbound {
namespace {

constexpr uint32_t kFirst = 0xA5E6;
constexpr uint32_t kThird = 0xA6A4;

class EarthBoundWindow : public test::EditorTest<EarthBound> {
 protected:
  EarthBoundWindow()
      : EditorTest({"MenuEditorsSuperNintendoEarthBound", "EarthBound", "EarthBoundSaveGameEditor",
                    "earthbound.zst", 0xA800}) {}
  static QString toggle(EarthBound* w) { return caption(w, "Command3"); }
};

TEST_F(EarthBoundWindow, WindowDesign) {
  EarthBound* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "EarthBound v1.0");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->currentIndex(), 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(tabs->tabText(k), QString("Character %1").arg(k + 1));
    EXPECT_EQ(tabs->widget(k)->objectName(), QString("Picture1_%1").arg(k));
    auto* general = w->findChild<QGroupBox*>(QString("Frame1_%1").arg(k));
    auto* stats = w->findChild<QGroupBox*>(QString("Frame2_%1").arg(k));
    ASSERT_NE(general, nullptr);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(general->title(), "General");
    EXPECT_EQ(stats->title(), "Stats");
    EXPECT_TRUE(tabs->widget(k)->isAncestorOf(general));
    for (int n = 1; n <= 6; ++n) {
      EXPECT_TRUE(general->isAncestorOf(w->box(QString("Text%1_%2").arg(n).arg(k)))) << n;
    }
    for (int n = 7; n <= 13; ++n) {
      EXPECT_TRUE(stats->isAncestorOf(w->box(QString("Text%1_%2").arg(n).arg(k)))) << n;
    }
    auto* sprite = w->findChild<QComboBox*>(QString("Combo1_%1").arg(k));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(stats->isAncestorOf(sprite));
    EXPECT_TRUE(sprite->isEditable());
    EXPECT_EQ(sprite->count(), 0);
  }
  // Three buttons below the pages, left to right; no Limit item.
  auto* money = w->findChild<QPushButton*>("Command3");
  auto* save = w->findChild<QPushButton*>("Command1");
  auto* cancel = w->findChild<QPushButton*>("Command2");
  EXPECT_EQ(money->text(), "Max out Money!");
  EXPECT_EQ(save->text(), "Save!");
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_LT(money->x(), save->x());
  EXPECT_LT(save->x(), cancel->x());
  EXPECT_EQ(test::Item(w, "MenuFileLimit"), nullptr);
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->text(), "&Load");
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "A&bout");
}

TEST_F(EarthBoundWindow, ValuesShowInTheirOwnSignedReadings) {
  poke(0xA628, {0xFF, 0xFF});            // character 1 HP, left of the slash
  poke(0xA5EB, {0x2C, 0x01});            // ... right of it
  poke(kFirst + 0x01, {0, 0, 0, 0x80});  // Experience with its top bit set
  poke(kFirst + 0x00, {200});            // Level
  poke(0xA49A, {17});                    // character 1 sprite
  poke(kThird + 0x48, {0x00, 0x80});     // character 3 PP, left
  poke(kThird + 0x1D, {255});            // character 3 IQ
  EarthBound* w = open();
  EXPECT_EQ(text(w, "Text3_0"), "-1");
  EXPECT_EQ(text(w, "Text4_0"), "300");
  EXPECT_EQ(text(w, "Text2_0"), "-2147483648");
  EXPECT_EQ(text(w, "Text1_0"), "200");
  EXPECT_EQ(text(w, "Combo1_0"), "17");
  EXPECT_EQ(text(w, "Text5_2"), "-32768");
  EXPECT_EQ(text(w, "Text13_2"), "255");
}

TEST_F(EarthBoundWindow, SaveWritesEachWidthAtItsPlace) {
  EarthBound* w = open();
  type(w, "Text1_0", "200");
  type(w, "Text2_0", "-1");
  type(w, "Text3_0", "-5");
  type(w, "Text4_0", "999");
  type(w, "Combo1_0", "12");
  type(w, "Text6_2", "32767");
  type(w, "Text12_3", "0");
  type(w, "Combo1_3", "255");
  click(w, "Command1");
  expectSaved("EarthBound Quorvel");
  EXPECT_EQ(box.readFile(state), expected({
                                     {kFirst + 0x00, {200}},
                                     {kFirst + 0x01, {0xFF, 0xFF, 0xFF, 0xFF}},
                                     {kFirst + 0x42, {0xFB, 0xFF}},
                                     {kFirst + 0x05, {0xE7, 0x03}},
                                     {0xA49A, {12}},
                                     {kThird + 0x07, {0xFF, 0x7F}},
                                     {0xA703 + 0x1C, {0}},
                                     {0xA5B7, {255}},
                                 }));
}

TEST_F(EarthBoundWindow, MaxOutMoneyIsWrittenOnEverySaveWhileArmed) {
  EarthBound* w = open();
  click(w, "Command3");
  EXPECT_EQ(toggle(w), "OK!");
  click(w, "Command1");
  expectSaved("EarthBound Quorvel");
  const Bytes money =
      expected({{0xA444, {0x9F, 0x86, 0x01, 0x00}}, {0xA448, {0x7F, 0x96, 0x98, 0x00}}});
  EXPECT_EQ(box.readFile(state), money);
  // Cancel neither writes the money nor disarms the button; the next save writes it again.
  poke(0xA444, {1, 2, 3, 4});
  click(w, "Command2");
  EXPECT_EQ(toggle(w), "OK!");
  EXPECT_EQ(box.readFile(state)[0xA444], 1);
  click(w, "Command1");
  expectSaved("EarthBound Quorvel");
  EXPECT_EQ(box.readFile(state), money);
  // Disarmed: those eight bytes stay as they are.
  click(w, "Command3");
  EXPECT_EQ(toggle(w), "Max out Money!");
  poke(0xA444, {1, 2, 3, 4});
  click(w, "Command1");
  expectSaved("EarthBound Quorvel");
  EXPECT_EQ(box.readFile(state)[0xA444], 1);
}

TEST_F(EarthBoundWindow, TheSaveRefusesWhatAFieldCannotStore) {
  EarthBound* w = open();
  click(w, "Command3");  // an armed toggle is not written either
  test::ExpectRefusals(
      box, w, "Command1", "Command2", state, "EarthBound",
      std::vector<test::NamedRefusal>{
          {"Text3_0", "65535", "Character 1 HP must be a whole number from -32768 to 32767."},
          {"Text1_1", "-1", "Character 2 Level must be a whole number from 0 to 255."},
          {"Text2_2", "2147483648",
           "Character 3 Experience must be a whole number from -2147483648 to 2147483647."},
          {"Combo1_3", "Ness", "Character 4 Sprite must be a whole number from 0 to 255."},
          {"Text13_3", "", "Character 4 IQ must be a whole number from 0 to 255."},
      });
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 3);
}

TEST_F(EarthBoundWindow, WithoutAFileOnlyTheToggleAnswers) {
  EarthBound* w = open(/*remembered=*/false);
  click(w, "Command3");
  EXPECT_EQ(toggle(w), "OK!");
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
  click(w, "Command3");
  EXPECT_EQ(toggle(w), "Max out Money!");
}

TEST_F(EarthBoundWindow, AboutAndClosing) {
  EarthBound* w = open();
  const QString text = about(w, "EarthBound Quorvel");
  // Carriage returns alone, but a full line break after the author's line.
  EXPECT_EQ(text.count("\n"), 1);
  const QStringList lines = QString(text).replace("\r\n", "\r").split('\r');
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "This was a request.  I haven't tested it much, but it");
  EXPECT_EQ(lines[1], "should work.  This editor was made possible because of");
  EXPECT_EQ(lines[3], "like the graphics in this game, so I'm not gonna play it");
  EXPECT_EQ(lines[4], "");
  EXPECT_TRUE(text.contains(lines[5] + "\r\n" + lines[6]));
  EXPECT_FALSE(text.endsWith('\r') || text.endsWith('\n'));
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::earthbound

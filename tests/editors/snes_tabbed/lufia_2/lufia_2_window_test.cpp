// The Lufia II window end to end: savestates built here, edited through the menus, boxes and
// buttons, with the bytes on disk checked.
#include "editors/snes_tabbed/lufia_2/lufia_2_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/support/editor_test.h"

namespace sx::lufia_2 {
namespace {

constexpr size_t kStateSize = 0x1C5D;  // just past the high byte of Lexis's Max MP
constexpr uint32_t kSelan = 0x188C, kGuy = 0x194A, kTia = 0x1AC6, kDekar = 0x1B84, kLexis = 0x1C42;

class Lufia2Window : public test::EditorTest<LufiaII> {
 protected:
  Lufia2Window()
      : EditorTest({"MenuEditorsSuperNintendoLufia2", "LufiaII", "LufiaIISaveGameEditor",
                    "game.zst", kStateSize}) {}
};

TEST_F(Lufia2Window, OpenedFromTheMenuOnTheRememberedSavestate) {
  poke(0x17CE, {45});                 // Maxim Level
  poke(kLexis + 0x19, {0x50, 0x00});  // Lexis Max MP 80
  open();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window, 3), "45");
  EXPECT_EQ(text(window, 37), "80");
  expectClosingReturns(window);
}

TEST_F(Lufia2Window, WindowDesign) {
  open();
  EXPECT_EQ(window->windowTitle(), "Lufia II v1.01");
  EXPECT_EQ(tabCaptions(window),
            (QStringList{"General", "Maxim", "Selan", "Guy", "Artea", "Tia", "Dekar", "Lexis"}));
  EXPECT_EQ(tabs(window)->currentIndex(), 0);
  expectOnPage(window, 1, 3,
               {"Maxim Level", "Maxim HP", "Maxim MP", "Maxim Max HP", "Maxim Max MP"});
  expectOnPage(window, 3, 13, {"Guy Level", "Guy HP", "Guy MP", "Guy Max HP", "Guy Max MP"});
  expectOnPage(window, 7, 33,
               {"Lexis Level", "Lexis HP", "Lexis MP", "Lexis Max HP", "Lexis Max MP"});
  QWidget* general = tabs(window)->widget(0);
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Lufia II");
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->font().pointSize(), 24);
  const struct {
    const char* label;
    const char* caption;
    const char* box;
    const char* button;
  } rows[] = {{"Label2", "Money", "Text1", "Command3"}, {"Label3", "Coins", "Text2", "Command4"}};
  for (const auto& r : rows) {
    EXPECT_EQ(window->findChild<QLabel*>(r.label)->text(), r.caption);
    auto* said = window->findChild<QLineEdit*>(r.box);
    ASSERT_NE(said, nullptr);
    EXPECT_FALSE(said->isEnabled());
    EXPECT_EQ(said->text(), "You can only max out =(");
    EXPECT_TRUE(general->isAncestorOf(said));
    EXPECT_EQ(button(window, r.button)->text(), "Max out!");
    EXPECT_TRUE(general->isAncestorOf(button(window, r.button)));
  }
  EXPECT_EQ(button(window, "Command1")->text(), "Save!");
  EXPECT_EQ(button(window, "Command2")->text(), "Cancel");
  EXPECT_TRUE(item(window, "MenuFileLimit")->isChecked());
  EXPECT_EQ(item(window, "menufilebackup"), nullptr);
}

TEST_F(Lufia2Window, LimitHoldsMpToNinetyNineAndHpToNineHundredNinetyNine) {
  poke(kSelan, {150});                // Selan Level
  poke(kGuy + 0x03, {0xF4, 0x01});    // Guy HP 500
  poke(kGuy + 0x05, {0xF4, 0x01});    // Guy MP 500
  poke(kDekar + 0x19, {0xF4, 0x01});  // Dekar Max MP 500
  poke(kDekar + 0x17, {0xD0, 0x07});  // Dekar Max HP 2000
  poke(kTia + 0x17, {0xFF, 0xFF});    // Tia Max HP -1
  open();
  EXPECT_EQ(text(window, 8), "99");
  EXPECT_EQ(text(window, 14), "500");
  EXPECT_EQ(text(window, 15), "99");
  EXPECT_EQ(text(window, 32), "99");
  EXPECT_EQ(text(window, 31), "999");
  EXPECT_EQ(text(window, 26), "-1");
  click(window, "Command1");
  expectSaved("Lufia II");
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[kSelan], 99);
  EXPECT_EQ(Bytes(b.begin() + kGuy + 3, b.begin() + kGuy + 7), (Bytes{0xF4, 0x01, 0x63, 0x00}));
  EXPECT_EQ(Bytes(b.begin() + kDekar + 0x17, b.begin() + kDekar + 0x1B),
            (Bytes{0xE7, 0x03, 0x63, 0x00}));
  EXPECT_EQ(Bytes(b.begin() + kTia + 0x17, b.begin() + kTia + 0x19), (Bytes{0xFF, 0xFF}));

  // Limit cleared before the load: the stored values show and are written back as they are.
  poke(kSelan, {150});
  item(window, "MenuFileLimit")->trigger();
  click(window, "Command2");
  EXPECT_EQ(text(window, 8), "150");
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state)[kSelan], 150);
}

TEST_F(Lufia2Window, SaveWritesExactlyTheEditedBytes) {
  poke(kTia + 0x17, {0xFF, 0xFF});
  openRaw();
  EXPECT_EQ(text(window, 26), "-1");
  click(window, "Command1");
  expectSaved("Lufia II");
  EXPECT_EQ(box.readFile(state), expected({{kTia + 0x17, {0xFF, 0xFF}}}));
  type(window, 8, "12");      // Selan Level
  type(window, 34, "300");    // Lexis HP
  type(window, 30, "7");      // Dekar MP
  type(window, 26, "32767");  // Tia Max HP
  click(window, "Command1");
  expectSaved("Lufia II");
  EXPECT_EQ(box.readFile(state), expected({{kSelan, {12}},
                                           {kLexis + 0x03, {0x2C, 0x01}},
                                           {kDekar + 0x05, {0x07, 0x00}},
                                           {kTia + 0x17, {0xFF, 0x7F}}}));
}

TEST_F(Lufia2Window, ArmedTogglesMaxOutMoneyAndCoinsOnEverySave) {
  openRaw();
  click(window, "Command3");
  EXPECT_EQ(button(window, "Command3")->text(), "OK!");
  EXPECT_EQ(button(window, "Command4")->text(), "Max out!");
  click(window, "Command1");
  expectSaved("Lufia II");
  EXPECT_EQ(box.readFile(state), expected({{0x169D, {0x7F, 0x96, 0x98}}}));
  // Still armed after the save and after Cancel: the next save writes the bytes again.
  poke(0x169D, {0, 0, 0});
  click(window, "Command2");
  EXPECT_EQ(button(window, "Command3")->text(), "OK!");
  click(window, "Command4");
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state),
            expected({{0x169D, {0x7F, 0x96, 0x98}}, {0x1768, {0x7F, 0x96, 0x98}}}));
  // Disarmed: Money is left as it is.
  click(window, "Command3");
  EXPECT_EQ(button(window, "Command3")->text(), "Max out!");
  poke(0x169D, {1, 2, 3});
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0x169D, {1, 2, 3}}, {0x1768, {0x7F, 0x96, 0x98}}}));
}

TEST_F(Lufia2Window, CancelRestoresTheFile) {
  openRaw();
  type(window, 3, "1");
  type(window, 37, "");
  click(window, "Command2");
  EXPECT_EQ(text(window, 3), QString::number(test::PatternByte(0x17CE)));
  EXPECT_EQ(text(window, 37), QString::number(int16_t(test::PatternByte(kLexis + 0x19) |
                                                      test::PatternByte(kLexis + 0x1A) << 8)));
}

TEST_F(Lufia2Window, RefusedValuesLeaveTheFileAsItWas) {
  openRaw();
  click(window, "Command3");  // an armed toggle is not written either
  test::ExpectRefusals(box, window, "Command1", "Command2", state, "Lufia II",
                       {
                           {3, "256", "Maxim Level must be a whole number from 0 to 255."},
                           {9, "32768", "Selan HP must be a whole number from -32768 to 32767."},
                           {37, "", "Lexis Max MP must be a whole number from -32768 to 32767."},
                       });
  EXPECT_EQ(tabs(window)->currentIndex(), 7);  // the page of the box at fault comes forward
}

TEST_F(Lufia2Window, WithoutASavestateNothingIsWritten) {
  expectNothingWithoutAFile({"Command3", "Command4"});
}

TEST_F(Lufia2Window, About) {
  open();
  expectAbout(window, "Lufia II Quorvel", 10,
              {
                  "This program can only do Zsnes Savestate files so far",
                  "I know how to do checksums now, but I don't want to",
                  "make it an sram editor right now, maybe later.",
                  "",
                  "Well, this is my first savegame editor that has tabs",
              });
}

}  // namespace
}  // namespace sx::lufia_2

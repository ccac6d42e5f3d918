// The Secret of Evermore window end to end: savestates built here, edited through the menus,
// boxes and buttons, with the bytes on disk checked.
#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_window.h"

#include <gtest/gtest.h>

#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_access.h"
#include "tests/support/editor_test.h"

namespace sx::secret_of_evermore {
namespace {

constexpr size_t kStateSize = 0x2F30;  // just past the last spell item
constexpr uint32_t kHuman = 0x1648, kDog = 0x1692;

class SecretOfEvermoreWindow : public test::EditorTest<SOE> {
 protected:
  SecretOfEvermoreWindow()
      : EditorTest(
            {"MenuEditorsSuperNintendoSOE", "SOE", "SecretOfEvermore", "game.zst", kStateSize}) {}
};

TEST_F(SecretOfEvermoreWindow, OpenedFromTheMenuOnTheRememberedSavestate) {
  poke(0x16DC, {0xD2, 0x04});  // Jewel 1234
  poke(kDog + 0x1B, {12});     // Dog Level
  open();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window, 2), "1234");
  EXPECT_EQ(text(window, 8), "12");
  expectClosingReturns(window);
}

TEST_F(SecretOfEvermoreWindow, WindowDesign) {
  open();
  EXPECT_EQ(window->windowTitle(), "Secret of Evermore v1.0");
  EXPECT_EQ(tabCaptions(window), (QStringList{"General", "Human", "Dog"}));
  EXPECT_EQ(tabs(window)->currentIndex(), 0);
  expectOnPage(window, 0, 1, {"Talons", "Jewel", "Gold Money", "Credits"});
  expectOnPage(window, 1, 5, {"Human Max HP", "Human Level"});
  expectOnPage(window, 2, 7, {"Dog Max HP", "Dog Level"});
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Secret of Evermore");
  EXPECT_EQ(button(window, "Command3")->text(), "99 of All Spell Items");
  EXPECT_TRUE(tabs(window)->widget(0)->isAncestorOf(button(window, "Command3")));
  EXPECT_EQ(button(window, "Command1")->text(), "Save!");
  EXPECT_EQ(button(window, "Command2")->text(), "Cancel");
  EXPECT_TRUE(item(window, "MenuFileLimit")->isChecked());
}

TEST_F(SecretOfEvermoreWindow, LimitHoldsMoneyToNineThousandNineHundredNinetyNine) {
  poke(0x16D9, {0x10, 0x27});  // Talons 10000
  poke(0x16E2, {0xFF, 0xFF});  // Credits -1
  poke(kDog + 0x1B, {120});    // Dog Level
  poke(kHuman, {0xE8, 0x03});  // Human Max HP 1000
  open();
  EXPECT_EQ(text(window, 1), "9999");
  EXPECT_EQ(text(window, 4), "-1");
  EXPECT_EQ(text(window, 8), "99");
  EXPECT_EQ(text(window, 5), "999");
  click(window, "Command1");
  expectSaved("Secret of Evermore");
  Bytes b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + 0x16D9, b.begin() + 0x16DB), (Bytes{0x0F, 0x27}));
  EXPECT_EQ(Bytes(b.begin() + 0x16E2, b.begin() + 0x16E4), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(b[kDog + 0x1B], 99);
  EXPECT_EQ(Bytes(b.begin() + kHuman, b.begin() + kHuman + 2), (Bytes{0xE7, 0x03}));

  poke(0x16D9, {0x10, 0x27});
  item(window, "MenuFileLimit")->trigger();
  click(window, "Command2");
  EXPECT_EQ(text(window, 1), "10000");
  click(window, "Command1");
  b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + 0x16D9, b.begin() + 0x16DB), (Bytes{0x10, 0x27}));
}

TEST_F(SecretOfEvermoreWindow, SaveWritesExactlyTheEditedBytes) {
  openRaw();
  click(window, "Command1");
  expectSaved("Secret of Evermore");
  EXPECT_EQ(box.readFile(state), expected());
  type(window, 1, "500");   // Talons
  type(window, 4, "9999");  // Credits: the byte after it stays
  type(window, 5, "999");   // Human Max HP
  type(window, 8, "50");    // Dog Level
  click(window, "Command1");
  expectSaved("Secret of Evermore");
  EXPECT_EQ(box.readFile(state), expected({{0x16D9, {0xF4, 0x01}},
                                           {0x16E2, {0x0F, 0x27}},
                                           {kHuman, {0xE7, 0x03}},
                                           {kDog + 0x1B, {50}}}));
}

TEST_F(SecretOfEvermoreWindow, ArmedToggleFillsTheSpellItemsOnEverySave) {
  openRaw();
  click(window, "Command3");
  EXPECT_EQ(button(window, "Command3")->text(), "OK!");
  click(window, "Command1");
  expectSaved("Secret of Evermore");
  EXPECT_EQ(box.readFile(state), expected({{0x2F12, Bytes(30, 99)}}));
  poke(0x2F12, {0});
  poke(0x2F2F, {0});
  click(window, "Command2");
  EXPECT_EQ(button(window, "Command3")->text(), "OK!");
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0x2F12, Bytes(30, 99)}}));
  click(window, "Command3");
  EXPECT_EQ(button(window, "Command3")->text(), "99 of All Spell Items");
  poke(0x2F20, {5});
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0x2F12, Bytes(30, 99)}, {0x2F20, {5}}}));
}

TEST_F(SecretOfEvermoreWindow, AStateTooShortForTheSpellItemsIsNeitherLoadedNorGrown) {
  // Long enough for every field; the fill of the spell items reaches past its end.
  constexpr uint64_t kNeeded = kSpellItems + kSpellItemCount;
  const std::string shorter = box.makeFile("short.zst", 0x2F20);
  box.writeConfig("SecretOfEvermore", shorter + "\r\n");
  const std::string full = state;
  state = shorter;
  open();
  // Passed over quietly, as every remembered file that cannot be loaded is.
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(text(window, 1), "");
  load(window, shorter);
  test::ExpectTooShort(box, "short.zst", kNeeded);
  // Cut short after the load: the save with the fill armed names the same length.
  load(window, full);
  EXPECT_NE(text(window, 1), "");
  box.writeFile(full, test::PatternWith(0x2F20));
  click(window, "Command3");
  click(window, "Command1");
  test::ExpectTooShort(box, full, kNeeded);
  EXPECT_EQ(box.readFile(shorter), test::PatternWith(0x2F20));
  EXPECT_EQ(box.readFile(full), test::PatternWith(0x2F20));
}

TEST_F(SecretOfEvermoreWindow, RefusedValuesLeaveTheFileAsItWas) {
  openRaw();
  click(window, "Command3");
  test::ExpectRefusals(box, window, "Command1", "Command2", state, "Secret of Evermore",
                       {
                           {2, "40000", "Jewel must be a whole number from -32768 to 32767."},
                           {6, "256", "Human Level must be a whole number from 0 to 255."},
                           {7, "", "Dog Max HP must be a whole number from -32768 to 32767."},
                       });
}

TEST_F(SecretOfEvermoreWindow, WithoutASavestateNothingIsWritten) {
  expectNothingWithoutAFile({"Command3"});
}

TEST_F(SecretOfEvermoreWindow, About) {
  open();
  expectAbout(window, "Secret of Evermore Quorvel", 10,
              {
                  "This program can only do Zsnes Savestate files so far",
                  "It can edit your money and give you 99 of all ingredients.",
                  "It can only edit levels and max HP for now =(  More later!",
                  "",
                  "Well, this is my third savegame editor that has tabs",
              });
}

}  // namespace
}  // namespace sx::secret_of_evermore

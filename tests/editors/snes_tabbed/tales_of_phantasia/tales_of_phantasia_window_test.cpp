// The Tales of Phantasia window end to end: savestates built here, edited through the menus,
// boxes and buttons, with the bytes on disk checked.
#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_window.h"

#include <gtest/gtest.h>

#include "tests/support/editor_test.h"

namespace sx::tales_of_phantasia {
namespace {

constexpr size_t kStateSize = 0x78EC;  // just past Klarth's Level
constexpr uint32_t kGald = 0x20C6, kHero = 0x76DF, kMint = 0x77DF, kKlarth = 0x78DF;

class TalesOfPhantasiaWindow : public test::EditorTest<Tales> {
 protected:
  TalesOfPhantasiaWindow()
      : EditorTest({"MenuEditorsSuperNintendoTalesofPhantasia", "Tales",
                    "TalesofPhantasiaSaveGameEditor", "game.zst", kStateSize}) {}
};

TEST_F(TalesOfPhantasiaWindow, OpenedFromTheMenuOnTheRememberedSavestate) {
  poke(kGald, {0x39, 0x30, 0x00, 0x00});  // 12345
  poke(kMint + 0x0C, {33});               // Mint Level
  open();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window, 1), "12345");
  EXPECT_EQ(text(window, 7), "33");
  expectClosingReturns(window);
}

TEST_F(TalesOfPhantasiaWindow, WindowDesign) {
  open();
  EXPECT_EQ(window->windowTitle(), "Tales of Phantasia v1.0");
  EXPECT_EQ(tabCaptions(window), (QStringList{"General", "Hero", "Mint", "Klarth"}));
  EXPECT_EQ(tabs(window)->currentIndex(), 0);
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Tales of Phantasia");
  expectOnPage(window, 0, 1, {"Gald"});
  const QStringList pages = {"Hero", "Mint", "Klarth"};
  for (int k = 0; k < 3; ++k) {
    const QString& c = pages[k];
    expectOnPage(window, k + 1, 2 + 5 * k,
                 {c + " Level", c + " HP", c + " Max HP", c + " MP", c + " Max MP"});
  }
  EXPECT_EQ(button(window, "Command1")->text(), "Save!");
  EXPECT_EQ(button(window, "Command2")->text(), "Cancel");
  EXPECT_EQ(button(window, "Command3"), nullptr);  // no toggles
  EXPECT_TRUE(item(window, "MenuFileLimit")->isChecked());
}

TEST_F(TalesOfPhantasiaWindow, LimitHoldsTheCharactersButNeverGald) {
  poke(kGald, {0xFF, 0xFF, 0xFF, 0xFF});  // -1
  poke(kHero + 0x0C, {150});              // Hero Level
  poke(kHero + 0x04, {0x10, 0x27});       // Hero HP 10000
  poke(kMint + 0x0A, {0xE8, 0x03});       // Mint MP 1000
  poke(kKlarth + 0x06, {0x00, 0x80});     // Klarth Max MP -32768
  open();
  EXPECT_EQ(text(window, 1), "-1");
  EXPECT_EQ(text(window, 2), "99");
  EXPECT_EQ(text(window, 3), "9999");
  EXPECT_EQ(text(window, 10), "999");
  EXPECT_EQ(text(window, 16), "-32768");
  click(window, "Command1");
  expectSaved("Tales of Phantasia");
  Bytes b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + kGald, b.begin() + kGald + 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(b[kHero + 0x0C], 99);
  EXPECT_EQ(Bytes(b.begin() + kHero + 4, b.begin() + kHero + 6), (Bytes{0x0F, 0x27}));
  EXPECT_EQ(Bytes(b.begin() + kMint + 0x0A, b.begin() + kMint + 0x0C), (Bytes{0xE7, 0x03}));
  EXPECT_EQ(Bytes(b.begin() + kKlarth + 6, b.begin() + kKlarth + 8), (Bytes{0x00, 0x80}));

  // Limit cleared: shown and saved as stored.
  poke(kHero + 0x0C, {150});
  item(window, "MenuFileLimit")->trigger();
  click(window, "Command2");
  EXPECT_EQ(text(window, 2), "150");
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state)[kHero + 0x0C], 150);
  // Limit checked again: Cancel after an edit restores the file's value, held to its maximum.
  item(window, "MenuFileLimit")->trigger();
  type(window, 2, "5");
  click(window, "Command2");
  EXPECT_EQ(text(window, 2), "99");
}

TEST_F(TalesOfPhantasiaWindow, SaveWritesExactlyTheEditedBytes) {
  openRaw();
  click(window, "Command1");
  expectSaved("Tales of Phantasia");
  EXPECT_EQ(box.readFile(state), expected());
  type(window, 1, "1000000");  // Gald
  type(window, 4, "9999");     // Hero Max HP
  type(window, 8, "300");      // Mint HP
  type(window, 15, "12");      // Klarth MP
  type(window, 12, "98");      // Klarth Level
  click(window, "Command1");
  expectSaved("Tales of Phantasia");
  // The bytes between the fields (+2, +3, +8, +9) and everything else stay as they were.
  EXPECT_EQ(box.readFile(state), expected({{kGald, {0x40, 0x42, 0x0F, 0x00}},
                                           {kHero, {0x0F, 0x27}},
                                           {kMint + 0x04, {0x2C, 0x01}},
                                           {kKlarth + 0x0A, {0x0C, 0x00}},
                                           {kKlarth + 0x0C, {98}}}));
}

TEST_F(TalesOfPhantasiaWindow, RefusedValuesLeaveTheFileAsItWas) {
  openRaw();
  test::ExpectRefusals(
      box, window, "Command1", "Command2", state, "Tales of Phantasia",
      {
          {1, "2147483648", "Gald must be a whole number from -2147483648 to 2147483647."},
          {1, "", "Gald must be a whole number from -2147483648 to 2147483647."},
          {2, "256", "Hero Level must be a whole number from 0 to 255."},
          {13, "32768", "Klarth HP must be a whole number from -32768 to 32767."},
      });
}

TEST_F(TalesOfPhantasiaWindow, WithoutASavestateNothingIsWritten) {
  expectNothingWithoutAFile({});
}

TEST_F(TalesOfPhantasiaWindow, About) {
  open();
  expectAbout(window, "Tales of Phantasia Quorvel", 6,
              {
                  "This is for the non-fully translated version of Tales",
                  "Phantasia.  I didn't get very far in this game, cause",
                  "I don't want to until there's a full translation.  This",
                  "editor can't do much right now, I don't want to get too",
                  "too attached to it.  If I make this one fully, it might",
                  "not work with the english translation =(",
              });
}

}  // namespace
}  // namespace sx::tales_of_phantasia

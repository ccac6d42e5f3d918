// The Secret of Mana window end to end: savestates built here, edited through the menus, boxes
// and buttons, with the bytes on disk checked.
#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_window.h"

#include <gtest/gtest.h>

#include "tests/support/editor_test.h"

namespace sx::secret_of_mana {
namespace {

constexpr size_t kStateSize = 0xF1DB;  // just past the sprite's level-8 run
constexpr uint32_t kMoney = 0xD87D, kHero = 0xED94, kGirl = 0xEF94, kSprite = 0xF194;

class SecretOfManaWindow : public test::EditorTest<SOM> {
 protected:
  SecretOfManaWindow()
      : EditorTest({"MenuEditorsSuperNintendoSOM", "SOM", "SecretOfManaSaveGameEditor", "game.zst",
                    kStateSize}) {}
};

TEST_F(SecretOfManaWindow, OpenedFromTheMenuOnTheRememberedSavestate) {
  poke(kMoney, {0x40, 0x42, 0x0F, 0x00});  // 1000000: never clamped
  poke(kGirl + 0x0B, {42});                // Girl Wisdom
  open();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window, 1), "1000000");
  EXPECT_EQ(text(window, 20), "42");
  expectClosingReturns(window);
}

TEST_F(SecretOfManaWindow, WindowDesign) {
  open();
  EXPECT_EQ(window->windowTitle(), "Secret of Mana v1.0");
  EXPECT_EQ(tabCaptions(window), (QStringList{"General", "Hero", "Girl", "Sprite"}));
  EXPECT_EQ(tabs(window)->currentIndex(), 0);
  expectOnPage(window, 0, 1, {"Money"});
  EXPECT_EQ(window->findChild<QLabel*>("Label2")->text(), "Money");
  EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), "Secret of Mana");
  const QStringList fields = {"Level",   "HP",           "MP",           "Strength",
                              "Agility", "Constitution", "Intelligence", "Wisdom",
                              "Attack",  "Defense",      "Magic Defense"};
  const QStringList pages = {"Hero", "Girl", "Sprite"};
  for (int k = 0; k < 3; ++k) {
    QStringList labels;
    for (const QString& f : fields) labels << pages[k] + " " + f;
    expectOnPage(window, k + 1, 2 + 11 * k, labels);
  }
  const char* toggles[][2] = {{"Command3", "Hero - Level 8 Magic and Weapons"},
                              {"Command4", "Girl - Level 8 Magic and Weapons"},
                              {"Command5", "Sprite - Level 8 Magic and Weapons"}};
  for (const auto& [name, caption] : toggles) {
    EXPECT_EQ(button(window, name)->text(), caption);
    EXPECT_TRUE(tabs(window)->widget(0)->isAncestorOf(button(window, name)));
  }
  EXPECT_EQ(button(window, "Command1")->text(), "Save!");
  EXPECT_EQ(button(window, "Command2")->text(), "Cancel");
  EXPECT_TRUE(item(window, "MenuFileLimit")->isChecked());
}

TEST_F(SecretOfManaWindow, LimitHoldsEveryFieldButTheMoney) {
  poke(kMoney, {0x40, 0x42, 0x0F, 0x00});
  poke(kHero, {150});                // Hero Level
  poke(kHero + 0x01, {0xFF, 0xFF});  // Hero HP -1
  poke(kGirl + 0x27, {0xE8, 0x03});  // Girl Magic Defense 1000
  open();
  EXPECT_EQ(text(window, 1), "1000000");
  EXPECT_EQ(text(window, 2), "99");
  EXPECT_EQ(text(window, 3), "-1");
  EXPECT_EQ(text(window, 23), "999");
  click(window, "Command1");
  expectSaved("Secret of Mana");
  Bytes b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + kMoney, b.begin() + kMoney + 4), (Bytes{0x40, 0x42, 0x0F, 0x00}));
  EXPECT_EQ(Bytes(b.begin() + kHero, b.begin() + kHero + 3), (Bytes{99, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(b.begin() + kGirl + 0x27, b.begin() + kGirl + 0x29), (Bytes{0xE7, 0x03}));

  poke(kHero, {150});
  item(window, "MenuFileLimit")->trigger();
  click(window, "Command2");
  EXPECT_EQ(text(window, 2), "150");
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state)[kHero], 150);
}

TEST_F(SecretOfManaWindow, SaveWritesExactlyTheEditedBytes) {
  openRaw();
  click(window, "Command1");
  expectSaved("Secret of Mana");
  EXPECT_EQ(box.readFile(state), expected());
  type(window, 1, "2147483647");  // Money
  type(window, 3, "999");         // Hero HP
  type(window, 23, "500");        // Girl Magic Defense
  type(window, 31, "7");          // Sprite Wisdom
  type(window, 32, "258");        // Sprite Attack
  click(window, "Command1");
  expectSaved("Secret of Mana");
  EXPECT_EQ(box.readFile(state), expected({{kMoney, {0xFF, 0xFF, 0xFF, 0x7F}},
                                           {kHero + 0x01, {0xE7, 0x03}},
                                           {kGirl + 0x27, {0xF4, 0x01}},
                                           {kSprite + 0x0B, {7}},
                                           {kSprite + 0x17, {0x02, 0x01}}}));
}

TEST_F(SecretOfManaWindow, EachArmedToggleFillsItsOwnRun) {
  openRaw();
  click(window, "Command3");
  click(window, "Command1");
  expectSaved("Secret of Mana");
  EXPECT_EQ(box.readFile(state), expected({{0xEDD3, Bytes(4, 0x88)}}));
  click(window, "Command3");  // twice: back to its own caption, and no run is written
  EXPECT_EQ(button(window, "Command3")->text(), "Hero - Level 8 Magic and Weapons");
  click(window, "Command4");
  box.writeFile(state, expected());
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0xEFD3, Bytes(8, 0x88)}}));
  // Still armed after Cancel and a save: the next save writes the run again.
  click(window, "Command2");
  click(window, "Command5");
  EXPECT_EQ(button(window, "Command4")->text(), "OK!");
  box.writeFile(state, expected());
  click(window, "Command1");
  EXPECT_EQ(box.readFile(state), expected({{0xEFD3, Bytes(8, 0x88)}, {0xF1D3, Bytes(8, 0x88)}}));
}

TEST_F(SecretOfManaWindow, RefusedValuesLeaveTheFileAsItWas) {
  openRaw();
  click(window, "Command3");
  test::ExpectRefusals(
      box, window, "Command1", "Command2", state, "Secret of Mana",
      {
          {1, "2147483648", "Money must be a whole number from -2147483648 to 2147483647."},
          {1, "99999999999999999999",
           "Money must be a whole number from -2147483648 to 2147483647."},
          {3, "32768", "Hero HP must be a whole number from -32768 to 32767."},
          {26, "256", "Sprite MP must be a whole number from 0 to 255."},
      });
}

TEST_F(SecretOfManaWindow, WithoutASavestateNothingIsWritten) {
  expectNothingWithoutAFile({"Command3", "Command4", "Command5"});
}

TEST_F(SecretOfManaWindow, About) {
  open();
  expectAbout(window, "Secret of Mana Quorvel", 4,
              {
                  "This is a Secret of Mana Editor.  It might not work",
                  "because I made this editor when I was playing the  ",
                  "game without sound.  I was listening to mp3's at the",
                  "time.  So, if it doesn't work, sorry =(.",
              });
}

}  // namespace
}  // namespace sx::secret_of_mana

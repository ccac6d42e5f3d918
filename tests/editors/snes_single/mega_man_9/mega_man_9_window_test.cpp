// The Rockman & Forte editor end to end, opened from the main window's Editors menu: a
// savestate built here, edited through the controls, checked byte by byte on disk.
#include "editors/snes_single/mega_man_9/mega_man_9_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/frame/numeric_box.h"
#include "editors/snes_single/mega_man_9/mega_man_9_access.h"
#include "tests/support/editor_test.h"

namespace sx::mega_man_9 {
namespace {

const char kConfig[] = "MegaMan9SaveGameEditor";
const QString kTitle = QStringLiteral("Mega Man 9");

// The weapon boxes Check2 to Check12 and their bytes.
const std::pair<const char*, uint32_t> kWeapons[] = {
    {"Check2", 0x17A3},  {"Check3", 0x179B},  {"Check4", 0x1797},  {"Check5", 0x179D},
    {"Check6", 0x17A7},  {"Check7", 0x179F},  {"Check8", 0x1795},  {"Check9", 0x1799},
    {"Check10", 0x17A1}, {"Check11", 0x17A5}, {"Check12", 0x17A9},
};

class MegaMan9Window : public test::EditorTest<MegaMan9> {
 protected:
  MegaMan9Window()
      : EditorTest({"MenuEditorsSuperNintendoMegaMan9", "MegaMan9", kConfig, "mm9.zst",
                    zsnes::kStateSize}) {}
  static QCheckBox* check(MegaMan9* w, const char* name) { return w->findChild<QCheckBox*>(name); }
};

TEST_F(MegaMan9Window, WindowDesign) {
  MegaMan9* w = open(false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Mega Man 9 (Rockman & Fort\u00e9) v1.0"));
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->text(), "&Load");
  EXPECT_EQ(test::Item(w, "MenuFileLoad")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"MenuHelpAbout"});
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");

  EXPECT_EQ(w->findChild<QGroupBox*>("Frame1")->title(), "General");
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame2")->title(), "Weapons");
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Lives");
  EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), "Bolts");
  EXPECT_EQ(button(w, "Command1")->text(), "Refill Strength");
  EXPECT_EQ(button(w, "Command2")->text(), "Save");
  EXPECT_EQ(button(w, "Command3")->text(), "Cancel");
  // The buster is greyed from the start and cannot be changed.
  QCheckBox* buster = check(w, "Check1");
  EXPECT_EQ(buster->text(), "R. Buster");
  EXPECT_EQ(buster->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(buster->isEnabled());
  const char* captions[] = {"Copy Vision",   "W Burner", "Lightning Bolt", "Memory Card",
                            "Beat",          "Ice Wall", "Super Drill",    "Remote Mine",
                            "Thunder Blade", "R Search", "Eddie"};
  for (size_t k = 0; k < std::size(kWeapons); ++k) {
    EXPECT_EQ(check(w, kWeapons[k].first)->text(), captions[k]);
    EXPECT_TRUE(check(w, kWeapons[k].first)->isEnabled());
  }
  // Two columns of six, top to bottom.
  auto x = [&](const char* name) { return check(w, name)->geometry().x(); };
  auto y = [&](const char* name) { return check(w, name)->geometry().y(); };
  EXPECT_EQ(x("Check1"), x("Check6"));
  EXPECT_EQ(x("Check7"), x("Check12"));
  EXPECT_LT(x("Check1"), x("Check7"));
  EXPECT_EQ(y("Check1"), y("Check7"));
  EXPECT_LT(y("Check1"), y("Check2"));
  EXPECT_LT(y("Check11"), y("Check12"));
}

TEST_F(MegaMan9Window, LoadShowsTheFileAndSaveWritesExactlyItsBytes) {
  poke(0x1791, {3});
  poke(0x17AF, {0xFF, 0xFF});
  for (const auto& [name, offset] : kWeapons) poke(offset, {0});
  poke(0x17A3, {0x40});  // Copy Vision held
  poke(0x1797, {0x1C});  // Lightning Bolt held
  MegaMan9* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(test::BoxText(w, 1), "3");
  EXPECT_EQ(test::BoxText(w, 2), "-1");
  for (const auto& [name, offset] : kWeapons) {
    EXPECT_EQ(check(w, name)->isChecked(), offset == 0x17A3 || offset == 0x1797) << name;
  }
  EXPECT_EQ(check(w, "Check1")->checkState(), Qt::PartiallyChecked);

  const Bytes before = box.readFile(state);
  test::TypeInto(w, 1, "9");
  check(w, "Check4")->setChecked(false);  // Lightning Bolt dropped
  check(w, "Check12")->setChecked(true);  // Eddie gained
  click(w, "Command2");
  expectSaved(kTitle);
  Bytes expected = before;
  expected[0x1791] = 9;
  expected[0x1797] = 0x00;
  expected[0x17A9] = 0xFF;
  expected[0x17A3] = 0xFF;  // still checked: written as held
  // The bytes between weapons are never written.
  EXPECT_EQ(box.readFile(state), expected);

  test::TypeInto(w, 2, "1234");
  click(w, "Command2");
  expected[0x17AF] = 0xD2;
  expected[0x17B0] = 0x04;
  EXPECT_EQ(box.readFile(state), expected);
  test::TypeInto(w, 2, "-1");
  click(w, "Command2");
  expected[0x17AF] = expected[0x17B0] = 0xFF;
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(MegaMan9Window, AnUntouchedSaveWritesEveryHeldWeaponAs255) {
  const uint8_t stored[] = {0x40, 0x01, 0x00, 0xFF, 0x80, 0x00, 0x1C, 0x00, 0xFE, 0x00, 0x02};
  for (size_t k = 0; k < std::size(kWeapons); ++k) poke(kWeapons[k].second, {stored[k]});
  MegaMan9* w = open();
  const Bytes before = box.readFile(state);
  click(w, "Command2");
  expectSaved(kTitle);
  Bytes expected = before;
  for (size_t k = 0; k < std::size(kWeapons); ++k) {
    expected[kWeapons[k].second] = stored[k] == 0 ? 0x00 : 0xFF;
  }
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(MegaMan9Window, RefillStrengthWritesOnEverySaveWhileArmed) {
  poke(0x1842, {5});
  MegaMan9* w = open();
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x1842], 5);
  click(w, "Command1");
  EXPECT_EQ(button(w, "Command1")->text(), "OK!");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x1842], 0x1C);
  poke(0x1842, {2});
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x1842], 0x1C);
  // Cancel reads the boxes again and leaves the toggle armed.
  check(w, "Check2")->setChecked(!check(w, "Check2")->isChecked());
  const bool held = box.readFile(state)[0x17A3] != 0;
  click(w, "Command3");
  EXPECT_EQ(check(w, "Check2")->isChecked(), held);
  EXPECT_EQ(button(w, "Command1")->text(), "OK!");
  click(w, "Command1");
  EXPECT_EQ(button(w, "Command1")->text(), "Refill Strength");
  poke(0x1842, {2});
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x1842], 2);
}

TEST_F(MegaMan9Window, RefusalsNameTheFieldAndWriteNothing) {
  MegaMan9* w = open();
  click(w, "Command1");  // an armed refill is not written either
  test::ExpectRefusals(box, w, "Command2", "Command3", state, kTitle,
                       {
                           {1, "", "Lives must be a whole number from 0 to 255."},
                           {1, "256", "Lives must be a whole number from 0 to 255."},
                           {1, "two", "Lives must be a whole number from 0 to 255."},
                           {2, "32768", "Bolts must be a whole number from -32768 to 32767."},
                           {2, "1.5", "Bolts must be a whole number from -32768 to 32767."},
                       });
}

TEST_F(MegaMan9Window, WithoutAFileSaveAndCancelDoNothing) {
  MegaMan9* w = open(false);
  EXPECT_EQ(w->thisFile(), QString());
  const Bytes before = box.readFile(state);
  click(w, "Command2");
  click(w, "Command3");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);
  // File > Load opens the dialog with the savestate filter.
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_EQ(w->thisFile().toStdString(), state);
}

TEST_F(MegaMan9Window, AboutAndExit) {
  MegaMan9* w = open(false);
  const QStringList about = {
      "This game is so hard! If I didn't",
      "make an editor for this game, I never",
      "would of beat it!  I had to keep on  ",
      "refilling my strength.  I might make ",
      "it so that it will work with Zero too.",
      "Later, that is.",
      "",
      kMadeByLine,
      kUpdatesLine,
  };
  const QString text = this->about(w, kTitle);
  EXPECT_FALSE(text.contains('\n'));  // lines end with a carriage return alone
  EXPECT_EQ(text.split('\r'), about);

  // Exit ends the program without writing the configuration file.
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_FALSE(box.config(kConfig).has_value());
}

TEST_F(MegaMan9Window, ClosingRemembersTheFileAndShowsTheMainWindow) {
  expectClosingReturns(open());
}

}  // namespace
}  // namespace sx::mega_man_9

// The Super Mario RPG editor end to end, driven through the menus from the main window: a
// savestate built here, edited through the controls, checked byte by byte on disk.
#include "editors/snes_character/super_mario_rpg/super_mario_rpg_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "common/frame/background.h"
#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::super_mario_rpg {
namespace {

const char kConfig[] = "SMRPGSaveGameEditor";

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

Bytes Word(uint16_t value) {
  return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
}

class SuperMarioRpg : public test::EditorTest<SMRPG> {
 protected:
  SuperMarioRpg()
      : EditorTest({"MenuEditorsSuperNintendoSMRPG", "SMRPG", kConfig, "mario.zst", kStateSize}) {}

  static SMRPGCharacter* openCharacter(SMRPG* w, const Character& c) {
    return openByItem<SMRPGCharacter>(w, c.menuItem, c.windowClass);
  }
  void expectSaved() {
    test::ExpectMessage(box, "Super Mario RPG", "Saved!", dialogs::Icon::Exclamation);
  }
  bool backupExists() const { return std::filesystem::exists(BackupPath(state)); }
};

TEST_F(SuperMarioRpg, FromTheMainWindowToACharacterAndBackWindowByWindow) {
  poke(kCoins, Word(500));
  poke(kFrogCoins, Word(20));
  poke(kCookies, {3});
  SMRPG* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(findWindow("form1"), nullptr);  // the main window unloaded
  EXPECT_EQ(text(w, 1), "500");

  type(w, 1, "123");
  click(w, "Command2");
  expectSaved();

  item(w, "MenuFileLimit")->trigger();  // the record goes back as it was read
  SMRPGCharacter* mario = openCharacter(w, Named("Mario"));
  ASSERT_NE(mario, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(mario->isVisible());
  type(mario, 2, "42");
  click(mario, "Command1");
  expectCheated();
  EXPECT_EQ(
      box.readFile(state),
      expected({{kCoins, Word(123)}, {kFrogCoins, Word(20)}, {kCookies, {3}}, {0x20413, {42}}}));

  mario->close();
  EXPECT_EQ(findWindow("SMRPGmario"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(w, 1), "123");
  EXPECT_EQ(box.mainWindowShown, 0);  // a character window returns to SMRPG only

  expectClosingReturns(w);
}

TEST_F(SuperMarioRpg, MainWindowDesign) {
  SMRPG* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Super Mario RPG v1.02");
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Characters", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"menufilebackup", "MenuFileLimit", "menufileexit"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"&Backup", "L&imit", "E&xit"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("menufilecharacters")),
            (QStringList{"&Mario", "M&allow", "&Geneo", "&Bowser", "&ToadStool"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("menufilecharacters")),
            (QStringList{"menucharactersmario", "MenuCharactersMallow", "MenuCharactersGeneo",
                         "MenuCharactersBowser", "MenuCharactersToadStool"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"menufileAbout"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuHelp")), QStringList{"&About"});
  EXPECT_TRUE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_TRUE(item(w, "menufilebackup")->isCheckable());
  EXPECT_FALSE(item(w, "menufilebackup")->isChecked());

  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Coins"}, {"Label2", "Frog Coins"}, {"Label3", "Cookies Stored (Yoshi's Island)"}};
  for (const auto& [name, caption] : labels) {
    ASSERT_NE(w->findChild<QLabel*>(name), nullptr) << name;
    EXPECT_EQ(w->findChild<QLabel*>(name)->text(), caption);
  }
  EXPECT_EQ(w->findChild<QLabel*>("Label3")->buddy(), w->box("Text4"));
  EXPECT_EQ(w->box("Text3"), nullptr);
  const std::pair<const char*, const char*> buttons[] = {
      {"Command1", "Load"},
      {"Command2", "Save"},
      {"Command3", "All people have all of their magic!"},
      {"Command4", "All people have all magic-RISKY"},
  };
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(w->findChild<QPushButton*>(name)->text(), caption);
  }
  EXPECT_EQ(w->findChild<QPushButton*>("Cancel"), nullptr);
  auto* hidden = w->findChild<QLineEdit*>("OpenThisFile");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());

  auto* background = qobject_cast<Background*>(w->centralWidget());
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->bands().has_value());
  EXPECT_EQ(background->bands()->colors, GradientForm(1, 0, 0, 255, 0, 255, 255).colors);
  EXPECT_EQ(background->bands()->colors[0], (Rgb{0, 254, 255}));  // cyan at the top
}

TEST_F(SuperMarioRpg, LoadReadsTheThreeFieldsAndSaveWritesOnlyTheirFiveBytes) {
  SMRPG* w = open(/*remembered=*/false);
  EXPECT_EQ(text(w, 1), "0");  // nothing remembered: zeros that were never read
  EXPECT_EQ(text(w, 2), "0");
  EXPECT_EQ(text(w, 4), "0");
  poke(kCoins, Word(321));
  poke(kFrogCoins, Word(45));
  poke(kCookies, {7});
  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command1");
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_EQ(w->findChild<QLineEdit*>("OpenThisFile")->text().toStdString(), state);
  EXPECT_EQ(text(w, 1), "321");
  EXPECT_EQ(text(w, 2), "45");
  EXPECT_EQ(text(w, 4), "7");

  type(w, 1, "999");
  type(w, 2, "258");
  type(w, 4, "99");
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state),
            expected({{kCoins, {0xE7, 0x03}}, {kFrogCoins, {0x02, 0x01}}, {kCookies, {99}}}));
  EXPECT_FALSE(backupExists());
}

TEST_F(SuperMarioRpg, NegativeAndLargeValuesUnderLimitAndWithout) {
  poke(kCoins, {0xFF, 0xFF});
  poke(kFrogCoins, Word(1234));
  poke(kCookies, {200});
  SMRPG* w = open();
  EXPECT_EQ(text(w, 1), "-1");  // the clamp has no lower bound
  EXPECT_EQ(text(w, 2), "999");
  EXPECT_EQ(text(w, 4), "99");
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state),
            expected({{kCoins, {0xFF, 0xFF}}, {kFrogCoins, Word(999)}, {kCookies, {99}}}));

  // With Limit cleared before "Load", the file's values show and go back unchanged.
  poke(kFrogCoins, Word(1234));
  poke(kCookies, {200});
  item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command1");
  EXPECT_EQ(text(w, 2), "1234");
  EXPECT_EQ(text(w, 4), "200");
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state),
            expected({{kCoins, {0xFF, 0xFF}}, {kFrogCoins, Word(1234)}, {kCookies, {200}}}));
  // Typed while Limit is off: the word takes either sign's reading.
  type(w, 1, "65535");
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state).at(kCoins), 0xFF);
  // Limit on again holds the box at its next change.
  item(w, "MenuFileLimit")->trigger();
  EXPECT_EQ(text(w, 1), "65535");
  type(w, 1, "1000");
  EXPECT_EQ(text(w, 1), "999");
}

TEST_F(SuperMarioRpg, MagicTogglesExcludeEachOtherAndStayArmed) {
  SMRPG* w = open();
  // With Limit cleared before the file is read, the fields go back as they were.
  item(w, "MenuFileLimit")->trigger();
  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command1");
  auto* all = w->findChild<QPushButton*>("Command3");
  auto* risky = w->findChild<QPushButton*>("Command4");

  // Neither armed: the fields only.
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state), expected());

  click(w, "Command3");
  EXPECT_EQ(all->text(), "OK!");
  click(w, "Command4");
  EXPECT_EQ(all->text(), "All people have all of their magic!");
  EXPECT_EQ(risky->text(), "OK!");
  click(w, "Command2");
  expectSaved();
  Bytes after = expected();
  for (uint32_t start : {0x2044Bu, 0x20473u, 0x2045Fu, 0x20423u, 0x20437u}) {
    for (uint32_t b = 0; b < 4; ++b) after[start + b] = 0xFF;
  }
  EXPECT_EQ(box.readFile(state), after);

  // Clicking the armed one again disarms it.
  click(w, "Command4");
  EXPECT_EQ(risky->text(), "All people have all magic-RISKY");
  box.writeFile(state, expected());
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state), expected());

  // The first table: Mario's byte +16 replaced whole, his +17..+19 left alone.
  poke(0x20423, {0xFF});
  click(w, "Command3");
  click(w, "Command2");
  expectSaved();
  after = expected();
  const std::pair<uint32_t, uint8_t> bytes[] = {
      {0x2044C, 0xF0}, {0x20475, 0xE0}, {0x20476, 0x07}, {0x20461, 0x1F},
      {0x20423, 0x3F}, {0x20437, 0xC0}, {0x20438, 0x0F},
  };
  for (const auto& [offset, value] : bytes) after[offset] = value;
  EXPECT_EQ(box.readFile(state), after);
  // Still armed: the next save writes the table again.
  EXPECT_EQ(all->text(), "OK!");
  poke(0x20423, {0x00});
  click(w, "Command2");
  expectSaved();
  EXPECT_EQ(box.readFile(state), after);
}

TEST_F(SuperMarioRpg, WithoutAFileOnlyLoadAndAboutWork) {
  for (const std::string& path : {std::string(), box.file("gone.zst")}) {
    box.writeConfig(kConfig, path + "\r\n");
    SMRPG* w = open(/*remembered=*/false);
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(text(w, 1), "0");
    click(w, "Command2");
    expectLoadAFileFirst();
    for (const Character& c : kCharacters) {
      EXPECT_EQ(openCharacter(w, c), nullptr) << c.name;
      expectLoadAFileFirst();
      EXPECT_TRUE(w->isVisible());
    }
    item(w, "menufileAbout")->trigger();
    QWidget* about = findWindow("SMRPGabout");
    ASSERT_NE(about, nullptr);
    about->close();
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_EQ(box.config(kConfig), path + "\r\n");
  }
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.zst")));
}

TEST_F(SuperMarioRpg, AShortSavestateIsNotLoaded) {
  const std::string tooShort = box.makeFile("short.zst", kStateSize - 1);  // no cookies
  SMRPG* w = open(/*remembered=*/false);
  box.dialogs.openAnswers.push_back(QString::fromStdString(tooShort));
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.dialogs.messages[0].title, "Super Mario RPG");
  box.dialogs.messages.clear();
  EXPECT_TRUE(w->thisFile().isEmpty());
  EXPECT_EQ(openCharacter(w, Named("Mario")), nullptr);
  expectLoadAFileFirst();
  EXPECT_EQ(box.readFile(tooShort).size(), kStateSize - 1);
}

TEST_F(SuperMarioRpg, ValuesThatDoNotFitAreRefusedAndNothingIsWritten) {
  SMRPG* w = open();
  item(w, "MenuFileLimit")->trigger();  // else the clamp would hold them
  test::ExpectRefusals(box, w, "Command2", nullptr, state, "Super Mario RPG",
                       {
                           {1, "65536", "Coins must be a whole number from -32768 to 65535."},
                           {1, "-32769", "Coins must be a whole number from -32768 to 65535."},
                           {2, "", "Frog Coins must be a whole number from -32768 to 65535."},
                           {2, "1x", "Frog Coins must be a whole number from -32768 to 65535."},
                           {4, "256",
                            "Cookies Stored (Yoshi's Island) must be a whole number from 0 to "
                            "255."},
                       });
  // An armed toggle is not written either.
  click(w, "Command4");
  test::ExpectRefusals(
      box, w, "Command2", nullptr, state, "Super Mario RPG",
      {{4, "-1", "Cookies Stored (Yoshi's Island) must be a whole number from 0 to 255."}});

  SMRPGCharacter* c = openCharacter(w, Named("Bowser"));
  test::ExpectRefusals(box, c, "Command1", nullptr, state, "Super Mario RPG",
                       {
                           {1, "65536",
                            "Bowser Experience must be a whole number from -32768 "
                            "to 65535."},
                           {3, "70000", "Bowser HP must be a whole number from -32768 to 65535."},
                           {4, "", "Bowser Aval HP must be a whole number from -32768 to 65535."},
                           {2, "256", "Bowser Level must be a whole number from 0 to 255."},
                           {6, "300", "Bowser Aval FP must be a whole number from 0 to 255."},
                           {11, "-1", "Bowser Magic Power must be a whole number from 0 to 255."},
                       });
}

// Every character window: its caption and labels, its record read from the right offsets and
// written back to exactly those bytes with the party's FP, and "Cheated!".
TEST_F(SuperMarioRpg, EachCharacterWindowEditsItsOwnRecordAndTheSharedFp) {
  SMRPG* w = open();
  item(w, "MenuFileLimit")->trigger();
  const char* fields[] = {"Experience", "Level",  "HP",      nullptr,         "FP",         nullptr,
                          "Agility",    "Attack", "Defense", "Magic Defense", "Magic Power"};
  const int labelOf[] = {3, 4, 1, 2, 5, 6, 7, 8, 9, 10, 11};
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const uint32_t r = RecordBase(c.record);
    box.writeFile(state, expected());
    poke(r + 0, {150});
    poke(r + 1, Word(300));
    poke(r + 3, Word(0x8001));
    poke(r + 10, Word(40000));
    poke(kFp, {12});
    poke(kAvailableFp, {34});
    const Bytes before = box.readFile(state);

    SMRPGCharacter* cw = openCharacter(w, c);
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->objectName(), c.windowClass);
    EXPECT_EQ(cw->windowTitle(), c.name);
    EXPECT_TRUE(cw->findChildren<QMenu*>().isEmpty());
    for (int n = 1; n <= 11; ++n) {
      auto* label = cw->findChild<QLabel*>(QString("Label%1").arg(labelOf[n - 1]));
      ASSERT_NE(label, nullptr) << n;
      EXPECT_EQ(label->buddy(), cw->box(QString("Text%1").arg(n)));
      QString field = fields[n - 1] ? QString(fields[n - 1])
                                    : QString("%1 %2").arg(c.word, n == 4 ? "HP" : "FP");
      EXPECT_EQ(label->text(), QString("%1 %2").arg(c.name, field));
    }
    EXPECT_EQ(text(cw, 1), "-25536");
    EXPECT_EQ(text(cw, 2), "150");  // Limit is off
    EXPECT_EQ(text(cw, 3), "300");
    EXPECT_EQ(text(cw, 4), "-32767");
    EXPECT_EQ(text(cw, 5), "12");
    EXPECT_EQ(text(cw, 6), "34");
    for (int n = 7; n <= 11; ++n) {
      EXPECT_EQ(text(cw, n), QString::number(test::PatternByte(r + n - 2)));
    }

    // Unchanged, everything goes back as it was.
    click(cw, "Command1");
    expectCheated();
    EXPECT_EQ(box.readFile(state), before);

    const char* typed[] = {"65535", "99", "999", "998", "50", "49", "1", "2", "3", "4", "255"};
    for (int n = 1; n <= 11; ++n) type(cw, n, typed[n - 1]);
    click(cw, "Command1");
    expectCheated();
    Bytes after = before;
    const std::pair<uint32_t, Bytes> bytes[] = {
        {r + 10, {0xFF, 0xFF}},     {r + 0, {99}}, {r + 1, Word(999)},
        {r + 3, Word(998)},         {kFp, {50}},   {kAvailableFp, {49}},
        {r + 5, {1, 2, 3, 4, 255}},
    };
    for (const auto& [offset, value] : bytes) {
      std::copy(value.begin(), value.end(), after.begin() + offset);
    }
    EXPECT_EQ(box.readFile(state), after);
    EXPECT_EQ(text(cw, 4), "998");  // the boxes keep their texts

    cw->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(findWindow(c.windowClass), nullptr);
  }
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST_F(SuperMarioRpg, FpSavedInOneWindowShowsInTheNext) {
  SMRPG* w = open();
  SMRPGCharacter* bowser = openCharacter(w, Named("Bowser"));
  type(bowser, 5, "50");
  click(bowser, "Command1");
  expectCheated();
  bowser->close();
  SMRPGCharacter* geneo = openCharacter(w, Named("Geneo"));
  EXPECT_EQ(text(geneo, 5), "50");
}

TEST_F(SuperMarioRpg, TheMainWindowsLimitHoldsTheCharacterBoxesAtEachChange) {
  const uint32_t r = RecordBase(kMario);
  poke(r + 0, {150});
  poke(r + 10, Word(5000));
  SMRPG* w = open();
  SMRPGCharacter* mario = openCharacter(w, Named("Mario"));
  EXPECT_EQ(text(mario, 2), "99");
  EXPECT_EQ(text(mario, 1), "5000");  // the experience is never held
  type(mario, 1, "65535");
  EXPECT_EQ(text(mario, 1), "65535");
  type(mario, 7, "300");
  EXPECT_EQ(text(mario, 7), "255");
  type(mario, 5, "120");
  EXPECT_EQ(text(mario, 5), "99");
  click(mario, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(state).at(r), 99);
  // Limit cleared before the window opens: 150 shows.
  mario->close();
  item(w, "MenuFileLimit")->trigger();
  poke(r + 0, {150});
  mario = openCharacter(w, Named("Mario"));
  EXPECT_EQ(text(mario, 2), "150");
  type(mario, 7, "300");
  EXPECT_EQ(text(mario, 7), "300");
  // The digit filter.
  type(mario, 3, "1a2-b3.");
  EXPECT_EQ(text(mario, 3), "123");
}

TEST_F(SuperMarioRpg, MaxHpFpWritesAtOnceAndShowsWhatItWrote) {
  const uint32_t r = RecordBase(kMario);
  poke(r + 1, Word(10));
  poke(r + 3, Word(1200));
  SMRPG* w = open();
  SMRPGCharacter* mario = openCharacter(w, Named("Mario"));
  EXPECT_EQ(text(mario, 4), "999");  // under Limit
  type(mario, 2, "5");               // not written by the button
  click(mario, "Command2");
  expectCheated();
  EXPECT_EQ(
      box.readFile(state),
      expected({{r + 1, Word(1200)}, {r + 3, Word(1200)}, {kFp, {99}}, {kAvailableFp, {99}}}));
  EXPECT_EQ(text(mario, 3), "999");
  EXPECT_EQ(text(mario, 5), "99");
  EXPECT_EQ(text(mario, 6), "99");
  EXPECT_EQ(text(mario, 2), "5");
  // A following "Edit It!" writes what the boxes show.
  click(mario, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(state), expected({{r + 0, {5}},
                                           {r + 1, Word(999)},
                                           {r + 3, Word(999)},
                                           {kFp, {99}},
                                           {kAvailableFp, {99}}}));
  mario->close();

  // Mallow's four bytes.
  box.writeFile(state, expected());
  const uint32_t m = RecordBase(kMallow);
  SMRPGCharacter* mallow = openCharacter(w, Named("Mallow"));
  click(mallow, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(state),
            expected({{0x20464, {test::PatternByte(m + 3), test::PatternByte(m + 4)}},
                      {kFp, {99}},
                      {kAvailableFp, {99}}}));
}

TEST_F(SuperMarioRpg, MaxHpFpIsGreyedOutForTheOtherThree) {
  SMRPG* w = open();
  for (const char* name : {"ToadStool", "Bowser", "Geneo"}) {
    SMRPGCharacter* c = openCharacter(w, Named(name));
    auto* refill = c->findChild<QPushButton*>("Command2");
    EXPECT_EQ(refill->text(), "Max HP/FP");
    EXPECT_FALSE(refill->isEnabled()) << name;
    EXPECT_EQ(c->findChild<QPushButton*>("Command1")->text(), "Edit It!");
    click(c, "Command2");
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(box.readFile(state), expected());
    c->close();
  }
  for (const char* name : {"Mario", "Mallow"}) {
    SMRPGCharacter* c = openCharacter(w, Named(name));
    EXPECT_TRUE(c->findChild<QPushButton*>("Command2")->isEnabled()) << name;
    c->close();
  }
}

TEST_F(SuperMarioRpg, BackupIsMadeOnlyWhenAskedAndOnlyByMarioAndMallow) {
  SMRPG* w = open();
  QAction* backup = item(w, "menufilebackup");
  EXPECT_FALSE(backup->isChecked());
  // Unchecked: no window makes a copy.
  SMRPGCharacter* mario = openCharacter(w, Named("Mario"));
  click(mario, "Command1");
  click(mario, "Command2");
  box.dialogs.messages.clear();
  EXPECT_FALSE(backupExists());
  mario->close();

  backup->trigger();  // a click turns the mark on ...
  EXPECT_TRUE(backup->isChecked());
  // ... but the main window's Save never copies.
  click(w, "Command2");
  expectSaved();
  EXPECT_FALSE(backupExists());
  for (const char* name : {"ToadStool", "Bowser", "Geneo"}) {
    SMRPGCharacter* c = openCharacter(w, Named(name));
    click(c, "Command1");
    expectCheated();
    EXPECT_FALSE(backupExists()) << name;
    c->close();
  }

  // Mario's "Edit It!" copies the file as it was first.
  const Bytes before = box.readFile(state);
  mario = openCharacter(w, Named("Mario"));
  type(mario, 2, "7");
  click(mario, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(BackupPath(state)), before);
  mario->close();

  // Mallow's "Max HP/FP" too; two writes leave the copy of the file before the second.
  const Bytes beforeRefill = box.readFile(state);
  SMRPGCharacter* mallow = openCharacter(w, Named("Mallow"));
  click(mallow, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(BackupPath(state)), beforeRefill);
  mallow->close();

  // A second click turns it off again.
  std::filesystem::remove(BackupPath(state));
  backup->trigger();
  EXPECT_FALSE(backup->isChecked());
  mallow = openCharacter(w, Named("Mallow"));
  click(mallow, "Command1");
  expectCheated();
  EXPECT_FALSE(backupExists());
  mallow->close();

  // Reopened, the editor starts with the mark clear.
  backup->trigger();
  w->close();
  w = open(/*remembered=*/false);
  EXPECT_FALSE(item(w, "menufilebackup")->isChecked());
}

TEST_F(SuperMarioRpg, ACharacterWhoseFileCouldNotBeReadWritesNothing) {
  SMRPG* w = open();
  const Bytes shortFile(0x20470, 0x33);  // Mallow's record fits, the FP does not
  box.writeFile(state, shortFile);
  SMRPGCharacter* mallow = openCharacter(w, Named("Mallow"));
  ASSERT_NE(mallow, nullptr);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.dialogs.messages[0].title, "Super Mario RPG");
  box.dialogs.messages.clear();
  EXPECT_TRUE(text(mallow, 2).isEmpty());
  click(mallow, "Command1");
  expectLoadAFileFirst();
  click(mallow, "Command2");
  expectLoadAFileFirst();
  EXPECT_EQ(box.readFile(state), shortFile);
  mallow->close();
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SuperMarioRpg, HiddenEditorKeepsItsBoxesMarksAndCaptions) {
  SMRPG* w = open();
  type(w, 1, "77");  // not saved
  item(w, "MenuFileLimit")->trigger();
  item(w, "menufilebackup")->trigger();
  click(w, "Command3");
  for (const Character& c : kCharacters) {
    SMRPGCharacter* cw = openCharacter(w, c);
    cw->close();
  }
  item(w, "menufileAbout")->trigger();
  findWindow("SMRPGabout")->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(w, 1), "77");
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_TRUE(item(w, "menufilebackup")->isChecked());
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "OK!");
  // Opening windows saved nothing.
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(SuperMarioRpg, CharacterWindowDesign) {
  SMRPG* w = open();
  for (const Character& c : kCharacters) {
    SMRPGCharacter* cw = openCharacter(w, c);
    auto* background = qobject_cast<Background*>(cw->centralWidget());
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->bands().has_value());
    const Gradient& g = c.background;
    EXPECT_EQ(background->bands()->colors,
              GradientForm(1, g.red1, g.red2, g.green1, g.green2, g.blue1, g.blue2).colors)
        << c.name;
    // The experience box stands in the buttons' colour, the others do not.
    EXPECT_EQ(cw->box("Text1")->palette().color(QPalette::Base),
              cw->box("Text1")->palette().color(QPalette::Button));
    EXPECT_NE(cw->box("Text2")->palette().color(QPalette::Base),
              cw->box("Text2")->palette().color(QPalette::Button));
    cw->close();
  }
}

TEST_F(SuperMarioRpg, ExitWritesNoConfigurationAndTheCloseBoxDoes) {
  const std::string other = box.makeFile("other.zst", kStateSize);
  SMRPG* w = open();
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command1");
  item(w, "menufileexit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  test::CloseAllWindows();  // what the ending program does to its windows
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  EXPECT_EQ(box.mainWindowShown, 0);

  w = open(/*remembered=*/false);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command1");
  w->close();
  EXPECT_EQ(box.config(kConfig), other + "\r\n");
}

TEST_F(SuperMarioRpg, AboutWindowReturnsToTheEditor) {
  SMRPG* w = open(/*remembered=*/false);  // no file needed
  item(w, "menufileAbout")->trigger();
  QWidget* about = findWindow("SMRPGabout");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "Note/About");
  EXPECT_TRUE(about->findChild<QLabel*>("Label2")->text().startsWith(
      "This is a SaveGame Editor for Super Mario RPG - ENGLISH version.  It might work"));
  EXPECT_TRUE(about->findChild<QLabel*>("Label2")->text().endsWith(
      "tell me what it did wrong, and I'll try to fix it =\u00fe"));
  EXPECT_EQ(about->findChildren<QLabel*>().size(), 6);
  box.writeConfig(kConfig, "marker\r\n");
  about->close();
  EXPECT_EQ(findWindow("SMRPGabout"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);
  EXPECT_EQ(box.config(kConfig), "marker\r\n");  // the about window writes nothing
}

}  // namespace
}  // namespace sx::super_mario_rpg

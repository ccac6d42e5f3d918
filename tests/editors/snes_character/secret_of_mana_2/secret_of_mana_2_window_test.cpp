// The Secret of Mana II editor end to end, driven through the menus from the main window: a
// savestate and a battery-RAM save built here, edited through the controls, checked byte by byte
// on disk.
#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/frame/background.h"
#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::secret_of_mana_2 {
namespace {

const char kConfig[] = "SOMIISaveGameEditor";
const char kSramConfig[] = "SOMIISaveGameEditor-Sram";

class SecretOfMana2 : public test::EditorTest<SOMII> {
 protected:
  SecretOfMana2()
      : EditorTest({"MenuEditorsSuperNintendoSOM2", "SOMII", kConfig, "som2.zst", kStateSize}) {}

  std::string sram = box.makeFile("som2.srm", 0x2000);

  static SOMIICharacter* openCharacter(SOMII* w, int n) {
    return openByItem<SOMIICharacter>(w, QStringLiteral("MenuFileCharacter%1").arg(n),
                                      QStringLiteral("SOMIICharacter%1").arg(n));
  }
  static SOMIISram* openSram(SOMII* w) {
    return openByItem<SOMIISram>(w, "MenuFileSram", "SOMIISram");
  }
  static void setLimit(SOMII* w, bool on) {
    w->findChild<QAction*>("MenuFileLimit")->setChecked(on);
  }
};

TEST_F(SecretOfMana2, MainWindowDesign) {
  SOMII* w = open(/*remembered=*/false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(findWindow("form1"), nullptr);
  EXPECT_EQ(w->windowTitle(), "Secret of Mana II v1.14");
  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Characters", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"MenuFileSram", "MenuFileLimit", "menufileexit"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"&Sram", "L&imit", "E&xit"}));
  EXPECT_TRUE(w->findChild<QAction*>("MenuFileLimit")->isChecked());
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("menufilecharacters")),
            (QStringList{"MenuFileCharacter1", "MenuFileCharacter2", "MenuFileCharacter3"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("menufilecharacters")),
            (QStringList{"Character &1", "Character &2", "Character &3"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"menufileAbout"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuHelp")), QStringList{"&About"});
  EXPECT_EQ(w->findChild<QAction*>("MenuFileLoad"), nullptr);
  EXPECT_EQ(w->findChild<QAction*>("menufilebackup"), nullptr);

  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Money");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Load");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Save");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "99 of every storage item!");
  auto* hidden = w->findChild<QLineEdit*>("OpenThisFile");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(text(w, 1), "0");  // no file yet

  auto* background = qobject_cast<Background*>(w->centralWidget());
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->bands().has_value());
  EXPECT_EQ(background->bands()->colors, GradientForm(1, 255, 0, 255, 0, 255, 0).colors);
  EXPECT_EQ(background->bands()->colors[0], (Rgb{254, 254, 254}));  // white down to black
}

TEST_F(SecretOfMana2, MoneyLoadsUnsignedAndSavesLowByteFirst) {
  poke(0x3837, {0xFF, 0xFF});
  SOMII* w = open();
  EXPECT_EQ(text(w, 1), "65535");
  EXPECT_EQ(w->findChild<QLineEdit*>("OpenThisFile")->text().toStdString(), state);
  type(w, 1, "5");
  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command1");
  EXPECT_EQ(text(w, 1), "65535");
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(box.dialogs.openFilters[0], "Zsnes Savestates (*.zs*);;All Files (*.*)");

  type(w, 1, "1000");
  click(w, "Command2");
  test::ExpectMessage(box, "Secret of Mana II", "Saved!", dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), expected({{0x3837, {0xE8, 0x03}}}));
}

TEST_F(SecretOfMana2, LimitHoldsTheMoneyWhileChecked) {
  SOMII* w = open();
  type(w, 1, "70000");
  EXPECT_EQ(text(w, 1), "65535");
  type(w, 1, "0a7");
  EXPECT_EQ(text(w, 1), "7");
  setLimit(w, false);
  type(w, 1, "70000");
  EXPECT_EQ(text(w, 1), "70000");
  click(w, "Command2");
  test::ExpectMessage(box, "Secret of Mana II", "Money must be a whole number from 0 to 65535.",
                      dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(SecretOfMana2, StorageFillWritesAtOnceAndLeavesTheMoney) {
  SOMII* w = open();
  type(w, 1, "1234");  // not saved by the fill
  click(w, "Command3");
  test::ExpectMessage(box, "Secret of Mana II", "Edited!", dialogs::Icon::Exclamation);
  Bytes expected = test::PatternWith(kStateSize);
  Patch patch;
  ApplyWrites(MainActions()[0].writes, expected, &patch);
  ASSERT_TRUE(patch.applyTo(&expected));
  const Bytes after = box.readFile(state);
  EXPECT_EQ(after, expected);
  for (uint32_t kept : {0x386Au, 0x3875u, 0x393Bu, 0x394Bu, 0x3A4Bu}) {
    EXPECT_EQ(after[kept], test::PatternByte(kept));
  }
  EXPECT_EQ(after[0x393A], 99);
  EXPECT_EQ(after[0x394C], 99);
  EXPECT_EQ(text(w, 1), "1234");
}

TEST_F(SecretOfMana2, WithoutAFileSaveFillAndCharactersSayLoadAFileFirst) {
  SOMII* w = open(/*remembered=*/false);
  click(w, "Command2");
  expectLoadAFileFirst();
  click(w, "Command3");
  expectLoadAFileFirst();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(openCharacter(w, n), nullptr);
    expectLoadAFileFirst();
    EXPECT_TRUE(w->isVisible());
  }
  // The battery-RAM editor keeps a file of its own.
  SOMIISram* s = openSram(w);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(w->isVisible());
  s->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(SecretOfMana2, ClosingWritesTheConfigurationAndExitDoesNot) {
  const std::string other = box.makeFile("other.zst", kStateSize);
  SOMII* w = open();
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command1");
  w->findChild<QAction*>("menufileexit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  test::CloseAllWindows();
  EXPECT_EQ(box.config(kConfig), state + "\r\n");

  w = open(/*remembered=*/false);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command1");
  w->close();
  EXPECT_EQ(box.config(kConfig), other + "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);
  ASSERT_NE(findWindow("form1"), nullptr);
}

TEST_F(SecretOfMana2, NoteWindowReturnsToTheEditor) {
  SOMII* w = open();
  type(w, 1, "77");
  w->findChild<QAction*>("menufileAbout")->trigger();
  QWidget* note = findWindow("SOMIIabout");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(note->windowTitle(), "Note/About");
  EXPECT_EQ(note->findChild<QLabel*>("Label1")->text(), QString(43, ' ') + "*Note*");
  EXPECT_EQ(note->findChild<QLabel*>("Label2")->text(), SOMIIAbout::NoteText());
  EXPECT_TRUE(SOMIIAbout::NoteText().startsWith("Well.........this about SaveGame Editor #50!!"));
  EXPECT_TRUE(SOMIIAbout::NoteText().endsWith("I'm not very experienced with checksums."));
  EXPECT_EQ(note->findChild<QLabel*>("Label3")->text(), "Made by:");
  auto* background = note->findChild<Background*>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->bands()->colors, ShadeForm(1).colors);  // black down to red
  note->close();
  EXPECT_EQ(findWindow("SOMIIabout"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(w, 1), "77");
  EXPECT_EQ(box.mainWindowShown, 0);
}

// Character windows.

TEST_F(SecretOfMana2, EachCharacterWindowEditsItsOwnRecord) {
  SOMII* w = open();
  setLimit(w, false);
  const char* labels[] = {"Experience", "Level",   "HP",       "Aval HP",      "MP",    "Aval MP",
                          "Strength",   "Agility", "Vitality", "Intelligence", "Spirit"};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const Character& c = kCharacters[n - 1];
    const uint32_t r = c.base;
    box.writeFile(state, expected());
    poke(r + 0x0D, {0x10, 0x27});  // Experience 10000
    poke(r + 0x1F, {0});           // level 1
    poke(r + 0x00, {0x2C, 0x01});  // HP 300
    poke(r + 0x10, {0xFF, 0xFF});  // Aval HP 65535
    poke(r + 0x21, {1, 2, 1});     // Warrior Monk
    const Bytes before = box.readFile(state);

    SOMIICharacter* cw = openCharacter(w, n);
    ASSERT_NE(cw, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cw->windowTitle(), QString("Character %1").arg(n));
    EXPECT_TRUE(cw->findChildren<QMenu*>().isEmpty());
    for (int i = 1; i <= 11; ++i) {
      EXPECT_EQ(cw->findChild<QLabel*>(QString("Label%1").arg(i))->text(), labels[i - 1]);
    }
    EXPECT_EQ(text(cw, 1), "10000");
    EXPECT_EQ(text(cw, 2), "1");
    EXPECT_EQ(text(cw, 3), "300");
    EXPECT_EQ(text(cw, 4), "65535");
    EXPECT_EQ(text(cw, 7), QString::number(test::PatternByte(r + 4)));
    auto* classBox = cw->findChild<QComboBox*>("Combo1");
    EXPECT_EQ(classBox->currentText(), "Warrior Monk");
    EXPECT_EQ(classBox->count(), 47);

    // Unchanged, the record goes back as it was.
    click(cw, "Command1");
    test::ExpectMessage(box, "Secret of Mana II", "Cheated!", dialogs::Icon::Exclamation);
    EXPECT_EQ(box.readFile(state), before);

    const char* typed[] = {"513", "99", "999", "1000", "98", "97", "1", "2", "3", "4", "255"};
    for (int i = 1; i <= 11; ++i) type(cw, i, typed[i - 1]);
    classBox->setCurrentIndex(classBox->findText("Fenrir Knight"));
    click(cw, "Command1");
    test::ExpectMessage(box, "Secret of Mana II", "Cheated!", dialogs::Icon::Exclamation);
    Bytes after = before;
    const std::pair<uint32_t, Bytes> bytes[] = {
        {0x0D, {0x01, 0x02}}, {0x1F, {0x62}},       {0x00, {0xE7, 0x03}},      {0x10, {0xE8, 0x03}},
        {0x02, {0x62, 0x00}}, {0x12, {0x61, 0x00}}, {0x04, {1, 2, 3, 4, 255}}, {0x21, {5, 2, 3}},
    };
    for (const auto& [offset, value] : bytes) {
      std::copy(value.begin(), value.end(), after.begin() + r + offset);
    }
    EXPECT_EQ(box.readFile(state), after);

    cw->close();
    EXPECT_EQ(findWindow(c.windowClass), nullptr);
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST_F(SecretOfMana2, ClassBytesWithoutANameAreKept) {
  const uint32_t r = kCharacters[1].base;
  poke(r + 0x21, {6, 0, 0});
  SOMII* w = open();
  setLimit(w, false);
  SOMIICharacter* cw = openCharacter(w, 2);
  auto* classBox = cw->findChild<QComboBox*>("Combo1");
  EXPECT_EQ(classBox->currentText(), "Class Change!");
  const Bytes before = box.readFile(state);
  auto saveWith = [&](const std::function<void()>& choose) {
    choose();
    click(cw, "Command1");
    test::ExpectMessage(box, "Secret of Mana II", "Cheated!", dialogs::Icon::Exclamation);
    EXPECT_EQ(box.readFile(state), before);
  };
  saveWith([] {});
  saveWith([&] { classBox->setCurrentIndex(7); });  // the empty entry after the first line
  saveWith([&] { classBox->setEditText("fenrir knight"); });
  saveWith([&] { classBox->setEditText("Archmage "); });

  // A name typed exactly is a class.
  classBox->setEditText("Archmage");
  click(cw, "Command1");
  box.dialogs.messages.clear();
  EXPECT_EQ(box.readFile(state), expected({{r + 0x21, {3, 2, 1}}}));
}

TEST_F(SecretOfMana2, CharacterLimitFollowsTheMainWindow) {
  const uint32_t r = kCharacters[0].base;
  poke(r + 0x00, {0xE8, 0x03});  // HP 1000
  SOMII* w = open();
  SOMIICharacter* cw = openCharacter(w, 1);
  EXPECT_EQ(text(cw, 3), "999");  // held at once while Limit is checked
  type(cw, 5, "150");
  EXPECT_EQ(text(cw, 5), "99");
  type(cw, 2, "150");
  EXPECT_EQ(text(cw, 2), "99");
  type(cw, 4, "1500");
  EXPECT_EQ(text(cw, 4), "999");
  click(cw, "Command1");
  box.dialogs.messages.clear();
  Bytes after = box.readFile(state);
  EXPECT_EQ(after[r + 0x00], 0xE7);  // the held 999 is written
  EXPECT_EQ(after[r + 0x01], 0x03);
  EXPECT_EQ(after[r + 0x1F], 98);

  setLimit(w, false);  // the hidden main window's mark, asked at every change
  type(cw, 3, "1500");
  EXPECT_EQ(text(cw, 3), "1500");
  type(cw, 5, "150");
  EXPECT_EQ(text(cw, 5), "150");
}

TEST_F(SecretOfMana2, CharacterRefusesALevelBelowOneAndValuesThatDoNotFit) {
  SOMII* w = open();
  setLimit(w, false);
  SOMIICharacter* cw = openCharacter(w, 3);
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {2, "0", "Level must be a whole number from 1 to 256."},
      {2, "257", "Level must be a whole number from 1 to 256."},
      {2, "", "Level must be a whole number from 1 to 256."},
      {1, "65536", "Experience must be a whole number from 0 to 65535."},
      {7, "256", "Strength must be a whole number from 0 to 255."},
      {11, "1x", "Spirit must be a whole number from 0 to 255."},
  };
  for (const Case& k : cases) {
    const QString good = text(cw, k.box);
    test::BoxOf(cw, k.box)->setText(k.text);
    type(cw, 8, "9");  // a valid change elsewhere is not written either
    click(cw, "Command1");
    test::ExpectMessage(box, "Secret of Mana II", k.message, dialogs::Icon::Exclamation);
    EXPECT_EQ(box.readFile(state), expected()) << k.text;
    test::BoxOf(cw, k.box)->setText(good);
  }
}

TEST_F(SecretOfMana2, ACharacterWindowReadsTheRecordAfresh) {
  SOMII* w = open();
  type(w, 1, "77");  // not saved
  SOMIICharacter* cw = openCharacter(w, 1);
  cw->close();
  EXPECT_EQ(text(w, 1), "77");
  poke(kCharacters[0].base + 0x04, {42});
  cw = openCharacter(w, 1);
  EXPECT_EQ(text(cw, 7), "42");
  EXPECT_EQ(box.readFile(state), expected({{kCharacters[0].base + 4, {42}}}));
}

TEST_F(SecretOfMana2, MaxHpFpCannotBePressed) {
  SOMII* w = open();
  SOMIICharacter* cw = openCharacter(w, 1);
  auto* maxOut = cw->findChild<QPushButton*>("Command2");
  EXPECT_EQ(maxOut->text(), "Max HP/FP");
  EXPECT_FALSE(maxOut->isEnabled());
  EXPECT_EQ(cw->findChild<QPushButton*>("Command1")->text(), "Edit It!");
  click(cw, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
}

// The battery-RAM window.

// The battery-RAM save as built, with the given bytes changed and its checksum made right.
Bytes SramWith(std::initializer_list<std::pair<size_t, Bytes>> changes) {
  Bytes image = test::PatternWith(0x2000, changes);
  uint32_t sum = 0;
  for (size_t i = 0x070; i <= 0x7FC; ++i) sum += image[i];
  image[0x7FE] = static_cast<uint8_t>(sum & 0xFF);
  image[0x7FF] = static_cast<uint8_t>((sum >> 8) & 0xFF);
  return image;
}

TEST_F(SecretOfMana2, SramWindowDesign) {
  SOMII* w = open(/*remembered=*/false);
  SOMIISram* s = openSram(w);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "SOMII - Sram Edit v1.12");
  QStringList top;
  for (QAction* a : s->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Slot"}));
  EXPECT_EQ(test::ItemNames(s->findChild<QMenu*>("MenuFile")), QStringList{"menufileexit"});
  EXPECT_EQ(test::ItemNames(s->findChild<QMenu*>("MenuSlot")),
            (QStringList{"MenuSlotSlot1", "MenuSlotSlot2", "MenuSlotSlot3"}));
  EXPECT_EQ(test::ItemCaptions(s->findChild<QMenu*>("MenuSlot")),
            (QStringList{"Slot&1", "Slot&2", "Slot&3"}));
  QAction* slot1 = s->findChild<QAction*>("MenuSlotSlot1");
  EXPECT_TRUE(slot1->isChecked());
  slot1->trigger();
  EXPECT_TRUE(slot1->isChecked());  // the first block stays the one edited
  EXPECT_FALSE(s->findChild<QAction*>("MenuSlotSlot2")->isEnabled());
  EXPECT_FALSE(s->findChild<QAction*>("MenuSlotSlot3")->isEnabled());
  EXPECT_EQ(s->findChild<QAction*>("MenuFileLimit"), nullptr);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(s->findChild<QLabel*>(QString("Label%1").arg(33 + c))->text(),
              QString("Character %1").arg(c));
  }
  EXPECT_EQ(s->findChild<QLabel*>("Label12")->text(), "Experience");
  EXPECT_EQ(s->findChild<QLabel*>("Label33")->text(), "Spirit");
  EXPECT_EQ(s->findChild<QPushButton*>("Command1")->text(), "Load");
  EXPECT_EQ(s->findChild<QPushButton*>("Command2")->text(), "Save");
  // No file yet: empty boxes and no message.
  for (int n = 1; n <= 33; ++n) EXPECT_TRUE(text(s, n).isEmpty()) << n;
  EXPECT_TRUE(box.dialogs.messages.empty());
  auto* background = qobject_cast<Background*>(s->centralWidget());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->bands()->colors, GradientForm(1, 255, 255, 255, 0, 255, 0).colors);
  click(s, "Command2");
  expectLoadAFileFirst();

  click(s, "Command1");  // cancelled
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(box.dialogs.openFilters[0], "Sram Saves (*.srm);;All Files (*.*)");
}

TEST_F(SecretOfMana2, SramSaveWritesTheFieldsAndThenTheChecksum) {
  SOMII* w = open();
  setLimit(w, false);
  SOMIISram* s = openSram(w);
  box.writeFile(sram, SramWith({}));
  box.poke(sram, 0x172, {0x2C, 0x01});  // character 1's HP, 300
  box.poke(sram, 0x271 + 0x18, {12});   // character 2's level, stored as shown
  const Bytes before = box.readFile(sram);
  box.dialogs.openAnswers.push_back(QString::fromStdString(sram));
  click(s, "Command1");
  EXPECT_EQ(text(s, 3), "300");
  EXPECT_EQ(text(s, 13), "12");
  EXPECT_EQ(text(s, 12), QString::number(test::PatternByte(0x27B) | test::PatternByte(0x27C) << 8));

  type(s, 3, "999");   // character 1's HP
  type(s, 15, "500");  // character 2's Aval HP, at record offset 0x0F
  type(s, 28, "98");   // character 3's Aval MP, at record offset 0x11
  type(s, 24, "99");   // character 3's level
  click(s, "Command2");
  test::ExpectMessage(box, "SOMII - Sram Editor", "Saved!!", dialogs::Icon::Exclamation);

  Bytes expected = before;
  const std::pair<uint32_t, Bytes> fields[] = {{0x172, {0xE7, 0x03}},
                                               {0x271 + 0x0F, {0xF4, 0x01}},
                                               {0x370 + 0x11, {0x62, 0x00}},
                                               {0x370 + 0x18, {99}}};
  for (const auto& [offset, value] : fields) {
    std::copy(value.begin(), value.end(), expected.begin() + offset);
  }
  uint32_t sum = 0;
  for (size_t i = 0x070; i <= 0x7FC; ++i) sum += expected[i];
  expected[0x7FE] = static_cast<uint8_t>(sum % 65536 & 0xFF);
  expected[0x7FF] = static_cast<uint8_t>(sum % 65536 >> 8);
  const Bytes after = box.readFile(sram);
  EXPECT_EQ(after, expected);
  EXPECT_GT(sum, 65535u);  // a real block's sum wraps
  EXPECT_EQ(after[0x7FD], before[0x7FD]);
  EXPECT_EQ(after[0x800], before[0x800]);
  EXPECT_EQ(after[0x801], before[0x801]);
}

TEST_F(SecretOfMana2, SramChecksumOfAnAlmostEmptyBlock) {
  Bytes image(0x800, 0);
  image[0x172] = 0x2C;
  image[0x173] = 0x01;
  box.writeFile(sram, image);
  box.writeConfig(kSramConfig, sram + "\r\n");
  SOMII* w = open(/*remembered=*/false);
  SOMIISram* s = openSram(w);
  EXPECT_EQ(text(s, 3), "300");
  click(s, "Command2");
  box.dialogs.messages.clear();
  image[0x7FE] = 0x2D;
  EXPECT_EQ(box.readFile(sram), image);
}

TEST_F(SecretOfMana2, SramLimitFollowsTheMainWindow) {
  box.writeConfig(kSramConfig, sram + "\r\n");
  SOMII* w = open(/*remembered=*/false);
  SOMIISram* s = openSram(w);
  type(s, 2, "150");
  EXPECT_EQ(text(s, 2), "99");
  type(s, 14, "1500");
  EXPECT_EQ(text(s, 14), "999");
  setLimit(w, false);
  type(s, 2, "150");
  EXPECT_EQ(text(s, 2), "150");
  type(s, 1, "65536");
  click(s, "Command2");
  test::ExpectMessage(box, "SOMII - Sram Editor",
                      "Character 1 Experience must be a whole number from 0 to 65535.",
                      dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(sram), test::PatternWith(0x2000));
}

TEST_F(SecretOfMana2, SramKeepsItsOwnFileAndReturnsToTheMainWindow) {
  SOMII* w = open();
  SOMIISram* s = openSram(w);
  EXPECT_TRUE(text(s, 1).isEmpty());
  box.dialogs.openAnswers.push_back(QString::fromStdString(sram));
  click(s, "Command1");
  EXPECT_EQ(s->thisFile().toStdString(), sram);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_FALSE(box.config(kSramConfig).has_value());  // written only on closing
  s->close();
  EXPECT_EQ(box.config(kSramConfig), sram + "\r\n");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);

  // Opened again, it loads the remembered save at once.
  box.poke(sram, 0x172, {0x05, 0x00});
  s = openSram(w);
  EXPECT_EQ(text(s, 3), "5");
  // File > Exit ends the program without writing the configuration file.
  box.writeConfig(kSramConfig, "marker\r\n");
  s->findChild<QAction*>("menufileexit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  test::CloseAllWindows();
  EXPECT_EQ(box.config(kSramConfig), "marker\r\n");
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(SecretOfMana2, AnSramImageShorterThanTheBlockIsRefused) {
  const std::string shortImage = box.makeFile("short.srm", 0x7FF);
  SOMII* w = open(/*remembered=*/false);
  SOMIISram* s = openSram(w);
  box.dialogs.openAnswers.push_back(QString::fromStdString(shortImage));
  click(s, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "SOMII - Sram Editor");
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  box.dialogs.messages.clear();
  EXPECT_TRUE(text(s, 1).isEmpty());
  click(s, "Command2");
  expectLoadAFileFirst();

  // A save that shrank after it was loaded is not written either.
  box.dialogs.openAnswers.push_back(QString::fromStdString(sram));
  click(s, "Command1");
  box.writeFile(sram, Bytes(0x7FF, 0x11));
  click(s, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.readFile(sram), Bytes(0x7FF, 0x11));
  EXPECT_EQ(box.readFile(shortImage), test::PatternWith(0x7FF));
}

}  // namespace
}  // namespace sx::secret_of_mana_2

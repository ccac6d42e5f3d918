// The Final Fantasy V editor end to end, driven through the menus from the main window: a
// savestate built here, written by the buttons and the character windows, checked byte by byte
// on disk together with its ".bak" copy.
#include "editors/snes_character/final_fantasy_5/final_fantasy_5_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>

#include "common/frame/background.h"
#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::final_fantasy_5 {
namespace {

const char kConfig[] = "FFVSaveGameEditor";

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

class FinalFantasy5 : public test::EditorTest<FFV> {
 protected:
  FinalFantasy5()
      : EditorTest({"MenuEditorsSuperNintendoFF5", "FFV", kConfig, "ff5.zst", kStateSize}) {}

  std::string backup = BackupPath(state);

  static FFVCharacter* openCharacter(FFV* w, const Character& c) {
    return openByItem<FFVCharacter>(w, c.menuItem, c.windowClass);
  }
  static QString path(FFV* w) { return w->findChild<QLineEdit*>("Text1")->text(); }

  void expectOnly(const QString& title, const QString& text) {
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, title);
    EXPECT_EQ(box.dialogs.messages[0].text, text);
    box.dialogs.messages.clear();
  }
};

TEST_F(FinalFantasy5, FromTheMainWindowToACharacterAndBackWindowByWindow) {
  FFV* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(findWindow("form1"), nullptr);
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_EQ(w->thisFile().toStdString(), state);

  FFVCharacter* hero = openCharacter(w, Named("Hero"));
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(hero->isVisible());
  hero->close();
  EXPECT_EQ(findWindow("FFVhero"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_EQ(box.mainWindowShown, 0);

  w->close();
  EXPECT_EQ(findWindow("FFV"), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  EXPECT_EQ(box.readFile(state), expected());  // opening and closing writes nothing
  EXPECT_FALSE(std::filesystem::exists(backup));
}

TEST_F(FinalFantasy5, MainWindowDesign) {
  FFV* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Final Fantasy V v1.0");
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Characters", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"menufilebackup", "MenuFileLimit", "menufileexit"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"&Back Up", "L&imit", "E&xit"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("menucharacters")),
            (QStringList{"menucharactershero", "menucharacterslenna", "menufilegalufcara",
                         "menucharactersfaris"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("menucharacters")),
            (QStringList{"&Hero", "&Lenna", "&Galuf/Cara", "&Faris"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"menufileabout"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuHelp")), QStringList{"A&bout/Note"});
  for (const char* mark : {"menufilebackup", "MenuFileLimit"}) {
    EXPECT_TRUE(test::Item(w, mark)->isCheckable()) << mark;
    EXPECT_TRUE(test::Item(w, mark)->isChecked()) << mark;
  }

  // The path box, then "Load", then the five buttons from top to bottom.
  auto* grid = qobject_cast<QGridLayout*>(w->centralWidget()->layout());
  ASSERT_NE(grid, nullptr);
  auto at = [grid](int row, int column) { return grid->itemAtPosition(row, column)->widget(); };
  auto* pathBox = qobject_cast<QLineEdit*>(at(0, 0));
  ASSERT_NE(pathBox, nullptr);
  EXPECT_EQ(pathBox->objectName(), "Text1");
  EXPECT_FALSE(pathBox->isEnabled());
  EXPECT_TRUE(pathBox->isVisible());
  const std::pair<const char*, const char*> buttons[] = {
      {"Command6", "Load"},
      {"Command2", "Max Out Money"},
      {"Command1", "All Abilities-Hero"},
      {"Command3", "All Abilities-Lenna"},
      {"Command4", "All Abilities-Galuf/Cara"},
      {"Command5", "All Abilities-Faris"},
  };
  for (int i = 0; i < 6; ++i) {
    auto* b = qobject_cast<QPushButton*>(at(i, i == 0 ? 1 : 0));
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->objectName(), buttons[i].first);
    EXPECT_EQ(b->text(), buttons[i].second);
  }
  EXPECT_EQ(w->findChildren<QLineEdit*>().size(), 1);  // no boxes of values

  auto* background = qobject_cast<Background*>(w->centralWidget());
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->bands().has_value());
  EXPECT_EQ(background->bands()->colors, ShadeForm(4).colors);
  EXPECT_EQ(background->bands()->colors[255], (Rgb{0, 255, 255}));
}

TEST_F(FinalFantasy5, NoteWindowReturnsToTheEditor) {
  FFV* w = open(/*remembered=*/false);  // no file is needed
  w->findChild<QAction*>("menufileabout")->trigger();
  auto* note = qobject_cast<FFVAbout*>(findWindow("FFVabout"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->windowTitle(), "Note/About");
  EXPECT_EQ(note->findChild<QLabel*>("Label1")->text(), QString(43, ' ') + "*Note*");
  const QString text = note->findChild<QLabel*>("Label2")->text();
  EXPECT_TRUE(
      text.startsWith("This Savegame Editor works best if the character formations are: "
                      "Hero, Lenna, Galuf/Cara, Faris.  Later on,"));
  EXPECT_TRUE(text.endsWith("REMEMBER to have the \\ at the end."));
  EXPECT_EQ(text.count('\\'), 1);
  EXPECT_EQ(note->findChild<QLabel*>("Label3")->text(), "Made by:");
  auto* background = note->findChild<Background*>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->bands()->colors, ShadeForm(1).colors);  // black down to red
  note->close();
  EXPECT_EQ(findWindow("FFVabout"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);
  EXPECT_TRUE(box.dialogs.messages.empty());
}

// Each button writes its bytes and nothing else, says "Cheated!", and first copies the file as
// it was to its ".bak".
TEST_F(FinalFantasy5, EachButtonWritesExactlyItsBytesAfterABackupCopy) {
  const Bytes abilities = {0xFF, 0xFF, 0xFF, 0xFB, 0xE9, 0xE0, 0xFC, 0xFC, 0xFC,
                           0xFC, 0xF8, 0xE0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80};
  const std::pair<const char*, std::pair<size_t, Bytes>> cases[] = {
      {"Command2", {0x155A, {0x7F, 0x96, 0x98}}}, {"Command1", {0x150A, abilities}},
      {"Command3", {0x151E, abilities}},          {"Command4", {0x1532, abilities}},
      {"Command5", {0x1546, abilities}},
  };
  FFV* w = open();
  for (const auto& [button, change] : cases) {
    SCOPED_TRACE(button);
    box.writeFile(state, expected());
    std::filesystem::remove(backup);
    const QString caption = w->findChild<QPushButton*>(button)->text();
    for (int press = 0; press < 2; ++press) {  // a second press gives the same file
      click(w, button);
      expectCheated();
      EXPECT_EQ(box.readFile(state), expected({change}));
    }
    EXPECT_EQ(w->findChild<QPushButton*>(button)->text(), caption);
  }
}

TEST_F(FinalFantasy5, TheBackupHoldsTheFileAsItWasBeforeEachWriteUntilBackUpIsCleared) {
  FFV* w = open();
  click(w, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(backup), expected());
  const Bytes afterMoney = expected({{0x155A, {0x7F, 0x96, 0x98}}});
  click(w, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(backup), afterMoney);  // copied before the second press

  QAction* backUp = test::Item(w, "menufilebackup");
  backUp->trigger();
  EXPECT_FALSE(backUp->isChecked());
  backUp->trigger();  // a click only ever clears it
  EXPECT_FALSE(backUp->isChecked());
  click(w, "Command5");
  expectCheated();
  EXPECT_NE(box.readFile(state), afterMoney);
  EXPECT_EQ(box.readFile(backup), afterMoney);

  // The character windows follow the cleared mark.
  FFVCharacter* faris = openCharacter(w, Named("Faris"));
  const Bytes beforeEdit = box.readFile(state);
  type(faris, 11, "77");
  click(faris, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(state)[0x1509], 77);
  EXPECT_EQ(box.readFile(backup), afterMoney);
  click(faris, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(backup), afterMoney);
  faris->close();
  EXPECT_FALSE(backUp->isChecked());

  // Loaded afresh, the window has its mark again.
  w->close();
  w = open(/*remembered=*/false);
  EXPECT_TRUE(test::Item(w, "menufilebackup")->isChecked());
  const Bytes now = box.readFile(state);
  click(w, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(backup), now);
  EXPECT_NE(beforeEdit, now);
}

TEST_F(FinalFantasy5, WithoutAFileNothingIsWrittenUntilOneIsLoaded) {
  FFV* w = open(/*remembered=*/false);
  EXPECT_TRUE(path(w).isEmpty());
  for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
    click(w, button);
    expectLoadAFileFirst();
  }
  for (const Character& c : kCharacters) {
    EXPECT_EQ(openCharacter(w, c), nullptr) << c.name;
    expectLoadAFileFirst();
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_EQ(box.readFile(state), expected());
  EXPECT_FALSE(std::filesystem::exists(backup));

  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command6");
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(box.dialogs.openFilters[0], "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_EQ(box.readFile(state), expected());  // choosing a file reads nothing into the window
  click(w, "Command2");
  expectCheated();
  EXPECT_EQ(box.readFile(state), expected({{0x155A, {0x7F, 0x96, 0x98}}}));
  EXPECT_NE(openCharacter(w, Named("Lenna")), nullptr);
}

TEST_F(FinalFantasy5, ARememberedFileThatIsGoneIsQuietAndACancelledDialogChangesNothing) {
  const std::string gone = box.file("gone.zst");
  box.writeConfig(kConfig, gone + "\r\n");
  FFV* w = open(/*remembered=*/false);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_TRUE(path(w).isEmpty());
  click(w, "Command2");
  expectLoadAFileFirst();
  EXPECT_EQ(openCharacter(w, Named("Cara")), nullptr);
  expectLoadAFileFirst();
  w->close();
  EXPECT_EQ(box.config(kConfig), gone + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_FALSE(std::filesystem::exists(BackupPath(gone)));

  w = open();
  click(w, "Command6");  // cancelled
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(FinalFantasy5, ABackupCopyThatCannotBeMadeStopsTheWrite) {
  std::filesystem::create_directory(backup);  // nothing can be copied over a folder
  FFV* w = open();
  const QString message = QString("The backup copy \"%1\" could not be made, so nothing was saved.")
                              .arg(QString::fromStdString(backup));
  click(w, "Command2");
  expectOnly("Final Fantasy V", message);
  FFVCharacter* lenna = openCharacter(w, Named("Lenna"));
  type(lenna, 1, "50");
  click(lenna, "Command1");
  expectOnly("Final Fantasy V", message);
  click(lenna, "Command2");
  expectOnly("Final Fantasy V", message);
  EXPECT_EQ(box.readFile(state), expected());
  EXPECT_EQ(text(lenna, 1), "50");  // the boxes keep what they show
}

// The file must hold every byte the window and its character windows write: the furthest is
// Faris's HP(In Battle).
constexpr uint64_t kNeeded = BattleHp(3) + 2;

TEST_F(FinalFantasy5, AFileTooShortForTheCharacterWindowsIsNotLoaded) {
  const std::string tiny = box.makeFile("tiny.zst", 100);
  FFV* w = open();
  box.dialogs.openAnswers.push_back(QString::fromStdString(tiny));
  click(w, "Command6");
  test::ExpectTooShort(box, "tiny.zst", kNeeded);
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  FFVCharacter* faris = openCharacter(w, Named("Faris"));
  ASSERT_NE(faris, nullptr);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(text(faris, 1).isEmpty());
  EXPECT_EQ(box.readFile(tiny), test::PatternWith(100));
}

TEST_F(FinalFantasy5, ButtonsRefuseAFileThatNoLongerHoldsTheirBytes) {
  FFV* w = open();
  const Bytes shortFile(0x155C, 0x33);  // the abilities fit, the money does not
  box.writeFile(state, shortFile);
  click(w, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  test::ExpectTooShort(box, state, kNeeded);
  EXPECT_EQ(box.readFile(state), shortFile);
  EXPECT_FALSE(std::filesystem::exists(backup));  // refused before any copy
  // Nor do the abilities, which would fit: the file is shorter than the window loads.
  click(w, "Command5");
  test::ExpectTooShort(box, state, kNeeded);
  EXPECT_EQ(box.readFile(state), shortFile);
  // The whole file back, they write.
  box.writeFile(state, expected());
  click(w, "Command5");
  expectCheated();
}

// Every character window: its caption, labels and background, its values read from the right
// offsets and written back to exactly those bytes, "Cheated!" after "Edit It!".
TEST_F(FinalFantasy5, EachCharacterWindowEditsItsOwnRecord) {
  FFV* w = open();
  test::Item(w, "MenuFileLimit")->setChecked(false);  // shows the bytes as they are
  const char* names[] = {"Level",    "HP",           "Available HP",  "HP(In Battle)",
                         "MP",       "Available MP", "Strength",      "Agility",
                         "Vitality", "Magic Power",  "Ability Points"};
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const uint32_t r = RecordBase(c.record);
    const uint32_t battle = BattleHp(c.record);
    const uint32_t ap = kAbilityPoints + static_cast<uint32_t>(c.record);
    box.writeFile(state, expected());
    poke(r, {42});
    poke(r + 0x04, {0xFF, 0xFF});
    poke(r + 0x06, {0x0F, 0x27});
    poke(battle, {0x00, 0x80});
    poke(r + 0x08, {0x2C, 0x01});
    poke(r + 0x0A, {0xE7, 0x03});
    poke(r + 0x22, {0, 255, 7, 0});
    poke(ap, {200});
    const Bytes before = box.readFile(state);

    FFVCharacter* cw = openCharacter(w, c);
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->objectName(), c.windowClass);
    EXPECT_EQ(cw->windowTitle(), c.caption);
    EXPECT_TRUE(cw->findChildren<QMenu*>().isEmpty());
    auto* background = qobject_cast<Background*>(cw->centralWidget());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->bands()->colors, ShadeForm(c.shade).colors);

    // Top to bottom: each label beside the box of its field.
    auto* grid = cw->centralWidget()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    const int level = c.levelFourth ? 4 : 1;
    const int boxes[] = {
        level, level == 4 ? 1 : 2, level == 4 ? 2 : 3, level == 4 ? 3 : 4, 5, 6, 7, 8, 9, 10, 11};
    int row = 0;
    for (int i = 0; i < grid->rowCount() && row < 11; ++i) {
      QLayoutItem* left = grid->itemAtPosition(i, 0);
      if (!left) continue;
      auto* label = qobject_cast<QLabel*>(left->widget());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QString("%1 %2").arg(c.name, names[row]));
      EXPECT_EQ(grid->itemAtPosition(i, 1)->widget(), test::BoxOf(cw, boxes[row]));
      EXPECT_EQ(label->buddy(), test::BoxOf(cw, boxes[row]));
      ++row;
    }
    EXPECT_EQ(row, 11);
    EXPECT_EQ(cw->findChild<QPushButton*>("Command2")->text(), "Max HP/MP");
    EXPECT_EQ(cw->findChild<QPushButton*>("Command1")->text(), "Edit It!");

    const char* shown[] = {"42", "-1",  "9999", "-32768", "300", "999",
                           "5",  "260", "12",   "10",     "200"};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(text(cw, boxes[i]), shown[i]) << names[i];

    // Unchanged, every value goes back as it was.
    click(cw, "Command1");
    expectCheated();
    EXPECT_EQ(box.readFile(state), before);
    EXPECT_EQ(box.readFile(backup), before);

    const char* typed[] = {"99", "1234", "4321", "32767", "0", "65", "255", "6", "100", "265", "1"};
    for (int i = 0; i < 11; ++i) type(cw, boxes[i], typed[i]);
    click(cw, "Command1");
    expectCheated();
    Bytes after = before;
    const std::pair<uint32_t, Bytes> written[] = {
        {r, {99}},
        {r + 0x04, {0xD2, 0x04}},
        {r + 0x06, {0xE1, 0x10}},
        {battle, {0xFF, 0x7F}},
        {r + 0x08, {0, 0}},
        {r + 0x0A, {65, 0}},
        {r + 0x22, {250, 1, 95, 255}},
        {ap, {1}},
    };
    for (const auto& [offset, bytes] : written) {
      std::copy(bytes.begin(), bytes.end(), after.begin() + offset);
    }
    EXPECT_EQ(box.readFile(state), after);
    EXPECT_EQ(box.readFile(backup), before);
    cw->close();
    EXPECT_TRUE(w->isVisible());

    // Opened again, it shows what was written, the statistics again above their bytes.
    cw = openCharacter(w, c);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(text(cw, boxes[i]), typed[i]) << names[i];
    cw->close();
  }
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST_F(FinalFantasy5, LimitHoldsTheBoxesToTheirMaximaAsFFVSays) {
  const Character& cara = Named("Cara");
  const uint32_t r = RecordBase(cara.record);
  poke(r, {150});
  poke(r + 0x08, {0xE8, 0x03});  // MP 1000
  poke(r + 0x22, {255});         // Strength shows 260
  poke(r + 0x25, {250});         // Magic Power shows 260
  FFV* w = open();
  FFVCharacter* cw = openCharacter(w, cara);
  EXPECT_EQ(text(cw, 1), "99");
  EXPECT_EQ(text(cw, 5), "999");
  EXPECT_EQ(text(cw, 7), "255");
  EXPECT_EQ(text(cw, 10), "255");
  type(cw, 2, "12345");
  EXPECT_EQ(text(cw, 2), "9999");
  click(cw, "Command1");
  expectCheated();
  const Bytes now = box.readFile(state);
  EXPECT_EQ(now[r], 99);
  EXPECT_EQ(now[r + 0x08], 0xE7);
  EXPECT_EQ(now[r + 0x09], 0x03);
  EXPECT_EQ(now[r + 0x22], 250);
  EXPECT_EQ(now[r + 0x25], 245);
  EXPECT_EQ(now[r + 0x04], 0x0F);
  EXPECT_EQ(now[r + 0x05], 0x27);
  cw->close();

  // Cleared in FFV before the window opens: the file's values show as they are.
  poke(r, {150});
  test::Item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(test::Item(w, "MenuFileLimit")->isChecked());
  cw = openCharacter(w, cara);
  EXPECT_EQ(text(cw, 1), "150");
  type(cw, 1, "200");
  EXPECT_EQ(text(cw, 1), "200");
  type(cw, 11, "1a2-3.");  // the digit filter holds either way
  EXPECT_EQ(text(cw, 11), "123");
  click(cw, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(state)[r], 200);
  cw->close();
  EXPECT_FALSE(test::Item(w, "MenuFileLimit")->isChecked());  // the window left it as it was
}

TEST_F(FinalFantasy5, ValuesBelowOrAboveWhatAFieldHoldsAreRefusedAndNothingIsWritten) {
  FFV* w = open();
  test::Item(w, "MenuFileLimit")->trigger();  // cleared, so large numbers stay as typed
  FFVCharacter* hero = openCharacter(w, Named("Hero"));
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {7, "4", "Hero Strength must be a whole number from 5 to 260."},
      {8, "0", "Hero Agility must be a whole number from 5 to 260."},
      {9, "261", "Hero Vitality must be a whole number from 5 to 260."},
      {10, "9", "Hero Magic Power must be a whole number from 10 to 265."},
      {10, "266", "Hero Magic Power must be a whole number from 10 to 265."},
      {4, "256", "Hero Level must be a whole number from 0 to 255."},
      {1, "40000", "Hero HP must be a whole number from -32768 to 32767."},
      {11, "", "Hero Ability Points must be a whole number from 0 to 255."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    const QString good = text(hero, k.box);
    type(hero, k.box, k.text);
    type(hero, k.box == 5 ? 6 : 5, "1");  // a valid change elsewhere is not written either
    click(hero, "Command1");
    expectOnly("Final Fantasy V", k.message);
    EXPECT_EQ(box.readFile(state), expected());
    EXPECT_FALSE(std::filesystem::exists(backup));
    type(hero, k.box, good);
  }
}

TEST_F(FinalFantasy5, MaxHpMpTakesTheAvailableHpInTheFileNotTheTypedOne) {
  const Character& lenna = Named("Lenna");
  const uint32_t r = RecordBase(lenna.record);
  poke(r + 0x04, {0x10, 0x00});
  poke(r + 0x06, {0xD0, 0x07});  // 2000
  FFV* w = open();
  FFVCharacter* cw = openCharacter(w, lenna);
  type(cw, 3, "500");  // Available HP, not saved
  type(cw, 7, "100");  // Strength, not saved
  click(cw, "Command2");
  expectCheated();
  Bytes afterMax = box.readFile(state);
  Bytes written = expected();
  const std::pair<uint32_t, Bytes> changes[] = {
      {r + 0x04, {0xD0, 0x07}}, {r + 0x06, {0xD0, 0x07}}, {BattleHp(lenna.record), {0xD0, 0x07}},
      {r + 0x08, {0xE7, 0x03}}, {r + 0x0A, {0xE7, 0x03}},
  };
  for (const auto& [offset, bytes] : changes) {
    std::copy(bytes.begin(), bytes.end(), written.begin() + offset);
  }
  EXPECT_EQ(afterMax, written);
  EXPECT_EQ(text(cw, 2), "2000");
  EXPECT_EQ(text(cw, 4), "2000");
  EXPECT_EQ(text(cw, 5), "999");
  EXPECT_EQ(text(cw, 6), "999");
  EXPECT_EQ(text(cw, 3), "500");  // the typed values stay on show
  EXPECT_EQ(text(cw, 7), "100");

  // "Edit It!" then writes them, and the backup holds the file as "Max HP/MP" left it.
  click(cw, "Command1");
  expectCheated();
  EXPECT_EQ(box.readFile(backup), afterMax);
  const Bytes now = box.readFile(state);
  EXPECT_EQ(now[r + 0x06], 0xF4);
  EXPECT_EQ(now[r + 0x07], 0x01);
  EXPECT_EQ(now[r + 0x22], 95);
  EXPECT_EQ(now[r + 0x04], 0xD0);  // HP as "Max HP/MP" wrote it
}

TEST_F(FinalFantasy5, ExitWritesNoConfigurationAndMarksStartCheckedOnEachLoad) {
  const std::string other = box.makeFile("other.zst", kStateSize);
  FFV* w = open();
  test::Item(w, "MenuFileLimit")->trigger();
  test::Item(w, "menufilebackup")->trigger();
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command6");
  EXPECT_EQ(path(w).toStdString(), other);
  w->findChild<QAction*>("menufileexit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  test::CloseAllWindows();
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  EXPECT_EQ(box.mainWindowShown, 0);

  w = open(/*remembered=*/false);
  EXPECT_EQ(path(w).toStdString(), state);
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_TRUE(test::Item(w, "menufilebackup")->isChecked());
}

}  // namespace
}  // namespace sx::final_fantasy_5

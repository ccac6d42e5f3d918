// The Pokémon Gold window end to end: a savestate built here, edited through the controls.
#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_access.h"
#include "tests/support/editor_test.h"

namespace sx::pokemon_gold {
namespace {

constexpr size_t kStateSize = 0x9E40;  // a little past the Pokédex block
const QString kGame = QStringLiteral("Pok\u00e9mon Gold");
const QString kToggle = QStringLiteral("Pok\u00e9Dex Completed!");

class PokemonGoldWindow : public test::EditorTest<PokemonGold> {
 protected:
  PokemonGoldWindow()
      : EditorTest({"MenuEditorsGameBoyPokemonGold", "PokemonGold", "Pok\u00e9monGold", "gold.st0",
                    kStateSize}) {}
  static QComboBox* species(PokemonGold* w) { return w->findChild<QComboBox*>("Combo1"); }
  // The species and its second place, which a save always makes equal.
  Bytes speciesBytes() const {
    const Bytes b = box.readFile(state);
    return {b[0x9352], b[0x9354]};
  }
};

TEST_F(PokemonGoldWindow, WindowDesign) {
  PokemonGold* w = open(/*remembered=*/false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Pok\u00e9mon Gold Editor v1.01"));
  EXPECT_EQ(w->centralWidget()->size(), Twips(0, 0, 3735, 3330).size());
  auto* encounter = w->findChild<QGroupBox*>("Frame1");
  auto* general = w->findChild<QGroupBox*>("Frame2");
  ASSERT_NE(encounter, nullptr);
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(encounter->title(), "During Random Encounters");
  EXPECT_EQ(encounter->geometry(), Twips(120, 120, 3495, 1095));
  EXPECT_EQ(general->title(), "General");
  EXPECT_EQ(general->geometry(), Twips(120, 1320, 3495, 1455));
  const struct {
    const char* name;
    QString caption;
    QGroupBox* frame;
  } labels[] = {{"Label1", QStringLiteral("Pok\u00e9mon Fighting"), encounter},
                {"Label2", "Level", encounter},
                {"Label3", "Money", general},
                {"Label4", "Time", general}};
  for (const auto& l : labels) {
    auto* label = w->findChild<QLabel*>(l.name);
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), l.caption);
    EXPECT_EQ(label->parentWidget(), l.frame) << l.name;
  }
  EXPECT_EQ(species(w)->parentWidget(), encounter);
  // Wide enough for the longest species name.
  EXPECT_EQ(species(w)->geometry(), Twips(1800, 240, 1470, 315));
  EXPECT_EQ(w->box("Text1")->parentWidget(), encounter);
  EXPECT_EQ(w->box("Text2")->parentWidget(), general);
  // A box is as wide as its field's widest value needs.
  EXPECT_EQ(w->box("Text2")->pos(), Twips(1080, 240, 0, 0).topLeft());
  EXPECT_EQ(w->box("Text2")->height(), Twips(0, 0, 0, 285).height());
  EXPECT_EQ(w->findChild<QLabel*>("Label3")->geometry(), Twips(360, 360, 720, 240));
  EXPECT_FALSE(w->windowIcon().isNull());
  // The three boxes beside "Time" show their own texts and take no part.
  const std::pair<const char*, QString> time[] = {
      {"Text3", "Next"}, {"Text4", "Version"}, {"Text5", "Ok?"}};
  for (const auto& [name, shown] : time) {
    auto* b = w->findChild<QLineEdit*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->text(), shown);
    EXPECT_FALSE(b->isEnabled());
  }
  EXPECT_EQ(caption(w, "Command1"), kToggle);
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->parentWidget(), general);
  EXPECT_EQ(caption(w, "Command2"), "Save!");
  EXPECT_EQ(caption(w, "Command3"), "Cancel");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->geometry(), Twips(1440, 2880, 975, 375));
  // Everything starts empty.
  EXPECT_EQ(species(w)->currentText(), "");
  EXPECT_EQ(text(w, 1), "");
  EXPECT_EQ(text(w, 2), "");
  // No Limit item; About is "&About".
  EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::MenuItems(w, "MenuHelp"), (QStringList{"MenuHelpAbout"}));
  EXPECT_EQ(test::Item(w, "MenuFileExit")->text(), "E&xit");
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "&About");

  EXPECT_EQ(test::TabStops(w),
            (QStringList{"Combo1", "Text1", "Text2", "Command1", "Command2", "Command3"}));
}

TEST_F(PokemonGoldWindow, TheSpeciesListIsSortedWithoutRegardToCase) {
  PokemonGold* w = open(/*remembered=*/false);
  QComboBox* list = species(w);
  EXPECT_TRUE(list->isEditable());
  ASSERT_EQ(list->count(), 251);
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  QStringList expectedNames;
  for (const std::string& name : SpeciesTable()) expectedNames << QString::fromStdString(name);
  std::sort(expectedNames.begin(), expectedNames.end(),
            [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
  EXPECT_EQ(entries, expectedNames);
  EXPECT_EQ(entries.front(), "Abra");
  EXPECT_EQ(entries.back(), "Zubat");
  EXPECT_FALSE(entries.contains("NOT in Battle"));
}

TEST_F(PokemonGoldWindow, LoadShowsEachValueInItsReading) {
  struct Case {
    uint8_t species;
    QString name;
    Bytes money;
    QString moneyShown;
    uint8_t level;
  } cases[] = {
      {0x19, "Pikachu", {0x10, 0x27}, "10000", 0xFF},
      {0x00, "NOT in Battle", {0xFF, 0xFF}, "-1", 0},
      {0xFC, "NOT in Battle", {0x00, 0x80}, "-32768", 42},
      {0xFB, "Serebi", {0xFF, 0x7F}, "32767", 100},
  };
  for (const Case& c : cases) {
    poke(0x9352, {c.species});
    poke(0x9361, {c.level});
    box.poke(state, 0x97DA, c.money);
    PokemonGold* w = open();
    EXPECT_EQ(species(w)->currentText(), c.name);
    EXPECT_EQ(text(w, 1), QString::number(c.level));
    EXPECT_EQ(text(w, 2), c.moneyShown);
    EXPECT_EQ(species(w)->count(), 251);
    w->close();
  }
}

TEST_F(PokemonGoldWindow, AnUneditedSaveWritesBackWhatWasReadAtBothSpeciesPlaces) {
  // A number without a species (0xFC), none at all, and a species; the second place held
  // something else before.
  for (uint8_t code : {0xFC, 0x00, 0x19}) {
    poke(0x9352, {code});
    poke(0x9354, {0x77});
    poke(0x97DA, {0xFF, 0xFF});
    PokemonGold* w = open();
    click(w, "Command2");
    expectSaved(kGame);
    EXPECT_EQ(box.readFile(state),
              expected({{0x9352, {code}}, {0x9354, {code}}, {0x97DA, {0xFF, 0xFF}}}))
        << int(code);
    w->close();
  }
}

TEST_F(PokemonGoldWindow, TheSpeciesIsWrittenByItsExactName) {
  poke(0x9352, {0xFC});
  PokemonGold* w = open();
  // Picked from the list.
  species(w)->setCurrentIndex(species(w)->findText("Hagane-Ru"));
  click(w, "Command2");
  EXPECT_EQ(speciesBytes(), (Bytes{0xD0, 0xD0}));
  const std::pair<QString, uint8_t> typed[] = {
      {"Pikachu", 25}, {"pikachu", 0}, {"Porygon 2", 233},   {"Porygon2", 0},
      {"Serebi", 251}, {"Serebi ", 0}, {"NOT in Battle", 0}, {"", 0},
  };
  for (const auto& [name, code] : typed) {
    type(w, "Combo1", name);
    EXPECT_EQ(species(w)->currentText(), name);
    click(w, "Command2");
    EXPECT_EQ(speciesBytes(), (Bytes{code, code})) << name.toStdString();
  }
  // While the box shows what the load put there, that number is written back.
  poke(0x9352, {0xFC});
  click(w, "Command3");
  type(w, "Combo1", "Pikachu");
  type(w, "Combo1", "NOT in Battle");
  click(w, "Command2");
  EXPECT_EQ(speciesBytes(), (Bytes{0xFC, 0xFC}));
}

TEST_F(PokemonGoldWindow, LevelAndMoneyAreWrittenAsTyped) {
  PokemonGold* w = open();
  const Bytes speciesBefore = {expected()[0x9352], expected()[0x9352]};
  type(w, 1, "255");
  type(w, 2, "-1");
  click(w, "Command2");
  expectSaved(kGame);
  EXPECT_EQ(box.readFile(state),
            expected({{0x9354, {expected()[0x9352]}}, {0x9361, {0xFF}}, {0x97DA, {0xFF, 0xFF}}}));
  const std::tuple<QString, QString, uint8_t, Bytes> cases[] = {
      {"0", "10000", 0, {0x10, 0x27}},
      {"12.5", "-32768", 12, {0x00, 0x80}},
      {"13.5", "2.5", 14, {0x02, 0x00}},
      {"007", "32767", 7, {0xFF, 0x7F}},
  };
  for (const auto& [level, money, levelByte, moneyBytes] : cases) {
    type(w, 1, level);
    type(w, 2, money);
    click(w, "Command2");
    const Bytes b = box.readFile(state);
    EXPECT_EQ(b[0x9361], levelByte) << level.toStdString();
    EXPECT_EQ((Bytes{b[0x97DA], b[0x97DB]}), moneyBytes) << money.toStdString();
    EXPECT_EQ(speciesBytes(), speciesBefore);
  }
}

TEST_F(PokemonGoldWindow, TheToggleFillsThePokedexOnEverySaveWhileArmed) {
  PokemonGold* w = open();
  click(w, "Command1");
  EXPECT_EQ(caption(w, "Command1"), "OK!");
  click(w, "Command2");
  expectSaved(kGame);
  Bytes filled = expected({{0x9354, {expected()[0x9352]}}});
  for (uint32_t o = 0x9DEB; o <= 0x9E2A; ++o) filled[o] = 0xFF;
  EXPECT_EQ(box.readFile(state), filled);
  // Cancel and load neither disarm it nor read the block; the next save fills again.
  poke(0x9DEB, {0x00});
  poke(0x9E2A, {0x00});
  click(w, "Command3");
  EXPECT_EQ(caption(w, "Command1"), "OK!");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state), filled);
  // Clicked back: the block stays as it is.
  click(w, "Command1");
  EXPECT_EQ(caption(w, "Command1"), kToggle);
  poke(0x9DEB, {0x00});
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x9DEB], 0x00);
}

TEST_F(PokemonGoldWindow, TheSaveRefusesWhatAFieldCannotStore) {
  PokemonGold* w = open();
  click(w, "Command1");  // an armed fill is not written either
  test::ExpectRefusals(box, w, "Command2", "Command3", state, kGame,
                       {
                           {1, "256", "Level must be a number from 0 to 255."},
                           {1, "", "Level must be a number from 0 to 255."},
                           {1, "-1", "Level must be a number from 0 to 255."},
                           {1, "ten", "Level must be a number from 0 to 255."},
                           {2, "32768", "Money must be a number from -32768 to 32767."},
                           {2, "-32769", "Money must be a number from -32768 to 32767."},
                           {2, "", "Money must be a number from -32768 to 32767."},
                       });
}

TEST_F(PokemonGoldWindow, AFileTooShortForTheArmedFillIsNeitherLoadedNorWritten) {
  // Long enough for the three values, one byte short of the Pokédex block the toggle fills.
  const std::string shortState = box.makeFile("short.st0", kSaveEnd - 1);
  const Bytes before = box.readFile(shortState);
  PokemonGold* w = open();
  load(w, shortState);
  test::ExpectTooShort(box, "short.st0", kSaveEnd);
  EXPECT_EQ(w->thisFile().toStdString(), state);
  // Cut short after the load: the armed save and the plain one name the same length.
  box.writeFile(state, before);
  click(w, "Command1");
  type(w, 1, "5");
  click(w, "Command2");
  test::ExpectTooShort(box, state, kSaveEnd);
  click(w, "Command1");
  click(w, "Command2");
  test::ExpectTooShort(box, state, kSaveEnd);
  EXPECT_EQ(box.readFile(state), before);
  EXPECT_EQ(box.readFile(shortState), before);
}

TEST_F(PokemonGoldWindow, WithoutAFileSaveAndCancelDoNothing) {
  PokemonGold* w = open(/*remembered=*/false);
  click(w, "Command1");
  click(w, "Command2");
  click(w, "Command3");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
  EXPECT_EQ(species(w)->count(), 251);
  // File > Load: the open dialog offers Rew savestates, and the file chosen is read.
  poke(0x9361, {33});
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Rew Savestates (*.st*);;All Files (*.*)");
  EXPECT_EQ(text(w, 1), "33");
  // A cancelled dialog changes nothing.
  test::Item(w, "MenuFileLoad")->trigger();
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_EQ(text(w, 1), "33");
}

TEST_F(PokemonGoldWindow, ExitClosesTheWindowAndTheProgramGoesOn) {
  PokemonGold* w = open(/*remembered=*/false);
  load(w, state);
  click(w, "Command1");
  test::Item(w, "MenuFileExit")->trigger();
  settle();
  EXPECT_EQ(box.exitCalls, 0);
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(findWindow("PokemonGold"), nullptr);
  EXPECT_EQ(box.config("Pok\u00e9monGold"), state + "\r\n");
  // Opened again: the last file, a list filled once, the toggle as it starts.
  w = static_cast<PokemonGold*>(
      test::OpenFromMenu(box, &ShowMainWindow, "MenuEditorsGameBoyPokemonGold", "PokemonGold"));
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_EQ(species(w)->count(), 251);
  EXPECT_EQ(caption(w, "Command1"), kToggle);
}

TEST_F(PokemonGoldWindow, AboutAndClosing) {
  PokemonGold* w = open();
  const QStringList lines = about(w, QStringLiteral("Pok\u00e9mon Gold Quorvel")).split("\r\n");
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0],
            QStringLiteral("This is the first Pok\u00e9mon Gold Editor ever made!  I will"));
  EXPECT_EQ(lines[2], "out!  Well, right now, all you can have is Random Enounter");
  EXPECT_EQ(lines[5], "comes out, cause I'll actually play this game when it does!");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], kMadeByLine);
  EXPECT_EQ(lines[8], kUpdatesLine);
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::pokemon_gold

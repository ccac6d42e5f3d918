// The Pokémon window end to end: a savestate built here, edited through the controls.
#include "editors/gameboy_nes/pokemon/pokemon_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::pokemon {
namespace {

constexpr size_t kStateSize = 0x6000;
const std::string kConfig = "Pok\u00e9mon";
const QString kToggleCaption = QStringLiteral("All Pok\u00e9mon Seen and Caught-Savestate");

class PokemonWindow : public test::EditorTest<Pokemon> {
 protected:
  PokemonWindow()
      : EditorTest(
            {"MenuEditorsGameBoyPokemon", "Pokemon", kConfig.c_str(), "red.gs0", kStateSize}) {
    poke(0x36C3, {0x12, 0x34});  // coins the pattern would not make
  }

  static QComboBox* species(Pokemon* w) { return w->findChild<QComboBox*>("Combo1"); }
  Bytes with(Bytes b, std::initializer_list<std::pair<size_t, std::vector<uint8_t>>> changes) {
    for (const auto& [offset, bytes] : changes) {
      for (size_t i = 0; i < bytes.size(); ++i) b[offset + i] = bytes[i];
    }
    return b;
  }
};

TEST_F(PokemonWindow, TheMenuItemOpensItAndClosingReturnsToTheMainWindow) {
  ShowMainWindow();
  QWidget* main = findWindow("form1");
  ASSERT_NE(main, nullptr);
  auto* menuItem = main->findChild<QAction*>("MenuEditorsGameBoyPokemon");
  ASSERT_NE(menuItem, nullptr);
  EXPECT_EQ(menuItem->text(), QString::fromUtf8("&Pok\u00e9mon - Pikachu"));
  Pokemon* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, 3), "1234");  // the remembered savestate, loaded at once
  expectClosingReturns(w);
}

TEST_F(PokemonWindow, WindowDesign) {
  Pokemon* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Pok\u00e9mon v1.04"));
  EXPECT_EQ(w->centralWidget()->size(), Twips(0, 0, 3375, 2535).size());
  struct Caption {
    const char* name;
    QString caption;
    QRect where;
  } captions[] = {
      // Each ends where its box begins and above the next row's boxes.
      {"Label1", "Level", Twips(120, 720, 480, 240)},
      {"Label2", "Money", Twips(1200, 720, 600, 240)},
      {"Label3", "Coins", Twips(120, 1080, 480, 255)},
      {"Label4", "Time", Twips(1440, 1080, 375, 255)},
  };
  for (const Caption& c : captions) {
    auto* label = w->findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->text(), c.caption);
    EXPECT_EQ(label->geometry(), c.where) << c.name;
  }
  EXPECT_EQ(button(w, "Command1")->text(),
            QString::fromUtf8("All Pok\u00e9mon Seen and Caught-Sram"));
  EXPECT_EQ(button(w, "Command4")->text(), kToggleCaption);
  EXPECT_EQ(button(w, "Command2")->text(), "Save");
  EXPECT_EQ(button(w, "Command3")->text(), "Cancel");
  EXPECT_EQ(button(w, "Command2")->geometry(), Twips(960, 2160, 1095, 255));
  EXPECT_EQ(species(w)->geometry(), Twips(120, 120, 3135, 315));
  // A box is as wide as its field's widest value needs.
  EXPECT_EQ(w->box("Text6")->pos(), Twips(2880, 960, 0, 0).topLeft());
  EXPECT_EQ(w->box("Text6")->height(), Twips(0, 0, 0, 285).height());
  EXPECT_FALSE(w->windowIcon().isNull());
  auto* money = w->findChild<QLineEdit*>("Text2");
  EXPECT_EQ(money->text(), "Next version...");
  EXPECT_FALSE(money->isEnabled());
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
  for (int n : {1, 3, 4, 5, 6}) EXPECT_EQ(text(w, n), QString()) << n;
  EXPECT_EQ(w->box("Text1")->maximum(), 99);
  EXPECT_EQ(w->box("Text3")->maximum(), 9999);
  EXPECT_EQ(w->box("Text4")->maximum(), std::nullopt);

  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Help"}));
  QStringList fileItems;
  for (QAction* a : w->findChild<QMenu*>("MenuFile")->actions()) fileItems << a->objectName();
  EXPECT_EQ(fileItems, (QStringList{"MenuFileLoad", "MenuFileLimit", "MenuFileExit"}));
  EXPECT_EQ(item(w, "MenuFileLimit")->text(), "L&imit");
  EXPECT_TRUE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(item(w, "MenuHelpAbout")->text(), "&About");

  EXPECT_EQ(test::TabStops(w), (QStringList{"Combo1", "Command2", "Command3", "Command4", "Text1",
                                            "Text3", "Text4", "Text5", "Text6"}));
}

TEST_F(PokemonWindow, SpeciesListIsSortedWithoutRegardToCase) {
  Pokemon* w = open(/*remembered=*/false);
  QComboBox* list = species(w);
  EXPECT_TRUE(list->isEditable());
  EXPECT_EQ(list->currentText(), "Load a File!!");
  ASSERT_EQ(list->count(), 150);
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  QStringList expected;
  for (const Species& s : SpeciesTable()) expected << s.name;
  std::sort(expected.begin(), expected.end(),
            [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(entries.front(), "Abra");
  EXPECT_EQ(entries.back(), "Zubat");
  // "NidoKing" sorts among the other Nido names, not before every small letter.
  EXPECT_EQ(entries.indexOf("NidoKing") + 1, entries.indexOf("Nidoqueen"));
}

TEST_F(PokemonWindow, LoadShowsEachValueFromItsOffset) {
  poke(0x30F7, {84});
  poke(0x3112, {42});
  poke(0x36C3, {0x01, 0x05});
  poke(0x3B60, {5, 77, 30, 59});  // the byte between hours and minutes is not read
  poke(0x5B60, {9, 9, 9, 9});     // the second copy is not read either
  Pokemon* w = open();
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_EQ(species(w)->currentText(), "Pikachu");
  EXPECT_EQ(text(w, 1), "42");
  EXPECT_EQ(text(w, 3), "105");
  EXPECT_EQ(text(w, 4), "5");
  EXPECT_EQ(text(w, 5), "30");
  EXPECT_EQ(text(w, 6), "59");
}

TEST_F(PokemonWindow, SaveWritesExactlyTheNamedBytes) {
  Pokemon* w = openRaw("Command3");
  const Bytes before = box.readFile(state);
  species(w)->setCurrentIndex(species(w)->findText("Pikachu"));  // chosen from the list
  type(w, 1, "12");
  type(w, 3, "7");
  type(w, 4, "5");
  type(w, 5, "6");
  type(w, 6, "7");
  click(w, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, QString::fromUtf8("Pok\u00e9mon"));
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), with(before, {{0x30F7, {84}},
                                               {0x3112, {12}},
                                               {0x36C3, {0x00, 0x07}},
                                               {0x3B60, {5}},
                                               {0x5B60, {5}},
                                               {0x3B62, {6, 7}},
                                               {0x5B62, {6, 7}}}));
}

TEST_F(PokemonWindow, SaveWithoutEditsKeepsEveryValueAndCopiesThePlayTime) {
  struct Case {
    uint8_t code;
    QString shown;
  } cases[] = {{31, "???"}, {196, "???"}, {0, "NOT in battle!"}, {21, "Mew"}};
  for (const Case& c : cases) {
    poke(0x30F7, {c.code});
    Pokemon* w = openRaw("Command3");
    EXPECT_EQ(species(w)->currentText(), c.shown);
    const Bytes before = box.readFile(state);
    click(w, "Command2");
    EXPECT_EQ(box.readFile(state), with(before, {{0x5B60, {before[0x3B60]}},
                                                 {0x5B62, {before[0x3B62], before[0x3B63]}}}))
        << int(c.code);
    w->close();
  }
}

TEST_F(PokemonWindow, TypedSpeciesNamesMustMatchExactly) {
  poke(0x30F7, {31});
  const std::pair<QString, uint8_t> cases[] = {
      {"Rhydon", 1},    {"rhydon", 21},      {"Mr. Mime", 42},  {"NOT in battle!", 0},
      {"Pikachu ", 21}, {"Victreebel", 190}, {"Missingno", 21},
  };
  Pokemon* w = open();
  for (const auto& [typed, code] : cases) {
    type(w, "Combo1", typed);
    EXPECT_EQ(species(w)->currentText(), typed);
    click(w, "Command2");
    EXPECT_EQ(box.readFile(state)[0x30F7], code) << typed.toStdString();
  }
  // Once the box shows a name, "???" typed back in is no name: the fallback code.
  poke(0x30F7, {84});
  click(w, "Command3");
  type(w, "Combo1", "???");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x30F7], 21);
}

TEST_F(PokemonWindow, LimitHoldsLevelAndCoinsOnly) {
  poke(0x3112, {150});
  Pokemon* w = open();
  EXPECT_EQ(text(w, 1), "99");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x3112], 99);

  poke(0x3112, {150});
  item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  click(w, "Command3");
  EXPECT_EQ(text(w, 1), "150");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x3112], 150);

  item(w, "MenuFileLimit")->trigger();
  EXPECT_EQ(text(w, 1), "150");  // switching the item leaves the boxes alone
  type(w, 3, "10000");
  EXPECT_EQ(text(w, 3), "9999");
  type(w, 1, "0150");
  EXPECT_EQ(text(w, 1), "99");
  type(w, 4, "300");  // the time boxes have no maximum
  EXPECT_EQ(text(w, 4), "300");
  // Only digits reach the boxes.
  type(w, 5, "1a-2.3 ");
  EXPECT_EQ(text(w, 5), "123");
}

TEST_F(PokemonWindow, CoinsAreFourDecimalDigitsHighByteFirst) {
  Pokemon* w = open();
  const std::pair<QString, std::vector<uint8_t>> cases[] = {
      {"7", {0x00, 0x07}},    {"105", {0x01, 0x05}}, {"1234", {0x12, 0x34}},
      {"9999", {0x99, 0x99}}, {"", {0x00, 0x00}},    {"60", {0x00, 0x60}},
  };
  for (const auto& [typed, bytes] : cases) {
    type(w, 3, typed);
    click(w, "Command2");
    const Bytes b = box.readFile(state);
    EXPECT_EQ((std::vector<uint8_t>{b[0x36C3], b[0x36C4]}), bytes) << typed.toStdString();
  }
  poke(0x36C3, {0x00, 0x00});
  click(w, "Command3");
  EXPECT_EQ(text(w, 3), "0");
}

TEST_F(PokemonWindow, DecimalsRoundHalfToEven) {
  Pokemon* w = open();
  const std::pair<QString, uint8_t> cases[] = {
      {"12.5", 12}, {"13.5", 14}, {"12.51", 13}, {"0.5", 0}, {"254.5", 254}};
  for (const auto& [pasted, value] : cases) {
    w->box("Text4")->setText(pasted);  // as pasted: the key filter lets no point through
    click(w, "Command2");
    const Bytes b = box.readFile(state);
    EXPECT_EQ(b[0x3B60], value) << pasted.toStdString();
    EXPECT_EQ(b[0x5B60], value) << pasted.toStdString();
  }
  // Under Limit a decimal is read the same way and held to the maximum.
  w->box("Text1")->setText("150.4");
  EXPECT_EQ(text(w, 1), "99");
  w->box("Text1")->setText("2.5");
  EXPECT_EQ(text(w, 1), "2");
}

TEST_F(PokemonWindow, ToggleFillsTheFlagsOnEverySaveWhileArmed) {
  Pokemon* w = openRaw("Command3");
  const Bytes before = box.readFile(state);
  click(w, "Command4");
  EXPECT_EQ(button(w, "Command4")->text(), "OK!");
  EXPECT_EQ(w->focusWidget(), button(w, "Command2"));
  click(w, "Command2");
  Bytes flags = before;
  for (uint32_t o = 0x3416; o <= 0x343B; ++o) flags[o] = 0xFF;
  flags[0x3428] = flags[0x343B] = 0x7F;
  Bytes b = box.readFile(state);
  EXPECT_EQ(b[0x3415], before[0x3415]);
  EXPECT_EQ(b[0x343C], before[0x343C]);
  for (uint32_t o = 0x3415; o <= 0x343C; ++o) EXPECT_EQ(b[o], flags[o]) << std::hex << o;
  // Saving and cancelling keep the caption; the next save fills again.
  click(w, "Command3");
  EXPECT_EQ(button(w, "Command4")->text(), "OK!");
  poke(0x3416, {0x00});
  poke(0x343B, {0x00});
  click(w, "Command2");
  b = box.readFile(state);
  EXPECT_EQ(b[0x3416], 0xFF);
  EXPECT_EQ(b[0x343B], 0x7F);
  // Clicked back: later saves leave the flags alone.
  click(w, "Command4");
  EXPECT_EQ(button(w, "Command4")->text(), kToggleCaption);
  EXPECT_EQ(w->focusWidget(), button(w, "Command2"));
  poke(0x3416, {0x00});
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x3416], 0x00);
}

TEST_F(PokemonWindow, RefusalsLeaveTheFileByteForByte) {
  Pokemon* w = openRaw("Command3");
  click(w, "Command4");  // an armed fill is not written either
  test::ExpectRefusals(box, w, "Command2", "Command3", state, QString::fromUtf8("Pok\u00e9mon"),
                       {
                           {1, "256", "Level must be a number from 0 to 255."},
                           {1, "", "Level must be a number from 0 to 255."},
                           {3, "12345", "Coins must be a number from 0 to 9999."},
                           {4, "", "Time (hours) must be a number from 0 to 255."},
                           {5, "abc", "Time (minutes) must be a number from 0 to 255."},
                           {6, "-1", "Time (seconds) must be a number from 0 to 255."},
                           {6, "255.5", "Time (seconds) must be a number from 0 to 255."},
                       });
}

TEST_F(PokemonWindow, CoinBytesThatAreNoDecimalDigitsAreShownAndSavedBackUntouched) {
  poke(0x36C3, {0x1A, 0x00});
  Pokemon* w = open();
  EXPECT_EQ(text(w, 3), "1A00");
  click(w, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.readFile(state)[0x36C3], 0x1A);
  EXPECT_EQ(box.readFile(state)[0x36C4], 0x00);
  // Typed, such digits are refused.
  box.dialogs.messages.clear();
  const Bytes before = box.readFile(state);
  w->box("Text3")->setText("1A01");
  click(w, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Coins must be a number from 0 to 9999.");
  EXPECT_EQ(box.readFile(state), before);
  type(w, 3, "1600");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state)[0x36C3], 0x16);
}

TEST_F(PokemonWindow, AFileTooShortForTheSecondTimeCopyIsNotLoaded) {
  // Long enough for every value shown, but every save also writes the play time's second copy
  // (up to 0x5B63), so a shorter file is refused at once rather than at Save.
  Pokemon* w = open();
  for (const size_t size : {size_t{0x3B64}, size_t{0x5B63}}) {
    SCOPED_TRACE(size);
    const std::string shortState = box.makeFile("short.gs0", size);
    box.dialogs.messages.clear();
    load(w, shortState);
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].text,
              QStringLiteral("The file \"%1\" is too short: it holds %2 bytes, and this editor "
                             "needs at least 23396 bytes.")
                  .arg(QString::fromStdString(shortState))
                  .arg(size));
    EXPECT_EQ(w->thisFile().toStdString(), state);
    EXPECT_EQ(box.readFile(shortState).size(), size);
  }
  // Remembered, it is passed over quietly when the window opens.
  w->close();
  box.dialogs.messages.clear();
  box.writeConfig(kConfig, box.file("short.gs0") + "\r\n");
  w = open(/*remembered=*/false);
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_FALSE(w->loaded());
}

TEST_F(PokemonWindow, WithoutAFileSaveAndCancelDoNothing) {
  Pokemon* w = open(/*remembered=*/false);
  EXPECT_EQ(species(w)->currentText(), "Load a File!!");
  EXPECT_EQ(species(w)->count(), 150);
  click(w, "Command4");
  EXPECT_EQ(button(w, "Command4")->text(), "OK!");
  click(w, "Command2");
  click(w, "Command3");
  item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(species(w)->currentText(), "Load a File!!");
  w->close();
  EXPECT_EQ(box.config(kConfig), "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);
}

TEST_F(PokemonWindow, FileLoadRemembersThePathForTheNextOpening) {
  Pokemon* w = open(/*remembered=*/false);
  poke(0x3112, {33});
  load(w, state);
  EXPECT_EQ(text(w, 1), "33");
  // A cancelled dialog changes nothing.
  item(w, "MenuFileLoad")->trigger();
  EXPECT_EQ(w->thisFile().toStdString(), state);
  w->close();
  settle();
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  w = open(/*remembered=*/false);
  EXPECT_EQ(text(w, 1), "33");
  EXPECT_EQ(item(w, "MenuFileLimit")->isChecked(), true);
  EXPECT_EQ(button(w, "Command4")->text(), kToggleCaption);
}

TEST_F(PokemonWindow, ExitEndsTheProgramWithoutWritingTheConfiguration) {
  Pokemon* w = open(/*remembered=*/false);
  load(w, state);
  item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_FALSE(box.config(kConfig).has_value());
}

TEST_F(PokemonWindow, DisabledControlsTakeNoKeyAndNoClick) {
  Pokemon* w = openRaw("Command3");
  const Bytes before = box.readFile(state);
  click(w, "Command1");
  auto* money = w->findChild<QLineEdit*>("Text2");
  QTest::keyClicks(money, "123");
  EXPECT_EQ(money->text(), "Next version...");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);
}

TEST_F(PokemonWindow, About) {
  Pokemon* w = open(/*remembered=*/false);
  item(w, "MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  const test::ShownMessage& m = box.dialogs.messages[0];
  EXPECT_EQ(m.title, QString::fromUtf8("Pok\u00e9mon Quorvel"));
  EXPECT_EQ(m.icon, dialogs::Icon::Information);
  EXPECT_TRUE(m.text.endsWith("\r\n"));
  const QStringList lines = m.text.split("\r\n");
  ASSERT_EQ(lines.size(), 12);  // eleven lines, each followed by CR LF
  EXPECT_EQ(lines[0], "This is for a HelloGB savestate.");
  EXPECT_EQ(lines[1], QString::fromUtf8("All Pok\u00e9mon Seen and Caught is disabled for now,"));
  EXPECT_EQ(lines[3], "find out where the checksum is for this game, ");
  EXPECT_EQ(lines[4], "so it won't work unless you download a different ");
  EXPECT_TRUE(lines[6].startsWith("the checksum =(  Thanks to "));
  EXPECT_TRUE(lines[6].endsWith(" for helping me"));
  EXPECT_EQ(lines[7],
            QString::fromUtf8("fix my editor =\u00de  Now it shouldn't have any errors."));
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[11], "");
}

}  // namespace
}  // namespace sx::pokemon

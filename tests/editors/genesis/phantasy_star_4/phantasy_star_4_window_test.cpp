// The Phantasy Star IV editor end to end, driven through the menus from the main window: a
// savestate built here, edited through the controls, checked byte by byte on disk.
#include "editors/genesis/phantasy_star_4/phantasy_star_4_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "common/frame/background.h"
#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"

namespace sx::phantasy_star_4 {
namespace {

const char kConfig[] = "PS4SaveGameEditor";

const Character& Named(const std::string& name) {
  return test::Named(kCharacters, name);
}

class PhantasyStar4 : public test::EditorTest<PS4> {
 protected:
  PhantasyStar4() : EditorTest({"MenuEditorsGenesisPS4", "PS4", kConfig, "ps4.gs0", kStateSize}) {}

  static PS4Character* openCharacter(PS4* w, const Character& c) {
    return openByItem<PS4Character>(w, c.menuItem, c.windowClass);
  }
};

TEST_F(PhantasyStar4, FromTheMainWindowToACharacterAndBackWindowByWindow) {
  PS4* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(findWindow("form1"), nullptr);  // the main window unloaded

  type(w, 1, "1000");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());  // "Save" writes without a word

  PS4Character* alys = openCharacter(w, Named("Alys"));
  ASSERT_NE(alys, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(alys->isVisible());
  type(alys, 1, "1000");
  click(alys, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Phantasy Star IV");
  EXPECT_EQ(box.dialogs.messages[0].text, "Cheated!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state), expected({{0x118B1, {0x03, 0xE8}}, {0x11A06, {0x03, 0xE8}}}));

  alys->close();
  EXPECT_EQ(findWindow("PS4alys"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(w, 1), "1000");
  EXPECT_EQ(box.mainWindowShown, 0);  // a character window returns to PS4 only

  w->close();
  EXPECT_EQ(findWindow("PS4"), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);
  ASSERT_NE(findWindow("form1"), nullptr);
  EXPECT_TRUE(findWindow("form1")->isVisible());
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(PhantasyStar4, MainWindowDesign) {
  PS4* w = open(/*remembered=*/false);
  EXPECT_EQ(w->windowTitle(), "Phantasy Star IV v1.01");
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Characters", "&Help"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuFile")), QStringList{"MenuFileExit"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuFile")), QStringList{"E&xit"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("menufilecharacters")),
            (QStringList{"&Part1", "Part&2"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuCharactersPart1")),
            (QStringList{"&Alys", "&Chaz", "&Demi", "&Gryz", "&Hahn"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuCharactersPart1")),
            (QStringList{"MenuCharactersAlys", "MenuCharactersChaz", "MenuCharactersDemi",
                         "MenuCharactersGryz", "MenuCharactersHahn"}));
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuCharactersPart2")),
            (QStringList{"&Kyra", "&Raja", "R&ika", "R&une", "&Wren"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuCharactersPart2")),
            (QStringList{"MenuCharactersKyra", "MenuCharactersRaja", "MenuCharactersRika",
                         "MenuCharactersRune", "MenuCharactersWren"}));
  EXPECT_EQ(test::ItemNames(w->findChild<QMenu*>("MenuHelp")), QStringList{"menufileAbout"});
  EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuHelp")), QStringList{"&About"});
  EXPECT_EQ(w->findChild<QAction*>("MenuFileLimit"), nullptr);
  EXPECT_EQ(w->findChild<QAction*>("menufilebackup"), nullptr);

  EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Money");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Load");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Save");
  auto* hidden = w->findChild<QLineEdit*>("OpenThisFile");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());

  auto* background = qobject_cast<Background*>(w->centralWidget());
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->bands().has_value());
  const Bands gradient = GradientForm(1, 0, 0, 255, 0, 255, 255);
  EXPECT_EQ(background->bands()->colors, gradient.colors);
  EXPECT_EQ(gradient.colors[0], (Rgb{0, 254, 255}));  // cyan at the top, blue below

  // The gradient shows behind the label: a spot of the label beside its text has the colour
  // of the background's edge on the same row.
  auto* label = w->findChild<QLabel*>("Label1");
  EXPECT_FALSE(label->autoFillBackground());
  const QImage shot = background->grab().toImage();
  const QPoint spot = label->mapTo(background, QPoint(label->width() - 2, label->height() / 2));
  ASSERT_GT(label->width() - 2, label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_EQ(shot.pixel(spot), shot.pixel(QPoint(1, spot.y())));
  EXPECT_NE(QColor(shot.pixel(spot)), w->palette().color(QPalette::Window));
}

TEST_F(PhantasyStar4, MoneyIsWrittenHighByteFirstWithoutAMessage) {
  PS4* w = open();
  struct Case {
    const char* text;
    uint8_t high, low;
  } cases[] = {{"1000", 0x03, 0xE8}, {"0", 0x00, 0x00}, {"32767", 0x7F, 0xFF}, {"258", 0x01, 0x02}};
  for (const Case& c : cases) {
    type(w, 1, c.text);
    click(w, "Command2");
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(box.readFile(state), expected({{0x118B1, {c.high, c.low}}})) << c.text;
    // Load shows it again.
    type(w, 1, "5");
    box.dialogs.openAnswers.push_back(QString::fromStdString(state));
    click(w, "Command1");
    EXPECT_EQ(text(w, 1), c.text);
  }
}

TEST_F(PhantasyStar4, NegativeMoneyShowsAndIsWrittenBackAsItWas) {
  poke(0x118B1, {0x80, 0x00});
  PS4* w = open();
  EXPECT_EQ(text(w, 1), "-32768");
  click(w, "Command2");
  EXPECT_EQ(box.readFile(state), expected({{0x118B1, {0x80, 0x00}}}));
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(PhantasyStar4, WithoutAFileOnlyLoadAndAboutWork) {
  PS4* w = open(/*remembered=*/false);
  EXPECT_EQ(text(w, 1), "0");
  click(w, "Command2");
  expectLoadAFileFirst();
  for (const Character& c : kCharacters) {
    EXPECT_EQ(openCharacter(w, c), nullptr) << c.name;
    expectLoadAFileFirst();
    EXPECT_TRUE(w->isVisible());
  }
  w->findChild<QAction*>("menufileAbout")->trigger();
  ASSERT_NE(findWindow("PS4about"), nullptr);
  findWindow("PS4about")->close();
  EXPECT_TRUE(box.dialogs.messages.empty());

  poke(0x118B1, {0x12, 0x34});
  box.dialogs.openAnswers.push_back(QString::fromStdString(state));
  click(w, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(text(w, 1), "4660");
  EXPECT_EQ(w->findChild<QLineEdit*>("OpenThisFile")->text().toStdString(), state);
  EXPECT_NE(openCharacter(w, Named("Rune")), nullptr);
  EXPECT_EQ(box.readFile(state), expected({{0x118B1, {0x12, 0x34}}}));
}

TEST_F(PhantasyStar4, OpenDialogFilterAndCancel) {
  poke(0x118B1, {0x00, 0x2A});
  PS4* w = open();
  EXPECT_EQ(text(w, 1), "42");
  type(w, 1, "77");
  click(w, "Command1");  // the dialog is cancelled
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(box.dialogs.openFilters[0], "Genecyst Savestates (*.gs*);;All Files (*.*)");
  EXPECT_EQ(w->thisFile().toStdString(), state);
  EXPECT_EQ(text(w, 1), "77");
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(PhantasyStar4, RememberedFileThatCannotBeReadIsQuiet) {
  const std::string tooShort = box.makeFile("short.gs0", 0x118B2);
  for (const std::string& path : {box.file("gone.gs0"), tooShort}) {
    box.writeConfig(kConfig, path + "\r\n");
    PS4* w = open(/*remembered=*/false);
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(text(w, 1), "0");
    EXPECT_EQ(openCharacter(w, Named("Chaz")), nullptr);
    expectLoadAFileFirst();
    click(w, "Command2");
    expectLoadAFileFirst();
    w->close();
    EXPECT_EQ(box.config(kConfig), path + "\r\n");
  }
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.gs0")));
  EXPECT_EQ(box.readFile(tooShort).size(), 0x118B2u);
}

TEST_F(PhantasyStar4, DigitFilterOnTheMoneyAndTheFourWords) {
  PS4* w = open();
  type(w, 1, "1a2-b3.");
  EXPECT_EQ(text(w, 1), "123");
  QTest::keyClick(w->box("Text1"), Qt::Key_Backspace);
  EXPECT_EQ(text(w, 1), "12");

  PS4Character* c = openCharacter(w, Named("Hahn"));
  for (int n = 1; n <= 4; ++n) {
    type(c, n, "4x5.6");
    EXPECT_EQ(text(c, n), "456") << n;
  }
  for (int n = 5; n <= 8; ++n) {
    type(c, n, "4x5.6");
    EXPECT_EQ(text(c, n), "4x5.6") << n;
  }
}

TEST_F(PhantasyStar4, ExitWritesNoConfigurationAndTheCloseBoxDoes) {
  const std::string other = box.makeFile("other.gs0", kStateSize);
  PS4* w = open();
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  click(w, "Command1");
  w->findChild<QAction*>("MenuFileExit")->trigger();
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

// Every character window: its caption and labels, its record read from the right offsets and
// written back to exactly those bytes, and the message after "Edit It!" (none for Demi).
TEST_F(PhantasyStar4, EachCharacterWindowEditsItsOwnRecord) {
  PS4* w = open();
  const char* names[] = {"HP",        "Aval HP", "TP",      "Aval TP",
                         "Strength ", "Mental",  "Agility", "Dexterity"};
  for (const Character& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const uint32_t r = RecordBase(c.record);
    box.writeFile(state, expected());
    poke(r + 0x00, {0x01, 0x2C});
    poke(r + 0x02, {0x80, 0x01});
    poke(r + 0x04, {0x00, static_cast<uint8_t>(c.record)});
    poke(r + 0x06, {0xFF, 0xFF});
    poke(r + 0x0A, {200});
    const Bytes before = box.readFile(state);

    PS4Character* cw = openCharacter(w, c);
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->objectName(), c.windowClass);
    EXPECT_EQ(cw->windowTitle(), c.name);
    EXPECT_TRUE(cw->findChildren<QMenu*>().isEmpty());
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(cw->findChild<QLabel*>(QString("Label%1").arg(n))->text(),
                QString("%1 %2").arg(c.name, names[n - 1]));
    }
    EXPECT_EQ(text(cw, 1), "300");
    EXPECT_EQ(text(cw, 2), "-32767");
    EXPECT_EQ(text(cw, 3), QString::number(c.record));
    EXPECT_EQ(text(cw, 4), "-1");
    EXPECT_EQ(text(cw, 5), "200");
    EXPECT_EQ(text(cw, 6), QString::number(test::PatternByte(r + 0x0D)));
    EXPECT_EQ(text(cw, 7), QString::number(test::PatternByte(r + 0x10)));
    EXPECT_EQ(text(cw, 8), QString::number(test::PatternByte(r + 0x13)));

    // Unchanged, the record goes back as it was.
    click(cw, "Command1");
    EXPECT_EQ(box.readFile(state), before);

    type(cw, 1, "1000");
    type(cw, 2, "32767");
    type(cw, 3, "0");
    type(cw, 4, "513");
    type(cw, 5, "255");
    type(cw, 6, "1");
    type(cw, 7, "128");
    type(cw, 8, "7");
    click(cw, "Command1");
    Bytes after = before;
    const std::pair<uint32_t, uint8_t> bytes[] = {
        {0x00, 0x03}, {0x01, 0xE8}, {0x02, 0x7F}, {0x03, 0xFF}, {0x04, 0x00}, {0x05, 0x00},
        {0x06, 0x02}, {0x07, 0x01}, {0x0A, 255},  {0x0D, 1},    {0x10, 128},  {0x13, 7},
    };
    for (const auto& [offset, value] : bytes) after[r + offset] = value;
    EXPECT_EQ(box.readFile(state), after);

    if (c.confirmsSave) {
      ASSERT_EQ(box.dialogs.messages.size(), 2u);
      for (const test::ShownMessage& m : box.dialogs.messages) {
        EXPECT_EQ(m.title, "Phantasy Star IV");
        EXPECT_EQ(m.text, "Cheated!");
        EXPECT_EQ(m.icon, dialogs::Icon::Exclamation);
      }
    } else {
      EXPECT_STREQ(c.name, "Demi");
      EXPECT_TRUE(box.dialogs.messages.empty());
    }
    box.dialogs.messages.clear();
    // The boxes keep their texts after a save.
    EXPECT_EQ(text(cw, 4), "513");

    cw->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(findWindow(c.windowClass), nullptr);
  }
  EXPECT_EQ(box.mainWindowShown, 0);
}

TEST_F(PhantasyStar4, ExamplesFromTheGame) {
  poke(0x11986, {0x01, 0x2C});
  PS4* w = open();
  PS4Character* chaz = openCharacter(w, Named("Chaz"));
  EXPECT_EQ(text(chaz, 1), "300");
  chaz->close();

  PS4Character* alys = openCharacter(w, Named("Alys"));
  const Bytes before = box.readFile(state);
  type(alys, 1, "1000");
  click(alys, "Command1");
  Bytes after = before;
  after[0x11A06] = 0x03;
  after[0x11A07] = 0xE8;
  EXPECT_EQ(box.readFile(state), after);
  alys->close();

  PS4Character* kyra = openCharacter(w, Named("Kyra"));
  type(kyra, 5, "255");
  type(kyra, 8, "7");
  click(kyra, "Command1");
  after[0x11E10] = 0xFF;
  after[0x11E19] = 0x07;
  EXPECT_EQ(box.readFile(state), after);
}

TEST_F(PhantasyStar4, MaxHpFpCannotBePressed) {
  PS4* w = open();
  PS4Character* c = openCharacter(w, Named("Gryz"));
  auto* maxOut = c->findChild<QPushButton*>("Command2");
  EXPECT_EQ(maxOut->text(), "Max HP/FP");
  EXPECT_FALSE(maxOut->isEnabled());
  EXPECT_EQ(c->findChild<QPushButton*>("Command1")->text(), "Edit It!");
  EXPECT_TRUE(c->findChild<QPushButton*>("Command1")->isEnabled());
  click(c, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
}

TEST_F(PhantasyStar4, StatisticsAreRoundedHalfToEven) {
  PS4* w = open();
  PS4Character* c = openCharacter(w, Named("Rika"));
  const uint32_t r = RecordBase(Named("Rika").record);
  type(c, 5, "12.5");
  type(c, 6, "13.5");
  type(c, 7, "0.5");
  type(c, 8, "254.51");
  click(c, "Command1");
  Bytes after = expected();
  after[r + 0x0A] = 12;
  after[r + 0x0D] = 14;
  after[r + 0x10] = 0;
  after[r + 0x13] = 255;
  EXPECT_EQ(box.readFile(state), after);
}

TEST_F(PhantasyStar4, ValuesThatDoNotFitAreRefusedAndNothingIsWritten) {
  PS4* w = open();
  struct Money {
    const char* text;
  } money[] = {{"40000"}, {"32768"}, {""}};
  for (const Money& m : money) {
    type(w, 1, m.text);
    click(w, "Command2");
    ASSERT_EQ(box.dialogs.messages.size(), 1u) << m.text;
    EXPECT_EQ(box.dialogs.messages[0].text, "Money must be a number from -32768 to 32767.");
    EXPECT_EQ(box.dialogs.messages[0].title, "Phantasy Star IV");
    box.dialogs.messages.clear();
  }
  type(w, 1, "5");

  PS4Character* c = openCharacter(w, Named("Wren"));
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {1, "40000", "Wren HP must be a number from -32768 to 32767."},
      {4, "99999", "Wren Aval TP must be a number from -32768 to 32767."},
      {2, "", "Wren Aval HP must be a number from -32768 to 32767."},
      {5, "256", "Wren Strength must be a number from 0 to 255."},
      {6, "abc", "Wren Mental must be a number from 0 to 255."},
      {7, "255.5", "Wren Agility must be a number from 0 to 255."},
      {8, "-1", "Wren Dexterity must be a number from 0 to 255."},
  };
  for (const Case& k : cases) {
    const QString good = text(c, k.box);
    type(c, k.box, k.text);
    // A box that comes after the faulty one holds a valid change: it is not written either.
    type(c, 8 - (k.box == 8), "9");
    click(c, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u) << k.text;
    EXPECT_EQ(box.dialogs.messages[0].text, k.message);
    EXPECT_EQ(box.dialogs.messages[0].title, "Phantasy Star IV");
    box.dialogs.messages.clear();
    EXPECT_EQ(box.readFile(state), expected()) << k.text;
    type(c, k.box, good);
  }
}

TEST_F(PhantasyStar4, AFileThatNoLongerFitsIsNotWritten) {
  PS4* w = open();
  PS4Character* c = openCharacter(w, Named("Raja"));
  const Bytes shortFile(0x11D90, 0x33);  // money fits, Raja's record does not
  box.writeFile(state, shortFile);
  type(c, 1, "5");
  click(c, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.readFile(state), shortFile);
  box.dialogs.messages.clear();
  c->close();

  box.writeFile(state, Bytes(0x118B2, 0x33));  // now too short for the money too
  type(w, 1, "5");
  click(w, "Command2");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
  EXPECT_EQ(box.readFile(state), Bytes(0x118B2, 0x33));
}

TEST_F(PhantasyStar4, AFileTooShortForAnyCharacterIsNotLoadedAndEachCharacterSaysSo) {
  // The furthest byte any of the editor's windows writes is the end of Kyra's record.
  constexpr uint64_t kNeeded = 73242;
  const std::string shortState = box.makeFile("short.gs0", 0x11A00);  // Chaz fits, Alys not
  box.writeConfig(kConfig, shortState + "\r\n");
  PS4* w = open(/*remembered=*/false);
  // Passed over quietly, as every remembered file that cannot be loaded is.
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_TRUE(w->thisFile().isEmpty());
  EXPECT_EQ(openCharacter(w, Named("Chaz")), nullptr);
  expectLoadAFileFirst();
  EXPECT_EQ(box.readFile(shortState), test::PatternWith(0x11A00));
  w->close();
  settle();

  // Cut short after the load: each character window says so, naming the same length, shows
  // nothing and saves nothing.
  w = open();
  box.writeFile(state, test::PatternWith(0x11A00));
  for (const char* name : {"Chaz", "Alys"}) {
    SCOPED_TRACE(name);
    PS4Character* c = openCharacter(w, Named(name));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_TRUE(box.dialogs.messages[0].text.contains("too short"));
    EXPECT_EQ(box.dialogs.messages[0].title, "Phantasy Star IV");
    test::ExpectTooShort(box, state, kNeeded);
    EXPECT_TRUE(text(c, 1).isEmpty());
    click(c, "Command1");
    EXPECT_EQ(box.dialogs.messages.size(), 1u);
    box.dialogs.messages.clear();
    c->close();
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_EQ(box.readFile(state), test::PatternWith(0x11A00));
}

TEST_F(PhantasyStar4, HiddenEditorKeepsItsBoxAndACharacterIsReadAfresh) {
  PS4* w = open();
  type(w, 1, "77");  // not saved
  PS4Character* c = openCharacter(w, Named("Rune"));
  const uint32_t r = RecordBase(Named("Rune").record);
  EXPECT_EQ(text(c, 5), QString::number(test::PatternByte(r + 0x0A)));
  c->close();
  EXPECT_EQ(text(w, 1), "77");
  poke(r + 0x0A, {99});
  c = openCharacter(w, Named("Rune"));
  EXPECT_EQ(text(c, 5), "99");
  // Opening a character does not save the money.
  EXPECT_EQ(box.readFile(state), expected({{r + 0x0A, {99}}}));
}

TEST_F(PhantasyStar4, AboutWindowReturnsToTheEditor) {
  PS4* w = open();
  w->findChild<QAction*>("menufileAbout")->trigger();
  QWidget* about = findWindow("PS4about");
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "Note/About");
  QStringList order;
  auto* layout = qobject_cast<QVBoxLayout*>(about->layout());
  ASSERT_NE(layout, nullptr);
  for (int i = 0; i < layout->count(); ++i) order << layout->itemAt(i)->widget()->objectName();
  EXPECT_EQ(order, (QStringList{"Label1", "Label2", "Label5", "Label3", "Label4", "Label6"}));
  EXPECT_EQ(about->findChild<QLabel*>("Label1")->text(), QString(43, ' ') + "*Note*");
  EXPECT_EQ(about->findChild<QLabel*>("Label3")->text(), "Made by:");
  EXPECT_TRUE(about->findChild<QLabel*>("Label2")->wordWrap());
  EXPECT_EQ(about->findChildren<QWidget*>().size(), 6);  // six labels and nothing else
  box.writeConfig(kConfig, "marker\r\n");
  about->close();
  EXPECT_EQ(findWindow("PS4about"), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(box.mainWindowShown, 0);
  EXPECT_EQ(box.config(kConfig), "marker\r\n");  // the note window writes nothing
}

}  // namespace
}  // namespace sx::phantasy_star_4

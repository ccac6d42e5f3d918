// The Final Fantasy I window end to end: a savestate built here, edited through the controls of
// each page (element k of every control array on page k).
#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_access.h"
#include "tests/support/editor_test.h"

namespace sx::final_fantasy_1 {
namespace {

constexpr uint32_t kRecord[] = {0x100, 0x140, 0x180, 0x1C0};
const QString kGame = QStringLiteral("Final Fantasy I");

class FFIWindow : public test::EditorTest<FFI> {
 protected:
  FFIWindow()
      : EditorTest({"MenuEditorsNintendoFinalFantasyI", "FFI", "FinalFantasyISaveGameEditor",
                    "ff1.sta", 0x200}) {}
  static QComboBox* combo(FFI* w, const QString& name) { return w->findChild<QComboBox*>(name); }
  static QStringList entries(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
  static QStringList classNames() {
    QStringList out;
    for (int code = 0; code < 12; ++code) out << QString::fromStdString(FFIClassName(code));
    return out;
  }
  static QStringList spellNames() {
    return {"None", "Cure", "Dia", "Protect", "Blink", "Fire", "Sleeper", "Shape", "Thunder"};
  }
  // Every class list holds the twelve classes, and only the first page's spell lists the spells.
  static void expectLists(FFI* w) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(entries(combo(w, QString("Combo1_%1").arg(k))), classNames()) << k;
      for (int s = 0; s < 3; ++s) {
        const QString name = QString("Combo%1").arg(2 + 3 * k + s);
        EXPECT_EQ(entries(combo(w, name)), k == 0 ? spellNames() : QStringList())
            << name.toStdString();
      }
    }
  }
};

TEST_F(FFIWindow, WindowDesign) {
  FFI* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Final Fantasy I v1.0");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->currentIndex(), 0);
  const QStringList generalLabels = {"Name", "HP", "/", "EXP", "Class", "Level", "Next Level"};
  const QStringList statLabels = {"Strength", "Speed", "Intelligence", "Stamina", "Luck",
                                  "Damage",   "Hit %", "Absorb",       "Evade %"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    QWidget* page = tabs->widget(k);
    EXPECT_EQ(tabs->tabText(k), QString("Character %1").arg(k + 1));
    EXPECT_EQ(page->objectName(), QString("Picture1_%1").arg(k));
    auto frame = [&](int n) {
      return w->findChild<QGroupBox*>(QString("Frame%1_%2").arg(n).arg(k));
    };
    ASSERT_NE(frame(1), nullptr);
    ASSERT_NE(frame(2), nullptr);
    ASSERT_NE(frame(3), nullptr);
    EXPECT_EQ(frame(1)->title(), "General");
    EXPECT_EQ(frame(2)->title(), "Stats");
    EXPECT_EQ(frame(3)->title(), "Magic");
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(page->isAncestorOf(frame(n)));
    // The frames stand one below the other: General, Stats, Magic.
    tabs->setCurrentIndex(k);
    QCoreApplication::processEvents();
    EXPECT_GT(frame(2)->y(), frame(1)->geometry().bottom());
    EXPECT_GT(frame(3)->y(), frame(2)->geometry().bottom());
    auto label = [&](int n) { return w->findChild<QLabel*>(QString("Label%1_%2").arg(n).arg(k)); };
    for (int n = 1; n <= 7; ++n) {
      ASSERT_NE(label(n), nullptr) << n;
      EXPECT_EQ(label(n)->text(), generalLabels[n - 1]);
      EXPECT_TRUE(frame(1)->isAncestorOf(label(n))) << n;
    }
    for (int n = 8; n <= 16; ++n) {
      ASSERT_NE(label(n), nullptr) << n;
      EXPECT_EQ(label(n)->text(), statLabels[n - 8]);
      EXPECT_TRUE(frame(2)->isAncestorOf(label(n))) << n;
    }
    for (int n = 1; n <= 6; ++n) {
      EXPECT_TRUE(frame(1)->isAncestorOf(w->box(QString("Text%1_%2").arg(n).arg(k)))) << n;
    }
    for (int n = 7; n <= 15; ++n) {
      EXPECT_TRUE(frame(2)->isAncestorOf(w->box(QString("Text%1_%2").arg(n).arg(k)))) << n;
    }
    EXPECT_EQ(label(2)->buddy(), w->box(QString("Text2_%1").arg(k)));
    QComboBox* classes = combo(w, QString("Combo1_%1").arg(k));
    ASSERT_NE(classes, nullptr);
    EXPECT_TRUE(frame(1)->isAncestorOf(classes));
    EXPECT_TRUE(classes->isEditable());
    // The Magic frame: a spell level from 1 to 8 shown in a box no one edits, three lists.
    const QStringList magicLabels = {"Spell Level", "Spell 1", "Spell 2", "Spell 3"};
    for (int n = 17; n <= 20; ++n) {
      ASSERT_NE(label(n), nullptr) << n;
      EXPECT_EQ(label(n)->text(), magicLabels[n - 17]);
      EXPECT_TRUE(frame(3)->isAncestorOf(label(n))) << n;
    }
    auto* scroll = w->findChild<QScrollBar*>(QString("VScroll1_%1").arg(k));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->orientation(), Qt::Vertical);
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 8);
    EXPECT_EQ(scroll->value(), 1);
    auto* level = w->findChild<QLineEdit*>(QString("Text16_%1").arg(k));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "1");
    EXPECT_FALSE(level->isEnabled());
    for (int s = 0; s < 3; ++s) {
      QComboBox* spells = combo(w, QString("Combo%1").arg(2 + 3 * k + s));
      ASSERT_NE(spells, nullptr) << s;
      EXPECT_TRUE(frame(3)->isAncestorOf(spells));
      EXPECT_TRUE(spells->isEditable());
    }
  }
  tabs->setCurrentIndex(0);
  expectLists(w);
  EXPECT_EQ(caption(w, "Command1"), "Save!");
  EXPECT_EQ(caption(w, "Command2"), "Cancel");
  EXPECT_FALSE(tabs->isAncestorOf(w->findChild<QPushButton*>("Command1")));
  EXPECT_EQ(test::MenuItems(w, "MenuFile"),
            (QStringList{"MenuFileLoad", "MenuFileLimit", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuFileLimit")->text(), "L&imit");
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "A&bout");
  EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(FFIWindow, TabGoesDownThePageAndThenToTheButtons) {
  FFI* w = open();
  const QStringList page0 = {"Text1_0",  "Text2_0",    "Text3_0",  "Text4_0",  "Text5_0",
                             "Combo1_0", "Text6_0",    "Text7_0",  "Text8_0",  "Text9_0",
                             "Text10_0", "Text11_0",   "Text12_0", "Text13_0", "Text14_0",
                             "Text15_0", "VScroll1_0", "Combo2",   "Combo3",   "Combo4"};
  EXPECT_EQ(test::TabStops(w), (page0 + QStringList{"Command1", "Command2"}));
  w->findChild<QTabWidget*>("TabStrip1")->setCurrentIndex(3);
  const QStringList stops = test::TabStops(w);
  ASSERT_EQ(stops.size(), page0.size() + 2);
  EXPECT_EQ(stops.mid(15, 5),
            (QStringList{"Text15_3", "VScroll1_3", "Combo11", "Combo12", "Combo13"}));
  EXPECT_EQ(stops.last(), "Command2");
}

TEST_F(FFIWindow, LoadShowsNamesClassesAndSignedValues) {
  poke(kRecord[0] + 0x00, {6});                       // Knight
  poke(kRecord[0] + 0x02, {0x8A, 0xA5, 0xFF, 0xFF});  // "Ab" and two empty tiles
  poke(kRecord[0] + 0x07, {0xFF, 0xFF});              // EXP
  poke(kRecord[0] + 0x0A, {0x00, 0x80, 0xE7, 0x03});  // HP / max HP
  poke(kRecord[0] + 0x26, {0});                       // Level
  poke(kRecord[2] + 0x00, {12});
  poke(kRecord[2] + 0x26, {0xFF});
  poke(kRecord[2] + 0x16, {200});
  poke(kRecord[3] + 0x02, {0xC3, 0x8A, 0xC1, 0x80});  // "**", "A", no text, "0"
  poke(kRecord[3] + 0x23, {99});
  FFI* w = open();
  EXPECT_EQ(text(w, "Combo1_0"), "Knight");
  EXPECT_EQ(text(w, "Text1_0"), "Ab  ");
  EXPECT_EQ(text(w, "Text4_0"), "-1");
  EXPECT_EQ(text(w, "Text2_0"), "-32768");
  EXPECT_EQ(text(w, "Text3_0"), "999");
  EXPECT_EQ(text(w, "Text5_0"), "1");
  EXPECT_EQ(text(w, "Combo1_2"), "12");
  EXPECT_EQ(text(w, "Text5_2"), "256");
  EXPECT_EQ(text(w, "Text6_2"), "200");
  // Shown whole, though longer than the four characters a person may type.
  EXPECT_EQ(text(w, "Text1_3"), "**A 0");
  EXPECT_EQ(text(w, "Text15_3"), "99");
  expectLists(w);
}

TEST_F(FFIWindow, AnUneditedSaveWritesBackNamesAndClassesWithoutText) {
  const std::initializer_list<std::pair<size_t, Bytes>> odd = {
      {kRecord[0] + 0x02, {0xC1, 0x00, 0x7F, 0xFE}},  // tiles without a text
      {kRecord[1] + 0x02, {0xC3, 0xC3, 0xC3, 0xC3}},  // "********"
      {kRecord[1] + 0x00, {200}},                     // a class without a name
      {kRecord[2] + 0x02, {0x8A, 0xFF, 0xC6, 0xFF}},  // "A", then three shown as spaces
      {kRecord[3] + 0x07, {0x00, 0x80}},
      {kRecord[3] + 0x26, {0xFF}},
  };
  for (const auto& [offset, bytes] : odd) box.poke(state, offset, bytes);
  FFI* w = open();
  EXPECT_EQ(text(w, "Text1_0"), "    ");
  EXPECT_EQ(text(w, "Text1_1"), "********");
  EXPECT_EQ(text(w, "Combo1_1"), "200");
  click(w, "Command1");
  expectSaved(kGame);
  EXPECT_EQ(box.readFile(state), expected(odd));
  // A second save, after the first has been read back, still keeps them.
  click(w, "Command2");
  click(w, "Command1");
  expectSaved(kGame);
  EXPECT_EQ(box.readFile(state), expected(odd));
}

TEST_F(FFIWindow, SaveWritesEveryPageWhicheverIsShown) {
  FFI* w = open();
  type(w, "Text1_0", "Ab");
  type(w, "Text5_0", "256");
  type(w, "Text2_0", "-1");
  type(w, "Text3_0", "999");
  type(w, "Text4_0", "32767");
  combo(w, "Combo1_0")->setCurrentIndex(combo(w, "Combo1_0")->findText("Knight"));
  type(w, "Text1_1", "Z-9?");
  type(w, "Text5_1", "1");
  type(w, "Combo1_1", "White Mage");
  type(w, "Text6_2", "0");
  type(w, "Combo1_2", "200");
  type(w, "Text7_3", "1");
  type(w, "Text11_3", "255");
  type(w, "Text12_3", "2.5");
  type(w, "Text15_3", "3.5");
  w->findChild<QTabWidget*>("TabStrip1")->setCurrentIndex(2);
  click(w, "Command1");
  expectSaved(kGame);
  EXPECT_EQ(box.readFile(state), expected({
                                     {kRecord[0] + 0x02, {0x8A, 0xA5, 0xFF, 0xFF}},
                                     {kRecord[0] + 0x26, {0xFF}},
                                     {kRecord[0] + 0x0A, {0xFF, 0xFF, 0xE7, 0x03}},
                                     {kRecord[0] + 0x07, {0xFF, 0x7F}},
                                     {kRecord[0] + 0x00, {6}},
                                     {kRecord[1] + 0x02, {0xA3, 0xC2, 0x89, 0xC5}},
                                     {kRecord[1] + 0x26, {0}},
                                     {kRecord[1] + 0x00, {10}},
                                     {kRecord[2] + 0x16, {0}},
                                     {kRecord[2] + 0x00, {200}},
                                     {kRecord[3] + 0x10, {1}},
                                     {kRecord[3] + 0x14, {255}},
                                     {kRecord[3] + 0x20, {2}},
                                     {kRecord[3] + 0x23, {4}},
                                 }));
}

TEST_F(FFIWindow, NamesTakeFourCharactersTypedAndEachTileItsText) {
  poke(kRecord[0] + 0x02, {0xC3, 0x8A, 0xC1, 0x80});
  FFI* w = open();
  type(w, "Text1_1", "ABCDE");
  EXPECT_EQ(text(w, "Text1_1"), "ABCD");
  // The "**" tile typed, a single "*" and a space are no tiles.
  const std::pair<QString, Bytes> cases[] = {
      {"**", {0xC3, 0xFF, 0xFF, 0xFF}},   {"A*B", {0x8A, 0xFF, 0x8B, 0xFF}},
      {"a b", {0xA4, 0xFF, 0xA5, 0xFF}},  {"", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"x**y", {0xBB, 0xC3, 0xBC, 0xFF}},
  };
  for (const auto& [typed, tiles] : cases) {
    type(w, "Text1_1", typed);
    click(w, "Command1");
    const Bytes b = box.readFile(state);
    EXPECT_EQ(Bytes(b.begin() + kRecord[1] + 2, b.begin() + kRecord[1] + 6), tiles)
        << typed.toStdString();
  }
  // A loaded name longer than four characters, edited, keeps its "**" tile.
  QLineEdit* first = w->box("Text1_0");
  first->setSelection(4, 1);
  QTest::keyClicks(first, "1");
  EXPECT_EQ(first->text(), "**A 1");
  click(w, "Command1");
  const Bytes b = box.readFile(state);
  EXPECT_EQ(Bytes(b.begin() + kRecord[0] + 2, b.begin() + kRecord[0] + 6),
            (Bytes{0xC3, 0x8A, 0xFF, 0x81}));
}

TEST_F(FFIWindow, TheSaveRefusesWhatAFieldCannotStore) {
  FFI* w = open();
  test::ExpectRefusals(
      box, w, "Command1", "Command2", state, kGame,
      std::vector<test::NamedRefusal>{
          {"Text5_0", "0", "Character 1 Level must be a number from 1 to 256."},
          {"Text5_0", "257", "Character 1 Level must be a number from 1 to 256."},
          {"Text2_1", "32768", "Character 2 HP must be a number from -32768 to 32767."},
          {"Text4_1", "many", "Character 2 EXP must be a number from -32768 to 32767."},
          {"Combo1_2", "knight",
           "Character 3 Class must be a name from its list or a number from 0 to 255."},
          {"Combo1_2", "256",
           "Character 3 Class must be a name from its list or a number from 0 to 255."},
          {"Text7_3", "", "Character 4 Strength must be a number from 0 to 255."},
          {"Text14_3", "-1", "Character 4 Absorb must be a number from 0 to 255."},
      });
  EXPECT_EQ(w->findChild<QTabWidget*>("TabStrip1")->currentIndex(), 3);
}

TEST_F(FFIWindow, TheMagicFrameAndLimitChangeNothingInTheFile) {
  FFI* w = open();
  auto* scroll = w->findChild<QScrollBar*>("VScroll1_1");
  scroll->setValue(8);
  EXPECT_EQ(w->findChild<QLineEdit*>("Text16_1")->text(), "8");
  EXPECT_EQ(w->findChild<QLineEdit*>("Text16_0")->text(), "1");
  combo(w, "Combo2")->setCurrentIndex(combo(w, "Combo2")->findText("Fire"));
  type(w, "Combo7", "Thunder");
  // Limit turns its mark over and holds no box.
  limit(w);
  EXPECT_FALSE(test::Item(w, "MenuFileLimit")->isChecked());
  limit(w);
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  type(w, "Text9_0", "300");
  EXPECT_EQ(text(w, "Text9_0"), "300");
  type(w, "Text9_0", "255");
  click(w, "Command1");
  expectSaved(kGame);
  EXPECT_EQ(box.readFile(state), expected({{kRecord[0] + 0x12, {255}}}));
  EXPECT_EQ(text(w, "Combo2"), "Fire");
  EXPECT_EQ(text(w, "Combo7"), "Thunder");
}

TEST_F(FFIWindow, WithoutAFileTheListsAreFilledAndSaveAndCancelDoNothing) {
  FFI* w = open(/*remembered=*/false);
  expectLists(w);
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
  // File > Load fills the pages; the lists are not filled again.
  poke(kRecord[1] + 0x00, {9});
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Nesticle Savestates (*.st*);;All Files (*.*)");
  EXPECT_EQ(text(w, "Combo1_1"), "Red Mage");
  expectLists(w);
}

TEST_F(FFIWindow, ExitEndsTheProgramWithoutWritingTheConfiguration) {
  FFI* w = open(/*remembered=*/false);
  load(w, state);
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_FALSE(box.config("FinalFantasyISaveGameEditor").has_value());
}

TEST_F(FFIWindow, AboutAndClosing) {
  FFI* w = open();
  const QStringList lines = about(w, kGame).split("\r\n");
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "This program can only do Zsnes Savestate files so far");
  EXPECT_EQ(lines[1], "It does: Level, HP, AP, Strength, Stanima, Agility,");
  EXPECT_EQ(lines[2], "Offense, Defense, Vigor, Wisdom, and Luck.");
  EXPECT_EQ(lines[3], "I will add a money editor later.  Maybe Item Editor!");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], kMadeByLine);
  EXPECT_EQ(lines[12], kUpdatesLine);
  expectClosingReturns(w);
}

}  // namespace
}  // namespace sx::final_fantasy_1

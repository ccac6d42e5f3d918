// The Final Fantasy III window end to end: a savestate built here, edited page by page through
// the controls and the Edit menu.
#include "editors/snes_single/final_fantasy_3/final_fantasy_3_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/frame/numeric_box.h"
#include "common/frame/pager.h"
#include "editors/snes_single/final_fantasy_3/final_fantasy_3_access.h"
#include "tests/support/editor_test.h"

namespace sx::final_fantasy_3 {
namespace {

constexpr size_t kStateSize = zsnes::kStateSize;
const std::string kConfig = "FinalFantasyIIISaveGameEditor";
const test::EditorUnderTest kEditor = {"MenuEditorsSuperNintendoFinalFantasy3", "FF3",
                                       "FinalFantasyIIISaveGameEditor", "ff3.zst", kStateSize};

uint32_t Record(int k) {
  return 0x2213 + 37 * static_cast<uint32_t>(k);
}

class FF3Window : public test::EditorTest<FF3> {
 protected:
  FF3Window() : EditorTest(kEditor) {}

  // The pages are built when first shown; the helpers reach every page's controls by name.
  static FF3* built(FF3* w) {
    w->buildEveryPage();
    return w;
  }
  static QLineEdit* line(FF3* w, const QString& name) {
    return built(w)->findChild<QLineEdit*>(name);
  }
  static QComboBox* combo(FF3* w, const QString& name) {
    return built(w)->findChild<QComboBox*>(name);
  }
  static QString text(FF3* w, const QString& name) {
    return ControlText(built(w)->findChild<QWidget*>(name));
  }
  static void type(FF3* w, const QString& name, const QString& t) {
    test::TypeInto(built(w), name, t);
  }
  static void clickBox(FF3* w, const QString& name) {
    QTest::mouseClick(line(w, name), Qt::LeftButton);
  }
  static Bytes with(Bytes b, std::initializer_list<std::pair<size_t, Bytes>> changes) {
    for (const auto& [offset, bytes] : changes) {
      std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(offset));
    }
    return b;
  }
  // The pages whose frames are on show.
  static QStringList shownFrames(FF3* w) {
    QStringList shown;
    for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
      if (frame->isVisibleTo(w)) shown << frame->objectName();
    }
    shown.sort();
    return shown;
  }
};

TEST_F(FF3Window, TheMenuItemOpensItAndClosingReturnsToTheMainWindow) {
  poke(Record(0) + 0x08, {42});
  FF3* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(w, "Text2_0"), "42");  // the remembered savestate, loaded at once
  expectClosingReturns(w);
}

TEST_F(FF3Window, WindowDesign) {
  FF3* w = open();
  EXPECT_EQ(w->windowTitle(), "Final Fantasy III 1.01");
  EXPECT_EQ(w->centralWidget()->size(), Twips(0, 0, 4425, 5895).size());
  EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&Edit", "&Help"}));
  auto* file = w->findChild<QMenu*>("MenuFile");
  auto* edit = w->findChild<QMenu*>("MenuEdit");
  auto* help = w->findChild<QMenu*>("MenuHelp");
  EXPECT_EQ(test::ItemNames(file), (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::ItemCaptions(file), (QStringList{"&Load", "E&xit"}));
  EXPECT_EQ(test::ItemNames(edit),
            (QStringList{"MenuEditAllBlitzs", "MenuEditAllDances", "MenuEditAllEspers",
                         "MenuEditAllLores", "MenuEditAllMagic", "MenuEditAllRage",
                         "MenuEditAllSwordTechs", "MenuEditLineBreak", "MenuEditAllItems"}));
  EXPECT_EQ(test::ItemCaptions(edit),
            (QStringList{"All &Blitzs", "All &Dances", "All &Espers", "All &Lores",
                         "All &Magic(1-14)", "All &Rages", "All &Sword Techs", "", "All &Items"}));
  for (QAction* a : edit->actions()) {
    EXPECT_EQ(a->isSeparator(), a->objectName() == "MenuEditLineBreak");
    if (a->isSeparator()) continue;
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
  }
  EXPECT_EQ(test::ItemNames(help), (QStringList{"MenuHelpAbout"}));
  EXPECT_EQ(test::ItemCaptions(help), (QStringList{"A&bout"}));

  auto* frame1 = w->findChild<QGroupBox*>("Frame1_0");
  auto* frame2 = w->findChild<QGroupBox*>("Frame2_0");
  auto* frame3 = w->findChild<QGroupBox*>("Frame3");
  EXPECT_EQ(frame1->title(), "Character");
  EXPECT_EQ(frame2->title(), "Skills");
  EXPECT_EQ(frame3->title(), "General");
  const QWidget* area = w->centralWidget();
  EXPECT_EQ(QRect(frame1->mapTo(area, QPoint()), frame1->size()), Twips(120, 120, 4215, 2535));
  EXPECT_EQ(QRect(frame2->mapTo(area, QPoint()), frame2->size()), Twips(120, 2760, 4215, 1095));
  EXPECT_EQ(frame3->geometry(), Twips(120, 3960, 4215, 735));
  struct Button {
    const char* name;
    const char* caption;
    QRect where;
  } buttons[] = {
      {"Command3", "<<-----", Twips(240, 4920, 855, 375)},
      {"Command4", "----->>", Twips(3360, 4920, 855, 375)},
      {"Command1", "Save", Twips(1680, 5400, 1215, 375)},
      {"Command2", "Cancel", Twips(3120, 5400, 1215, 375)},
  };
  for (const Button& b : buttons) {
    auto* button = w->findChild<QPushButton*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->geometry(), b.where) << b.name;
  }
  auto* number = w->findChild<QLabel*>("Label18");
  EXPECT_EQ(number->text(), "1");
  EXPECT_EQ(number->font().pointSize(), 24);
  EXPECT_EQ(number->geometry().topLeft(), Twips(1800, 4800, 0, 0).topLeft());

  // Every page has its controls; the Float box cannot be typed into.
  for (int k = 0; k < 16; ++k) {
    const QString i = QStringLiteral("_%1").arg(k);
    for (int n = 1; n <= 12; ++n) EXPECT_NE(line(w, QStringLiteral("Text%1").arg(n) + i), nullptr);
    for (int n = 1; n <= 5; ++n) EXPECT_NE(combo(w, QStringLiteral("Combo%1").arg(n) + i), nullptr);
    EXPECT_TRUE(line(w, "Text12" + i)->isReadOnly());
  }
  for (int n = 13; n <= 16; ++n) EXPECT_NE(line(w, QStringLiteral("Text%1").arg(n)), nullptr);
  EXPECT_EQ(built(w)->findChild<QLabel*>("LabelMagicPower_3")->text(), "Magic Power");
  EXPECT_EQ(w->findChild<QLabel*>("LabelSkill4_15")->text(), "Skill #4");
  EXPECT_EQ(w->findChild<QLabel*>("LabelTime")->text(), "Time");
}

TEST_F(FF3Window, TabGoesDownTheWindowFromTheShownPage) {
  FF3* w = open();
  EXPECT_FALSE(w->windowIcon().isNull());
  auto page = [](int k) {
    QStringList names;
    for (const char* c :
         {"Text1", "Combo1", "Text2", "Text3", "Text4", "Text5", "Text12", "Text6", "Text7",
          "Text8", "Text9", "Text10", "Text11", "Combo2", "Combo3", "Combo4", "Combo5"}) {
      names << QStringLiteral("%1_%2").arg(c).arg(k);
    }
    return names;
  };
  const QStringList below = {"Text13",   "Text14",   "Text15",   "Text16",
                             "Command3", "Command4", "Command1", "Command2"};
  EXPECT_EQ(test::TabStops(w), page(0) + below);
  click(w, "Command4");
  EXPECT_EQ(test::TabStops(w), page(1) + below);
}

TEST_F(FF3Window, ListsAreFilledWithoutAFileAndBoxesStayEmpty) {
  FF3* w = open(/*remembered=*/false);
  EXPECT_TRUE(w->thisFile().isEmpty());
  for (int k : {0, 15}) {
    QComboBox* sprites = combo(w, QStringLiteral("Combo1_%1").arg(k));
    ASSERT_EQ(sprites->count(), 18);
    EXPECT_EQ(sprites->itemText(0), "Terra");
    EXPECT_EQ(sprites->itemText(17), "Kefka");
    EXPECT_EQ(sprites->findText("Banon"), -1);
    EXPECT_TRUE(sprites->isEditable());
    for (int n = 2; n <= 5; ++n) {
      QComboBox* skills = combo(w, QStringLiteral("Combo%1_%2").arg(n).arg(k));
      ASSERT_EQ(skills->count(), 30);
      EXPECT_EQ(skills->itemText(0), "Fight");
      EXPECT_EQ(skills->itemText(23), "X-Magic");
      EXPECT_EQ(skills->itemText(29), "Magitek");
      EXPECT_EQ(skills->currentText(), "");
    }
  }
  EXPECT_EQ(text(w, "Text1_0"), "");
  EXPECT_EQ(text(w, "Text13"), "");
  // Before a load the Float box shows nothing, and a click leaves it so.
  clickBox(w, "Text12_0");
  EXPECT_EQ(text(w, "Text12_0"), "");
  // Save and Cancel do nothing without a file.
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), test::PatternWith(kStateSize));
}

TEST_F(FF3Window, PagingShowsOnePageAtATime) {
  FF3* w = open();
  auto* number = w->findChild<QLabel*>("Label18");
  EXPECT_EQ(shownFrames(w), (QStringList{"Frame1_0", "Frame2_0", "Frame3"}));
  click(w, "Command3");  // nothing before page 1
  EXPECT_EQ(number->text(), "1");
  for (int i = 0; i < 15; ++i) click(w, "Command4");
  EXPECT_EQ(number->text(), "16");
  EXPECT_EQ(shownFrames(w), (QStringList{"Frame1_15", "Frame2_15", "Frame3"}));
  click(w, "Command4");  // nothing after page 16
  EXPECT_EQ(number->text(), "16");
  click(w, "Command3");
  EXPECT_EQ(number->text(), "15");
  EXPECT_EQ(shownFrames(w), (QStringList{"Frame1_14", "Frame2_14", "Frame3"}));
}

TEST_F(FF3Window, LoadShowsEachRecordFromItsOffset) {
  const uint32_t r = Record(5);
  poke(r, {0xEE});                                 // not read
  poke(r + 0x01, {21});                            // Kefka
  poke(r + 0x02, {130, 158, 165, 158, 172, 255});  // "Celes "
  poke(r + 0x08, {38});
  poke(r + 0x09, {0xE8, 0x03, 0x0F, 0x27});  // 1000 / 9999
  poke(r + 0x0D, {0x2C, 0x01, 0xFF, 0xFF});  // 300 / -1
  poke(r + 0x11, {0x40, 0x9C});              // 40000 shows as -25536
  poke(r + 0x15, {255, 2, 30, 23, 29});      // Float, Magic, NONE!, X-Magic, Magitek
  poke(r + 0x1A, {1, 2, 3, 4});
  poke(0x2473, {0xA0, 0x86, 0x01, 0x00});  // 100000
  poke(0x0E2E, {7, 8, 9});
  FF3* w = open();
  EXPECT_TRUE(box.dialogs.messages.empty());
  const QString k = "_5";
  const std::pair<QString, QString> shown[] = {
      {"Combo1" + k, "Kefka"},   {"Text1" + k, "Celes "}, {"Text2" + k, "38"},
      {"Text4" + k, "1000"},     {"Text5" + k, "9999"},   {"Text6" + k, "300"},
      {"Text7" + k, "-1"},       {"Text3" + k, "-25536"}, {"Text12" + k, "Yes"},
      {"Combo2" + k, "Magic"},   {"Combo3" + k, "NONE!"}, {"Combo4" + k, "X-Magic"},
      {"Combo5" + k, "Magitek"}, {"Text8" + k, "1"},      {"Text9" + k, "2"},
      {"Text10" + k, "3"},       {"Text11" + k, "4"},     {"Text13", "100000"},
      {"Text14", "7"},           {"Text15", "8"},         {"Text16", "9"},
  };
  for (const auto& [control, value] : shown)
    EXPECT_EQ(text(w, control), value) << control.toStdString();
}

TEST_F(FF3Window, SaveWritesExactlyTheEditedBytes) {
  poke(Record(1) + 0x15, {0, 1, 2, 3, 4});  // Float "No"; Item, Magic, Morph, Revert
  FF3* w = open();
  const Bytes before = box.readFile(state);
  click(w, "Command4");  // page 2
  const QString k = "_1";
  type(w, "Text1" + k, "Edgar");
  combo(w, "Combo1" + k)->setCurrentIndex(combo(w, "Combo1" + k)->findText("Sabin"));
  type(w, "Text2" + k, "99");
  type(w, "Text3" + k, "-2");
  type(w, "Text4" + k, "9999");
  type(w, "Text5" + k, "32767");
  type(w, "Text6" + k, "0");
  type(w, "Text7" + k, "-32768");
  type(w, "Text8" + k, "10");
  type(w, "Text9" + k, "20");
  type(w, "Text10" + k, "30");
  type(w, "Text11" + k, "255");
  clickBox(w, "Text12" + k);  // No -> Yes
  combo(w, "Combo2" + k)->setCurrentIndex(combo(w, "Combo2" + k)->findText("Fight"));
  type(w, "Combo3" + k, "Possess");
  type(w, "Combo4" + k, "NONE!");
  type(w, "Combo5" + k, "");
  type(w, "Text13", "1234567");
  type(w, "Text15", "200");  // only the second time byte
  click(w, "Command1");
  expectSaved("Final Fantasy III");
  const uint32_t r = Record(1);
  EXPECT_EQ(box.readFile(state),
            with(before, {{r + 0x01, {5}},
                          {r + 0x02, {132, 157, 160, 154, 171, 255}},
                          {r + 0x08, {99}},
                          {r + 0x09, {0x0F, 0x27, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80}},
                          {r + 0x11, {0xFE, 0xFF}},
                          {r + 0x15, {255, 0, 28, 255, 255}},
                          {r + 0x1A, {10, 20, 30, 255}},
                          {0x2473, {0x87, 0xD6, 0x12, 0x00}},
                          {0x0E2F, {200}}}));
}

TEST_F(FF3Window, FallbackTextsLeftAsShownKeepTheirBytes) {
  const uint32_t r = Record(9);
  poke(r + 0x01, {18});                              // "???"
  poke(r + 0x02, {0x41, 128, 0x00, 255, 198, 254});  // placeholders among the letters
  poke(r + 0x15, {0x80, 30, 0xFF, 31, 200});         // Float "No", three "NONE!"
  poke(0x2473, {0x10, 0x27, 0x05, 0x00});            // money above 65535
  FF3* w = open();
  const Bytes before = box.readFile(state);
  const QString k = "_9";
  EXPECT_EQ(text(w, "Combo1" + k), "???");
  EXPECT_EQ(text(w, "Text1" + k), QString::fromUtf8("\xC2\x81"
                                                    "A\xC2\x81 \xC2\x81\xC2\x81"));
  EXPECT_EQ(text(w, "Text12" + k), "No");
  EXPECT_EQ(text(w, "Combo2" + k), "NONE!");
  EXPECT_EQ(text(w, "Text13"), "337680");
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), before);
  // The Float box clicked there and back still shows "No": its byte stays too.
  clickBox(w, "Text12" + k);
  EXPECT_EQ(text(w, "Text12" + k), "Yes");
  clickBox(w, "Text12" + k);
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), before);
  // Texts the person typed or chose are translated: a new name pads with 255, a sprite that
  // names none leaves the byte, Float "Yes" writes 255, a command its code, an empty one 255.
  type(w, "Text1" + k, "Ab");
  type(w, "Combo1" + k, "Nobody");
  clickBox(w, "Text12" + k);
  type(w, "Combo4" + k, "Fight");
  type(w, "Combo5" + k, "");
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), with(before, {{r + 0x02, {128, 155, 255, 255, 255, 255}},
                                               {r + 0x15, {255}},
                                               {r + 0x18, {0, 255}}}));
}

TEST_F(FF3Window, CheckedFillsAreWrittenByEverySaveUntilUnchecked) {
  FF3* w = open();
  const Bytes before = box.readFile(state);
  item(w, "MenuEditAllItems")->trigger();
  item(w, "MenuEditAllLores")->trigger();
  EXPECT_EQ(box.readFile(state), before);  // nothing until a save
  click(w, "Command1");
  Bytes expected = with(before, {{0x293C, {0xFF, 0xFF}}});
  for (uint32_t n = 0; n < 256; ++n) expected[0x247C + n] = static_cast<uint8_t>(n);
  for (uint32_t b = 0x257C; b <= 0x267B; ++b) expected[b] = 99;
  EXPECT_EQ(box.readFile(state), expected);
  EXPECT_TRUE(item(w, "MenuEditAllItems")->isChecked());
  // Written again by the next save, also after Cancel.
  box.writeFile(state, before);
  click(w, "Command2");
  EXPECT_TRUE(item(w, "MenuEditAllItems")->isChecked());
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), expected);
  // Clicked twice: unchecked, neither range is written.
  box.writeFile(state, before);
  item(w, "MenuEditAllItems")->trigger();
  EXPECT_FALSE(item(w, "MenuEditAllItems")->isChecked());
  item(w, "MenuEditAllLores")->trigger();
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state), before);
  // Every other item, each its own range.
  for (const char* name : {"MenuEditAllBlitzs", "MenuEditAllDances", "MenuEditAllEspers",
                           "MenuEditAllMagic", "MenuEditAllRage", "MenuEditAllSwordTechs"}) {
    item(w, name)->trigger();
  }
  click(w, "Command1");
  expected = before;
  for (auto [from, to] : {std::pair{0x293B, 0x293B},
                          {0x2960, 0x2960},
                          {0x267C, 0x267F},
                          {0x2681, 0x2907},
                          {0x293E, 0x295F},
                          {0x290A, 0x290A}}) {
    for (int b = from; b <= to; ++b) expected[static_cast<size_t>(b)] = 0xFF;
  }
  EXPECT_EQ(box.readFile(state), expected);
}

TEST_F(FF3Window, CancelReadsTheFileAgainAndKeepsThePageAndMarks) {
  poke(Record(2) + 0x08, {12});
  FF3* w = open();
  click(w, "Command4");
  click(w, "Command4");
  item(w, "MenuEditAllMagic")->trigger();
  type(w, "Text2_2", "77");
  type(w, "Text13", "5");
  click(w, "Command2");
  EXPECT_EQ(text(w, "Text2_2"), "12");
  EXPECT_EQ(w->findChild<QLabel*>("Label18")->text(), "3");
  EXPECT_TRUE(item(w, "MenuEditAllMagic")->isChecked());
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(FF3Window, AValueTheFieldCannotHoldIsRefusedOnItsPage) {
  FF3* w = built(open());
  test::ExpectRefusals(
      box, w, "Command1", "Command2", state, "Final Fantasy III",
      std::vector<test::NamedRefusal>{
          {"Text9_0", "fast", "Character 1 Speed must be a whole number from 0 to 255."},
          {"Text16", "", "Time (third box) must be a whole number from 0 to 255."},
          {"Text2_6", "256", "Character 7 Level must be a whole number from 0 to 255."},
          {"Text5_12", "40000", "Character 13 Max HP must be a whole number from -32768 to 32767."},
      });
  // The refused box's page is brought forward.
  EXPECT_EQ(w->findChild<QLabel*>("Label18")->text(), "13");
}

TEST_F(FF3Window, ANameTakesSixCharactersAndTheListsTakeTypedText) {
  FF3* w = open();
  type(w, "Text1_0", "Cyan Garamonde");
  EXPECT_EQ(text(w, "Text1_0"), "Cyan G");
  type(w, "Combo2_0", "Whatever I like");
  EXPECT_EQ(text(w, "Combo2_0"), "Whatever I like");
  EXPECT_EQ(combo(w, "Combo2_0")->count(), 30);  // typed text joins no list
}

TEST_F(FF3Window, ExitEndsTheProgramAndAboutSaysWhatItEdits) {
  FF3* w = open();
  EXPECT_TRUE(about(w, "FFIII Editor")
                  .startsWith("Finally, an FFIII editor!  This only edits characters\r\n"
                              "right now.  I will add more later, maybe an item editor\r\n"));
  // Another file chosen, then Exit: the program ends and the configuration file still names
  // the first one.
  const std::string other = box.makeFile("other.zst", kStateSize);
  load(w, other);
  item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(FF3Window, FileLoadReadsTheChosenFileAndKeepsThePage) {
  const std::string other = box.makeFile("other.zs1", kStateSize);
  box.poke(other, Record(1) + 0x08, {64});
  FF3* w = open();
  click(w, "Command4");
  load(w, other);
  ASSERT_EQ(box.dialogs.openFilters.size(), 1u);
  EXPECT_EQ(box.dialogs.openFilters[0], "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_EQ(w->thisFile().toStdString(), other);
  EXPECT_EQ(text(w, "Text2_1"), "64");
  EXPECT_EQ(w->findChild<QLabel*>("Label18")->text(), "2");
}

}  // namespace
}  // namespace sx::final_fantasy_3

// The three Shining Force II windows end to end: opened from the Editors menu and through their
// "&More" menus on savestates built here, edited page by page, saved, and handed over.
#include "editors/genesis/shining_force_2/shining_force_2_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>

#include "tests/support/editor_test.h"

namespace sx::shining_force_2 {
namespace {

constexpr size_t kSize = 0x112E9;  // just past Claude's movement
const std::string kConfig = "ShiningForceIISaveGameEditor";
const QString kTitle = QStringLiteral("Shining Force II");

// Each window's records, page by page, and a record's values in the order a page shows them.
const std::vector<int> kRecordsOf[3] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12},
    {13, 14, 15, 16, 17, 18, 19, 11, 20, 21, 22, 23},
    {24, 25, 26, 27, 28, 29},
};
constexpr uint32_t kRowOffsets[9] = {0x0, 0x4, 0x2, 0x6, 0x5, 0x7, 0x9, 0xB, 0xD};

uint32_t At(int record, int row) {
  return 0x10C83 + 0x38 * uint32_t(record) + kRowOffsets[row];
}

class ShiningForce2Window : public test::EditorTest<ShiningForceII> {
 protected:
  ShiningForce2Window()
      : EditorTest({"MenuEditorsGenesisShiningForceII", "ShiningForceII", kConfig.c_str(),
                    "sf2.gs0", kSize}) {}

  static ShiningForceII* part(int n) {
    return static_cast<ShiningForceII*>(findWindow(kParts[size_t(n - 1)].windowClass));
  }
  // "Part &<to>" of the window's "&More" menu.
  static void more(QWidget* w, int to) {
    test::Item(w, QStringLiteral("MenuMorePart%1").arg(to).toUtf8().constData())->trigger();
    settle();
  }
  // Part I from the Editors menu (on the remembered savestate, or none), then the part asked for.
  ShiningForceII* openPart(int n, bool remembered = true) {
    ShiningForceII* w = open(remembered);
    if (n != 1) {
      more(w, n);
      w = part(n);
    }
    return w;
  }
  static QString path(ShiningForceII* w) { return w->thisFile(); }
};

TEST_F(ShiningForce2Window, OpensOnPageHeroWithEveryPageAlreadyRead) {
  poke(At(0, 0), {0});
  poke(At(12, 0), {255});
  ShiningForceII* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Shining Force II - Part I v1.02");
  EXPECT_EQ(tabs(w)->currentIndex(), 0);
  EXPECT_EQ(tabs(w)->tabText(0), "Hero");
  EXPECT_EQ(text(w, 1), "0");
  EXPECT_EQ(text(w, 2), QString::number(test::PatternByte(At(0, 1))));
  EXPECT_EQ(text(w, 100), "255");
  EXPECT_EQ(text(w, 108), QString::number(test::PatternByte(At(12, 8))));
  expectClosingReturns(w);
}

TEST_F(ShiningForce2Window, WindowDesign) {
  const QStringList tabsOf[3] = {
      {"Hero", "Sarah", "Chester", "Jaha", "Kazin", "Slade", "Turtle", "Peter", "May", "Gerhalt",
       "Luke", "Rick"},
      {"Elric", "Eric", "Karna", "Randolf", "Tyrin", "Janet", "Higins", "Rohde", "Screech", "Taya",
       "Frayja", "Jaro"},
      {"Gyan", "Sheela", "Zynk", "Chaz", "Lemon", "Claude"},
  };
  const char* captions[3] = {"Shining Force II - Part I v1.02", "Shining Force II - Part II v1.02",
                             "Shining Force III - Part II v1.02"};
  const QStringList moreItems[3] = {{"MenuMorePart2=Part &2", "MenuMorePart3=Part &3"},
                                    {"MenuMorePart1=Part &1", "MenuMorePart3=Part &3"},
                                    {"MenuMorePart1=Part &1", "MenuMorePart2=Part &2"}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ShiningForceII* w = openPart(n, /*remembered=*/false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), kParts[size_t(n - 1)].windowClass);
    EXPECT_EQ(w->windowTitle(), captions[n - 1]);
    const QStringList& names = tabsOf[n - 1];
    ASSERT_EQ(tabs(w)->count(), names.size());
    for (int k = 0; k < names.size(); ++k) {
      EXPECT_EQ(tabs(w)->tabText(k), names[k]);
      QWidget* page = tabs(w)->widget(k);
      EXPECT_EQ(page->objectName(), QStringLiteral("Picture1_%1").arg(k));
      for (int r = 1; r <= 9; ++r) {
        EXPECT_TRUE(page->isAncestorOf(test::BoxOf(w, 9 * k + r))) << k << " " << r;
        EXPECT_EQ(text(w, 9 * k + r), QString());
      }
    }
    QStringList labels;
    for (QLabel* l : tabs(w)->widget(0)->findChildren<QLabel*>()) labels << l->text();
    EXPECT_EQ(labels, (QStringList{"Level", "Hp", "Max HP", "MP", "Max MP", "Attack", "Defense",
                                   "Agility", "Movement"}));
    EXPECT_EQ(caption(w, "Command1"), "Save!");
    EXPECT_EQ(caption(w, "Command2"), "Cancel");
    // One size for the three windows: the tab strip fills it, the buttons stand on the strip
    // below the panels, and each page's rows stand where the window puts them, in every tab.
    QWidget* area = w->centralWidget();
    EXPECT_EQ(area->size(), Twips(0, 0, 7935, 6015).size());
    EXPECT_EQ(tabs(w)->geometry(), area->rect());
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->geometry(), Twips(4080, 5520, 1335, 375));
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->geometry(), Twips(5640, 5520, 1335, 375));
    for (int k : {0, int(names.size()) - 1}) {
      tabs(w)->setCurrentIndex(k);
      QCoreApplication::processEvents();
      for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(test::BoxOf(w, 9 * k + r)->mapTo(area, QPoint(0, 0)),
                  Twips(360 + 2760, 1080 + 240 + 360 * (r - 1), 0, 0).topLeft())
            << k << " " << r;
      }
    }
    tabs(w)->setCurrentIndex(0);
    EXPECT_EQ(test::ItemCaptions(w->menuBar()), (QStringList{"&File", "&More", "&Help"}));
    EXPECT_EQ(test::ItemCaptions(w->findChild<QMenu*>("MenuFile")),
              (QStringList{"&Load", "E&xit"}));
    EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"MenuFileLoad", "MenuFileExit"}));
    QStringList more;
    for (QAction* a : w->findChild<QMenu*>("MenuMore")->actions()) {
      more << a->objectName() + "=" + a->text();
      EXPECT_FALSE(a->isCheckable());
    }
    EXPECT_EQ(more, moreItems[n - 1]);
    EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "A&bout");
    EXPECT_EQ(w->findChild<QAction*>("MenuFileLimit"), nullptr);

    // "Save!", "Cancel", the tab strip, then the boxes page by page.
    QStringList order;
    QWidget* first = w->findChild<QPushButton*>("Command1");
    QWidget* at = first;
    do {
      if (qobject_cast<QTabBar*>(at) && at->parentWidget() == tabs(w)) {
        order << "TabStrip1";
      } else if (at->objectName().contains(QRegularExpression("^(Command|Text)\\d+$"))) {
        order << at->objectName();
      }
      at = at->nextInFocusChain();
    } while (at != first);
    QStringList want = {"Command1", "Command2", "TabStrip1"};
    for (int b = 1; b <= 9 * names.size(); ++b) want << QStringLiteral("Text%1").arg(b);
    EXPECT_EQ(order, want);
    test::CloseAllWindows();
  }
}

// Every box of a window written at once: TextN holds N, at its page's record and its row's byte.
TEST_F(ShiningForce2Window, EachWindowWritesItsOwnRecordsAndNoOtherByte) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    box.writeFile(state, expected());
    ShiningForceII* w = openPart(k);
    ASSERT_NE(w, nullptr);
    Bytes want = expected();
    const std::vector<int>& records = kRecordsOf[k - 1];
    for (size_t p = 0; p < records.size(); ++p) {
      for (int r = 0; r < 9; ++r) {
        const int n = int(9 * p) + r + 1;
        type(w, n, QString::number(n));
        want[At(records[p], r)] = uint8_t(n);
      }
    }
    box.dialogs.messages.clear();
    click(w, "Command1");
    expectSaved(kTitle);
    EXPECT_EQ(box.readFile(state), want);
    test::CloseAllWindows();
  }
}

TEST_F(ShiningForce2Window, RohdesLevelIsRecordElevenOnPartTwo) {
  ShiningForceII* w = openPart(2);
  EXPECT_EQ(tabs(w)->tabText(7), "Rohde");
  type(w, 64, "5");
  box.dialogs.messages.clear();
  click(w, "Command1");
  expectSaved(kTitle);
  EXPECT_EQ(box.readFile(state), expected({{0x10EEB, {5}}}));
}

TEST_F(ShiningForce2Window, ValuesAreSavedAsTypedAndDecimalsRoundedHalfToEven) {
  ShiningForceII* w = open();
  type(w, 2, "200");  // Hero's Hp, above ...
  type(w, 3, "50");   // ... his Max HP: nothing compares them
  test::BoxOf(w, 4)->setText("2.5");
  test::BoxOf(w, 5)->setText("3.5");
  test::BoxOf(w, 6)->setText("007");
  click(w, "Command1");
  expectSaved(kTitle);
  EXPECT_EQ(box.readFile(state), expected({{At(0, 1), {200}},
                                           {At(0, 2), {50}},
                                           {At(0, 3), {2}},
                                           {At(0, 4), {4}},
                                           {At(0, 5), {7}}}));
  EXPECT_EQ(text(w, 6), "007");  // the boxes keep what was typed
}

TEST_F(ShiningForce2Window, SelectingATabShowsItsPanelAlone) {
  ShiningForceII* w = openPart(2);
  tabs(w)->tabBar()->setCurrentIndex(7);
  QCoreApplication::processEvents();
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(tabs(w)->widget(k)->isVisible(), k == 7) << k;
  }
  EXPECT_EQ(tabs(w)->currentWidget()->objectName(), "Picture1_7");
  tabs(w)->tabBar()->setCurrentIndex(0);
  EXPECT_TRUE(tabs(w)->widget(0)->isVisible());
  EXPECT_FALSE(tabs(w)->widget(7)->isVisible());
  // Switching pages keeps every box's text.
  EXPECT_EQ(text(w, 64), QString::number(test::PatternByte(0x10EEB)));
}

TEST_F(ShiningForce2Window, CancelRestoresEveryPageAndRefusalsWriteNothing) {
  ShiningForceII* w = open();
  type(w, 10, "1");
  type(w, 100, "2");
  click(w, "Command2");
  EXPECT_EQ(text(w, 10), QString::number(test::PatternByte(At(1, 0))));
  EXPECT_EQ(text(w, 100), QString::number(test::PatternByte(At(12, 0))));
  test::ExpectRefusals(box, w, "Command1", "Command2", state, kTitle,
                       {
                           {1, "", "Hero Level must be a number from 0 to 255."},
                           {12, "-1", "Sarah Max HP must be a number from 0 to 255."},
                           {50, "abc", "Slade Max MP must be a number from 0 to 255."},
                           {108, "256", "Rick Movement must be a number from 0 to 255."},
                       });
  EXPECT_EQ(tabs(w)->currentIndex(), 11);  // the page at fault is brought into view
}

TEST_F(ShiningForce2Window, WithoutARememberedPathTheBoxesStayEmptyAndNothingIsWritten) {
  ShiningForceII* w = openPart(1, /*remembered=*/false);
  type(w, 1, "5");
  click(w, "Command1");
  click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(text(w, 1), "5");
  more(w, 3);
  EXPECT_EQ(text(part(3), 1), QString());
  EXPECT_EQ(box.readFile(state), expected());
}

// Part I > Part II > Part III > Part I, each on the path the closing window wrote.
TEST_F(ShiningForce2Window, HandOversCarryThePathThroughTheSharedConfigurationFile) {
  const std::string other = box.makeFile("other.gs0", kSize);
  const std::string third = box.makeFile("third.gs0", kSize);
  box.poke(other, At(13, 0), {42});
  box.poke(third, At(0, 0), {43});
  ShiningForceII* w = open();
  load(w, other);
  type(w, 1, "9");  // dropped without a question
  more(w, 2);
  EXPECT_EQ(part(1), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);  // Part I went back to the main window
  EXPECT_EQ(box.config(kConfig), other + "\r\n");
  ShiningForceII* second = part(2);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(path(second).toStdString(), other);
  EXPECT_EQ(text(second, 1), "42");

  more(second, 3);
  EXPECT_EQ(part(2), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);
  ASSERT_NE(part(1), nullptr);
  ASSERT_NE(part(3), nullptr);
  EXPECT_TRUE(part(1)->isVisible());
  EXPECT_TRUE(part(3)->isVisible());
  EXPECT_EQ(path(part(1)).toStdString(), other);
  EXPECT_EQ(path(part(3)).toStdString(), other);

  // Part I, already open, keeps its own file when Part III hands back to it.
  load(part(1), third);
  more(part(3), 1);
  EXPECT_EQ(part(3), nullptr);
  EXPECT_EQ(path(part(1)).toStdString(), third);
  EXPECT_EQ(text(part(1), 1), "43");
  EXPECT_EQ(box.config(kConfig), other + "\r\n");

  // Part III to Part II with Part I open: Part II reads what Part III wrote.
  more(part(1), 3);
  EXPECT_EQ(box.mainWindowShown, 2);
  EXPECT_EQ(path(part(3)).toStdString(), third);
  more(part(3), 2);
  EXPECT_EQ(part(3), nullptr);
  EXPECT_EQ(path(part(1)).toStdString(), third);
  EXPECT_EQ(path(part(2)).toStdString(), third);
  EXPECT_EQ(box.mainWindowShown, 2);

  // Closing Part II shows Part I; nothing was ever saved.
  part(2)->close();
  settle();
  EXPECT_EQ(part(2), nullptr);
  EXPECT_TRUE(part(1)->isVisible());
  EXPECT_TRUE(box.dialogs.questionsAsked.empty());
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), expected());
  EXPECT_EQ(box.readFile(other), test::PatternWith(kSize, {{At(13, 0), {42}}}));
}

// A file long enough for Part I but not for Part II: Part I, opened from the menu, reads it;
// Part II, handed over to on it, says why its boxes stay empty.
TEST_F(ShiningForce2Window, AHandOverToAWindowThatCannotReadTheFileSaysSo) {
  const std::string partOne = box.makeFile("part1.gs0", 69425);
  box.writeConfig(kConfig, partOne + "\r\n");
  ShiningForceII* w = open(/*remembered=*/false);
  EXPECT_EQ(path(w).toStdString(), partOne);
  more(w, 2);
  ShiningForceII* second = part(2);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->loaded());
  EXPECT_EQ(text(second, 1), QString());
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, kTitle);
  EXPECT_EQ(box.dialogs.messages[0].text,
            QStringLiteral("The file \"%1\" is too short: it holds 69425 bytes, and this editor "
                           "needs at least 70041 bytes.")
                .arg(QString::fromStdString(partOne)));
  // Its Save, as with no file chosen, writes nothing; the file stays remembered.
  box.dialogs.messages.clear();
  click(second, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(partOne), test::PatternWith(69425, {}));
  second->close();
  settle();
  EXPECT_EQ(box.config(kConfig), partOne + "\r\n");
}

TEST_F(ShiningForce2Window, ClosingPartTwoOpensPartOneAfreshOnItsPath) {
  const std::string other = box.makeFile("other.gs0", kSize);
  ShiningForceII* second = openPart(2);
  load(second, other);
  second->close();
  settle();
  ASSERT_NE(part(1), nullptr);
  EXPECT_EQ(path(part(1)).toStdString(), other);
  EXPECT_EQ(box.mainWindowShown, 1);  // only when Part I handed over
}

// Another program removes the savestate while Part II or Part III is open: Part I, brought back
// when that window closes, says why its boxes stay empty, as a hand-over does.
TEST_F(ShiningForce2Window, PartOneBroughtBackOnAFileThatIsGoneSaysWhy) {
  for (int n : {2, 3}) {
    SCOPED_TRACE(n);
    box.writeFile(state, expected());
    ShiningForceII* w = openPart(n);
    ASSERT_TRUE(w->loaded());
    std::filesystem::remove(state);
    box.dialogs.messages.clear();
    w->close();
    settle();
    ShiningForceII* first = part(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->loaded());
    EXPECT_EQ(text(first, 1), QString());
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, kTitle);
    EXPECT_EQ(box.dialogs.messages[0].text,
              QStringLiteral("The file \"%1\" does not exist.").arg(QString::fromStdString(state)));
    EXPECT_FALSE(std::filesystem::exists(state));
    first->close();
    settle();
  }
}

TEST_F(ShiningForce2Window, ExitEndsTheProgramWithoutWritingTheConfiguration) {
  const std::string other = box.makeFile("other.gs0", kSize);
  ShiningForceII* w = openPart(3);
  load(w, other);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Genecyst Savestates (*.gs*);;All Files (*.*)");
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(ShiningForce2Window, TheSameAboutBoxInEveryWindow) {
  const QStringList lines = {
      "WHOA!  This game has a ton of characters!!  Well, these are",
      "the characters I have so far.  I'm sure there are much more",
      "characters =\u00de.  I will add more characters as I find them! ",
      "The functions available are probably gonna be the only things",
      "in this editor =(.  Hope you enjoy!",
      "",
      kMadeByLine,
      kUpdatesLine,
  };
  ShiningForceII* w = open();
  EXPECT_EQ(test::AboutLines(box, w, "Shining Force II Quorvel"), lines);
  more(w, 3);
  EXPECT_EQ(test::AboutLines(box, part(3), "Shining Force II Quorvel"), lines);
}

}  // namespace
}  // namespace sx::shining_force_2

// The two Ogre Battle windows end to end: a savestate built here, paged through, edited through
// the unit panels and the menus, saved, and handed over between the windows.
#include "editors/snes_single/ogre_battle/ogre_battle_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>

#include "common/frame/pager.h"
#include "shell/main_window.h"
#include "tests/support/editor_test.h"
#include "tests/support/layout_check.h"

namespace sx::ogre_battle {
namespace {

constexpr size_t kStateSize = 0x20C13;
const std::string kConfig = "OgreBattleSaveGameEditor";

// Where a value of a unit slot lies, and its bytes as the pattern file holds them.
uint32_t At(const char* array, int slot) {
  for (const UnitValue& v : UnitValues()) {
    if (std::string(v.array) == array) return v.base + uint32_t(slot) * v.width.bytes;
  }
  throw std::runtime_error(array);
}

class OgreBattleWindow : public test::EditorTest<OgreBattle> {
 protected:
  OgreBattleWindow()
      : EditorTest({"MenuEditorsSuperNintendoOgreBattle", "OgreBattle", kConfig.c_str(), "ogre.zst",
                    kStateSize}) {}

  // The window of either half, shown at once (the menu opens the first).
  static OgreBattle* make(const Half& half) {
    return static_cast<OgreBattle*>(showWindow(QString::fromUtf8(half.windowClass), [&half] {
      return static_cast<QWidget*>(new OgreBattle(half));
    }));
  }
  OgreBattle* openHalf(const Half& half) {
    box.writeConfig(kConfig, state + "\r\n");
    return make(half);
  }
  static OgreBattle* loaded(const char* windowClass) {
    return static_cast<OgreBattle*>(findWindow(QString::fromUtf8(windowClass)));
  }
  // The panels are built when first shown; these reach every panel's controls by name.
  static QLineEdit* value(OgreBattle* w, const char* array, int panel) {
    w->buildEveryPage();
    return w->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(array).arg(panel));
  }
  static QComboBox* classBox(OgreBattle* w, int panel) {
    w->buildEveryPage();
    return w->findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(panel));
  }
  static QString text(OgreBattle* w, const char* array, int panel) {
    if (std::string(array) == "Combo1") return classBox(w, panel)->currentText();
    return value(w, array, panel)->text();
  }
  static void type(QLineEdit* edit, const QString& t) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, t);
  }
  static void item(OgreBattle* w, const char* name) { test::Item(w, name)->trigger(); }
  static QString unitNumber(OgreBattle* w) { return w->findChild<QLabel*>("Label1")->text(); }
  static QString panelInView(OgreBattle* w) {
    return w->pager()->stack()->currentWidget()->objectName();
  }
};

TEST_F(OgreBattleWindow, TheMenuItemOpensTheFirstWindowAndClosingReturnsToTheMainWindow) {
  OgreBattle* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(unitNumber(w), "1");
  // The remembered savestate, loaded at once.
  EXPECT_EQ(text(w, "Text3", 0), QString::number(test::PatternByte(At("Text3", 0))));
  expectClosingReturns(w);
}

TEST_F(OgreBattleWindow, WindowDesign) {
  OgreBattle* w = make(kFirstHalf);  // no configuration file: nothing loaded
  EXPECT_EQ(w->windowTitle(), "Ogre Battle v1.05");
  auto* title = w->findChild<QLabel*>("Label10");
  EXPECT_EQ(title->text(), "Ogre Battle");
  EXPECT_EQ(title->font().pointSize(), 18);
  EXPECT_EQ(w->findChild<QLabel*>("Label1")->font().pointSize(), 18);
  struct Button {
    const char* name;
    const char* caption;
    QRect where;
  } buttons[] = {
      {"Command3", "<----------Back", Twips(120, 2160, 1695, 375)},
      {"Command4", "Forward---------->", Twips(3120, 2160, 1695, 375)},
      {"Command5", "Show Classes", Twips(120, 2880, 1695, 375)},
      {"Command1", "Save!", Twips(2160, 2880, 1095, 375)},
      {"Command2", "Cancel", Twips(3720, 2880, 1095, 375)},
  };
  for (const Button& b : buttons) {
    auto* button = w->findChild<QPushButton*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->geometry(), b.where) << b.name;
  }
  EXPECT_EQ(w->pager()->stack()->count(), kPanels);
  for (int p = 0; p < kPanels; ++p) {
    ASSERT_NE(w->findChild<QWidget*>(QStringLiteral("Picture1_%1").arg(p)), nullptr) << p;
    for (const UnitValue& v : UnitValues()) {
      EXPECT_EQ(text(w, v.array, p), QString()) << v.array << p;
    }
    EXPECT_TRUE(classBox(w, p)->isEditable());
    EXPECT_EQ(classBox(w, p)->count(), 0);
  }
  EXPECT_EQ(panelInView(w), "Picture1_0");

  auto names = [](QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << a->objectName() + "=" + a->text();
    return out;
  };
  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Other Stuff", "&Help"}));
  EXPECT_EQ(names(w->findChild<QMenu*>("MenuFile")),
            (QStringList{"MenuFileLoad=&Load", "MenuFileExit=E&xit"}));
  EXPECT_EQ(names(w->findChild<QMenu*>("MenuOtherStuff")),
            (QStringList{"MenuOtherStuffChar4996=Char 49-96!",
                         "Separator1=", "MenuOtherStuffMaxOut=&Max out!",
                         "MenuOtherStuffLowAli=&Low Ali", "MenuOtherStuffHighAli=&High Ali"}));
  EXPECT_EQ(names(w->findChild<QMenu*>("MenuHelp")), (QStringList{"MenuHelpAbout=A&bout"}));

  OgreBattle* second = make(kSecondHalf);
  EXPECT_EQ(second->objectName(), "OgreBattle2");
  EXPECT_EQ(second->windowTitle(), "Ogre Battle v1.05");
  EXPECT_EQ(unitNumber(second), "49");
  EXPECT_EQ(names(second->findChild<QMenu*>("MenuOtherStuff")).front(),
            "MenuOtherStuffChar4997=Char. 1-48");
  // An icon of each window's own.
  const QImage icon = w->windowIcon().pixmap(32).toImage();
  EXPECT_FALSE(icon.isNull());
  EXPECT_NE(icon, second->windowIcon().pixmap(32).toImage());
}

TEST_F(OgreBattleWindow, PagingStaysWithinEachWindowsUnits) {
  OgreBattle* w = open();
  click(w, "Command3");  // nothing before unit 1
  EXPECT_EQ(unitNumber(w), "1");
  EXPECT_EQ(panelInView(w), "Picture1_0");
  click(w, "Command4");
  EXPECT_EQ(unitNumber(w), "2");
  EXPECT_EQ(panelInView(w), "Picture1_1");
  for (int i = 0; i < 60; ++i) click(w, "Command4");
  EXPECT_EQ(unitNumber(w), "48");  // panel 48 is never brought into view
  EXPECT_EQ(panelInView(w), "Picture1_47");
  // Loading, saving and the menus leave the unit in view as it is.
  click(w, "Command2");
  click(w, "Command1");
  item(w, "MenuOtherStuffHighAli");
  EXPECT_EQ(unitNumber(w), "48");

  OgreBattle* second = make(kSecondHalf);
  click(second, "Command3");
  EXPECT_EQ(unitNumber(second), "49");
  click(second, "Command4");
  EXPECT_EQ(unitNumber(second), "50");
  click(second, "Command3");
  EXPECT_EQ(unitNumber(second), "49");
  EXPECT_EQ(panelInView(second), "Picture1_0");
  for (int i = 0; i < 60; ++i) click(second, "Command4");
  EXPECT_EQ(unitNumber(second), "96");
  EXPECT_EQ(panelInView(second), "Picture1_47");
}

// Each window reads and writes its own unit slots and no other byte.
TEST_F(OgreBattleWindow, EachWindowShowsAndWritesItsOwnSlots) {
  for (const Half& half : {kFirstHalf, kSecondHalf}) {
    SCOPED_TRACE(half.windowClass);
    box.writeFile(state, expected({}));
    const int s0 = half.firstSlot, s6 = half.firstSlot + 6, s48 = half.firstSlot + 48;
    poke(At("Text1", s0), {0xFF, 0xFF});
    poke(At("Text2", s6), {0x0F, 0x27});
    poke(At("Text7", s48), {200});
    poke(At("Combo1", s6), {48});
    OgreBattle* w = openHalf(half);
    EXPECT_EQ(text(w, "Text1", 0), "-1");
    EXPECT_EQ(text(w, "Text2", 6), "9999");
    EXPECT_EQ(text(w, "Text7", 48), "200");
    EXPECT_EQ(text(w, "Combo1", 6), "Dragon");
    for (const UnitValue& v : UnitValues()) {
      if (v.width.bytes != 1 || std::string(v.array) == "Combo1") continue;
      EXPECT_EQ(text(w, v.array, 20), QString::number(test::PatternByte(At(v.array, s0 + 20))));
    }
    // Unit 7 of the window, paged to as a person would.
    for (int i = 0; i < 6; ++i) click(w, "Command4");
    type(value(w, "Text1", 6), "-5");
    type(value(w, "Text2", 6), "700");
    type(value(w, "Text5", 6), "255");
    type(value(w, "Text8", 6), "0");
    type(classBox(w, 6)->lineEdit(), "Wise Man *");
    type(value(w, "Text7", 6), "12");
    box.dialogs.messages.clear();
    click(w, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
    EXPECT_EQ(box.dialogs.messages[0].title, "Ogre Battle");
    EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(box.readFile(state), expected({{At("Text1", s0), {0xFF, 0xFF}},
                                             {At("Text2", s6), {0xBC, 0x02}},
                                             {At("Text7", s48), {200}},
                                             {At("Combo1", s6), {82}},
                                             {At("Text1", s6), {0xFB, 0xFF}},
                                             {At("Text5", s6), {255}},
                                             {At("Text8", s6), {0}},
                                             {At("Text7", s6), {12}}}));
    w->close();
  }
}

TEST_F(OgreBattleWindow, ClassBoxesByNameOrNumberAndTheirListsOnRequest) {
  poke(At("Combo1", 0), {84});
  poke(At("Combo1", 1), {86});
  OgreBattle* w = open();
  EXPECT_EQ(text(w, "Combo1", 0), "84");
  EXPECT_EQ(text(w, "Combo1", 1), "Queen *");
  for (int p = 0; p < kPanels; ++p) EXPECT_EQ(classBox(w, p)->count(), 0) << p;
  click(w, "Command5");
  for (int p = 0; p < kPanels; ++p) ASSERT_EQ(classBox(w, p)->count(), 97) << p;
  QComboBox* list = classBox(w, 1);
  EXPECT_EQ(list->itemText(0), "Amazon");
  EXPECT_EQ(list->itemText(96), "Zombie Dragon");
  for (int i = 1; i < list->count(); ++i) {
    EXPECT_LE(list->itemText(i - 1).compare(list->itemText(i), Qt::CaseInsensitive), 0);
  }
  EXPECT_EQ(text(w, "Combo1", 0), "84");  // the texts stay
  EXPECT_EQ(text(w, "Combo1", 1), "Queen *");
  click(w, "Command5");
  EXPECT_EQ(classBox(w, 48)->count(), 194);
  EXPECT_EQ(list->itemText(0), "Amazon");
  EXPECT_EQ(list->itemText(1), "Amazon");
  // Cancel reads the file again and keeps the lists.
  click(w, "Command2");
  EXPECT_EQ(classBox(w, 0)->count(), 194);
  // An unknown code goes back as it was; a name picked from the list writes its code.
  classBox(w, 1)->setCurrentIndex(classBox(w, 1)->findText("Prince(1)"));
  type(classBox(w, 2)->lineEdit(), "42");
  click(w, "Command1");
  EXPECT_EQ(box.readFile(state),
            expected({{At("Combo1", 0), {84}}, {At("Combo1", 1), {88}}, {At("Combo1", 2), {42}}}));
}

// Once the lists are filled, every class name shows whole in its box, as do the widest hit
// points in theirs.
TEST_F(OgreBattleWindow, EveryClassNameAndHitPointsFitTheirBoxes) {
  OgreBattle* w = open();
  click(w, "Command5");
  value(w, "Text1", 0)->setText("-32768");
  value(w, "Text2", 0)->setText("-32768");
  w->show();
  QCoreApplication::processEvents();
  for (const std::string& problem : test::LayoutProblems(w, {}, "OgreBattle")) {
    ADD_FAILURE() << problem;
  }
}

TEST_F(OgreBattleWindow, MaxOutAsksForHitPointsAndSetsEveryUnit) {
  poke(At("Text7", 3), {77});
  poke(At("Text1", 0), {16, 0});
  OgreBattle* w = open();
  box.dialogs.inputAnswers.push_back(std::nullopt);  // cancelled
  box.dialogs.inputAnswers.push_back(QString());     // empty
  item(w, "MenuOtherStuffMaxOut");
  item(w, "MenuOtherStuffMaxOut");
  ASSERT_EQ(box.dialogs.inputsAsked.size(), 2u);
  EXPECT_EQ(box.dialogs.inputsAsked[0], (std::pair<QString, QString>("Enter HP", "How much HP??")));
  EXPECT_EQ(text(w, "Text1", 0), "16");  // nothing changed
  box.dialogs.inputAnswers.push_back(QString("999"));
  item(w, "MenuOtherStuffMaxOut");
  // Nothing is written until Save!
  EXPECT_EQ(box.readFile(state), expected({{At("Text7", 3), {77}}, {At("Text1", 0), {16, 0}}}));
  for (int p = 0; p < kPanels; ++p) {
    EXPECT_EQ(text(w, "Text1", p), "999");
    EXPECT_EQ(text(w, "Text2", p), "999");
    for (const char* stat : {"Text3", "Text4", "Text5", "Text6", "Text8"}) {
      EXPECT_EQ(text(w, stat, p), "255") << stat << p;
    }
  }
  EXPECT_EQ(text(w, "Text7", 3), "77");
  click(w, "Command1");
  Bytes want = expected({});
  for (int slot = 0; slot < kPanels; ++slot) {  // slot 48 too, on the panel never in view
    for (const char* hp : {"Text1", "Text2"}) {
      want[At(hp, slot)] = 0xE7;
      want[At(hp, slot) + 1] = 0x03;
    }
    for (const char* stat : {"Text3", "Text4", "Text5", "Text6", "Text8"}) {
      want[At(stat, slot)] = 0xFF;
    }
  }
  want[At("Text7", 3)] = 77;
  EXPECT_EQ(box.readFile(state), want);  // the second window's units stay as they were
}

TEST_F(OgreBattleWindow, AnAnswerThatIsNoHitPointsRefusesTheSave) {
  OgreBattle* w = open();
  box.dialogs.inputAnswers.push_back(QString("lots"));
  item(w, "MenuOtherStuffMaxOut");
  box.dialogs.messages.clear();
  click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Error");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(box.dialogs.messages[0].text,
            "Error 3:  Unit 1 HP must be a whole number from -32768 to 32767.");
  EXPECT_EQ(box.readFile(state), expected({}));
}

// Max out! puts its answer into the panel never in view too. Once the units in view are mended,
// the refusal names that unit so that it is not taken for the other window's unit of the next
// number, and the unit counter and the panel in view stay where they were, paging on from there.
TEST_F(OgreBattleWindow, ARefusalAboutThePanelNeverInViewKeepsTheCounterInRange) {
  struct Case {
    const Half& half;
    const char* message;
  } cases[] = {
      {kFirstHalf,
       "Error 3:  Hidden unit after unit 48 HP must be a whole number from -32768 to 32767."},
      {kSecondHalf,
       "Error 3:  Hidden unit after unit 96 HP must be a whole number from -32768 to 32767."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.half.windowClass);
    OgreBattle* w = openHalf(c.half);
    ASSERT_TRUE(w->loaded());
    click(w, "Command4");
    box.dialogs.inputAnswers.push_back(QString("abc"));
    item(w, "MenuOtherStuffMaxOut");
    for (int p = 0; p < kPanelsInReach; ++p) {
      value(w, "Text1", p)->setText("100");
      value(w, "Text2", p)->setText("100");
    }
    box.dialogs.messages.clear();
    click(w, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Error");
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    EXPECT_EQ(unitNumber(w), QString::number(c.half.firstUnit + 1));
    EXPECT_EQ(panelInView(w), "Picture1_1");
    click(w, "Command4");
    EXPECT_EQ(unitNumber(w), QString::number(c.half.firstUnit + 2));
    EXPECT_EQ(panelInView(w), "Picture1_2");
    click(w, "Command3");
    click(w, "Command3");
    EXPECT_EQ(unitNumber(w), QString::number(c.half.firstUnit));
    EXPECT_EQ(box.readFile(state), expected({}));
    w->close();
    settle();
  }
}

TEST_F(OgreBattleWindow, HighAndLowAlignmentForEveryUnit) {
  for (const Half& half : {kFirstHalf, kSecondHalf}) {
    SCOPED_TRACE(half.windowClass);
    for (const auto& [menuItem, byte] :
         {std::pair{"MenuOtherStuffHighAli", 0xFF}, std::pair{"MenuOtherStuffLowAli", 0x00}}) {
      box.writeFile(state, expected({}));
      OgreBattle* w = openHalf(half);
      item(w, menuItem);
      click(w, "Command1");
      Bytes want = expected({});
      for (int p = 0; p < kPanels; ++p) want[At("Text7", half.firstSlot + p)] = uint8_t(byte);
      EXPECT_EQ(box.readFile(state), want);
      w->close();
    }
  }
}

// Every refused save shows one numbered error box, brings the unit at fault into view and
// writes nothing.
TEST_F(OgreBattleWindow, RefusedSavesShowTheNumberedErrorAndWriteNothing) {
  OgreBattle* w = open();
  struct Case {
    const char* array;
    int panel;
    const char* typed;
    const char* message;
  } cases[] = {
      {"Text1", 0, "40000", "Error 4:  Unit 1 HP must be a whole number from -32768 to 32767."},
      {"Text2", 3, "12x", "Error 3:  Unit 4 Max HP must be a whole number from -32768 to 32767."},
      {"Text3", 7, "256", "Error 4:  Unit 8 Strength must be a whole number from 0 to 255."},
      {"Text8", 47, "-1", "Error 4:  Unit 48 Luck must be a whole number from 0 to 255."},
      {"Text4", 9, "", "Error 3:  Unit 10 Agility must be a whole number from 0 to 255."},
      {"Combo1", 2, "wise man *",
       "Error 3:  Unit 3 Class must be a name from its list or a whole number from 0 to 255."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    click(w, "Command2");
    box.dialogs.messages.clear();
    if (std::string(c.array) == "Combo1") {
      classBox(w, c.panel)->setEditText(c.typed);
    } else {
      value(w, c.array, c.panel)->setText(c.typed);
    }
    click(w, "Command1");
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Error");
    EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    EXPECT_EQ(unitNumber(w), QString::number(c.panel + 1));
    EXPECT_EQ(box.readFile(state), expected({}));
  }
  // A file that cannot be opened, and one too short for the window's units.
  box.dialogs.messages.clear();
  box.dialogs.openAnswers.push_back(box.path("gone.zst"));
  item(w, "MenuFileLoad");
  const std::string shortState = box.makeFile("short.zst", kFirstHalf.saveEnd - 1);
  box.dialogs.openAnswers.push_back(QString::fromStdString(shortState));
  item(w, "MenuFileLoad");
  ASSERT_EQ(box.dialogs.messages.size(), 2u);
  EXPECT_TRUE(box.dialogs.messages[0].text.startsWith("Error 1:  "))
      << box.dialogs.messages[0].text.toStdString();
  EXPECT_TRUE(box.dialogs.messages[1].text.startsWith("Error 2:  "))
      << box.dialogs.messages[1].text.toStdString();
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.zst")));
  EXPECT_EQ(box.readFile(shortState), test::PatternWith(kFirstHalf.saveEnd - 1));
  EXPECT_EQ(w->thisFile().toStdString(), state);  // still on the file it had
}

TEST_F(OgreBattleWindow, HandingOverSavesFirstAndOpensTheOtherWindowOnTheSameFile) {
  // Without a file nothing happens.
  OgreBattle* w = make(kFirstHalf);
  item(w, "MenuOtherStuffChar4996");
  EXPECT_EQ(loaded("OgreBattle"), w);
  EXPECT_EQ(loaded("OgreBattle2"), nullptr);
  EXPECT_TRUE(box.dialogs.messages.empty());
  w->close();
  settle();

  w = open();
  // A save that fails keeps the window and its edits.
  value(w, "Text1", 0)->setText("40000");
  item(w, "MenuOtherStuffChar4996");
  EXPECT_EQ(loaded("OgreBattle"), w);
  EXPECT_EQ(loaded("OgreBattle2"), nullptr);
  EXPECT_EQ(text(w, "Text1", 0), "40000");
  EXPECT_EQ(box.readFile(state), expected({}));
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.startsWith("Error 4:  "));

  box.dialogs.messages.clear();
  box.mainWindowShown = 0;
  value(w, "Text1", 0)->setText("300");
  item(w, "MenuOtherStuffChar4996");
  settle();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.readFile(state), expected({{At("Text1", 0), {0x2C, 0x01}}}));
  EXPECT_EQ(loaded("OgreBattle"), nullptr);
  EXPECT_EQ(box.mainWindowShown, 1);  // the first window's closing steps ran
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
  OgreBattle* second = loaded("OgreBattle2");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->thisFile().toStdString(), state);
  EXPECT_EQ(text(second, "Text3", 0), QString::number(test::PatternByte(At("Text3", 49))));

  // And back: the second window saves its units and the first opens on the same file.
  type(value(second, "Text3", 0), "9");
  item(second, "MenuOtherStuffChar4997");
  settle();
  EXPECT_EQ(loaded("OgreBattle2"), nullptr);
  EXPECT_EQ(box.readFile(state),
            expected({{At("Text1", 0), {0x2C, 0x01}}, {At("Text3", 49), {9}}}));
  OgreBattle* first = loaded("OgreBattle");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(text(first, "Text1", 0), "300");
  EXPECT_EQ(box.mainWindowShown, 1);
}

// A file that holds the first window's units but not all of the second's: the hand-over saves
// the first window's units, and the second window says why its boxes stay empty.
TEST_F(OgreBattleWindow, HandingOverToAWindowThatCannotReadTheFileSaysSo) {
  const std::string firstOnly = box.makeFile("first.zst", 65748);
  box.writeConfig(kConfig, firstOnly + "\r\n");
  OgreBattle* w = make(kFirstHalf);
  ASSERT_TRUE(w->loaded());
  item(w, "MenuOtherStuffChar4996");
  settle();
  OgreBattle* second = loaded("OgreBattle2");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->loaded());
  EXPECT_EQ(text(second, "Text1", 0), QString());
  ASSERT_EQ(box.dialogs.messages.size(), 2u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[1].title, "Error");
  EXPECT_EQ(box.dialogs.messages[1].text,
            QStringLiteral("Error 2:  The file \"%1\" is too short: it holds 65748 bytes, and "
                           "this editor needs at least 65797 bytes.")
                .arg(QString::fromStdString(firstOnly)));
  EXPECT_EQ(box.readFile(firstOnly).size(), 65748u);
}

TEST_F(OgreBattleWindow, ClosingTheSecondWindowOpensTheFirstOnTheSameFile) {
  OgreBattle* w = open();
  item(w, "MenuOtherStuffChar4996");
  settle();
  OgreBattle* second = loaded("OgreBattle2");
  ASSERT_NE(second, nullptr);
  // The user picks another savestate there; the first window follows it.
  const std::string other = box.makeFile("other.zst", kStateSize);
  box.poke(other, At("Text4", 0), {5});
  box.dialogs.openAnswers.push_back(QString::fromStdString(other));
  item(second, "MenuFileLoad");
  box.mainWindowShown = 0;
  second->close();
  settle();
  EXPECT_EQ(loaded("OgreBattle2"), nullptr);
  EXPECT_EQ(box.config(kConfig), other + "\r\n");
  OgreBattle* first = loaded("OgreBattle");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(text(first, "Text4", 0), "5");
  EXPECT_EQ(box.mainWindowShown, 0);
}

// Another program cuts or removes the file while the second window is open: the first window,
// brought back when the second closes, says why its boxes stay empty, as a hand-over does.
TEST_F(OgreBattleWindow, TheFirstWindowBroughtBackOnAFileThatCannotBeReadSaysWhy) {
  const QString path = QString::fromStdString(state);
  struct Case {
    bool removed;
    QString message;
  } cases[] = {
      {false, QStringLiteral("Error 2:  The file \"%1\" is too short: it holds 100 bytes, and "
                             "this editor needs at least 65748 bytes.")
                  .arg(path)},
      {true, QStringLiteral("Error 1:  The file \"%1\" does not exist.").arg(path)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    box.writeFile(state, expected({}));
    OgreBattle* w = open();
    item(w, "MenuOtherStuffChar4996");
    settle();
    OgreBattle* second = loaded("OgreBattle2");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->loaded());
    if (c.removed) {
      std::filesystem::remove(state);
    } else {
      box.writeFile(state, test::PatternWith(100));
    }
    box.dialogs.messages.clear();
    second->close();
    settle();
    OgreBattle* first = loaded("OgreBattle");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->loaded());
    EXPECT_EQ(text(first, "Text1", 0), QString());
    ASSERT_EQ(box.dialogs.messages.size(), 1u);
    EXPECT_EQ(box.dialogs.messages[0].title, "Error");
    EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Critical);
    EXPECT_EQ(box.dialogs.messages[0].text, c.message);
    EXPECT_EQ(std::filesystem::exists(state), !c.removed);
    first->close();
    settle();
  }
}

TEST_F(OgreBattleWindow, AConfigurationFileThatCannotBeWrittenIsToldAndClosingGoesOn) {
  OgreBattle* second = openHalf(kSecondHalf);
  const std::string cfg = box.file("Savantix-" + kConfig + ".cfg");
  std::filesystem::remove(cfg);
  std::filesystem::create_directory(cfg);
  second->close();
  settle();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("Savantix-OgreBattleSaveGameEditor.cfg"));
  EXPECT_EQ(box.exitCalls, 0);
  ASSERT_NE(loaded("OgreBattle"), nullptr);
  EXPECT_TRUE(loaded("OgreBattle")->isVisible());
}

TEST_F(OgreBattleWindow, ExitEndsTheProgramWithoutWritingTheConfigurationFile) {
  int exits = 0;
  for (const Half& half : {kFirstHalf, kSecondHalf}) {
    OgreBattle* w = openHalf(half);
    box.writeConfig(kConfig, "kept\r\n");
    item(w, "MenuFileExit");
    EXPECT_EQ(box.exitCalls, ++exits);
    EXPECT_EQ(box.config(kConfig), "kept\r\n");
    resetExitingForTests();
  }
}

TEST_F(OgreBattleWindow, AboutBox) {
  OgreBattle* w = make(kFirstHalf);
  item(w, "MenuHelpAbout");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Ogre Battle");
  EXPECT_EQ(box.dialogs.messages[0].icon, Icon::Information);
  const QStringList lines = box.dialogs.messages[0].text.split("\r\n");
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "Well, I made this editor due to many requests.  After");
  EXPECT_EQ(lines[1], "playing it a little, I understood why there were so  ");
  EXPECT_EQ(lines[4], "if there are any bugs.  Have fun!");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], kMadeByLine);
  EXPECT_EQ(lines[10], kUpdatesLine);
}

}  // namespace
}  // namespace sx::ogre_battle

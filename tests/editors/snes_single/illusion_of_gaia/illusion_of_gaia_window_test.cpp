// The Illusion of Gaia window end to end: savestates built here, slots picked by name.
#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_window.h"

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

#include "common/frame/background.h"
#include "common/frame/windows.h"
#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_access.h"
#include "tests/support/editor_test.h"

namespace sx::illusion_of_gaia {
namespace {

constexpr size_t kSize = 0x2000;
constexpr size_t kFirst = 0x16C7;
const char kConfig[] = "IllusionSaveGameEditor";

class IllusionWindow : public test::EditorTest<Illusion> {
 protected:
  IllusionWindow()
      : EditorTest(
            {"MenuEditorsSuperNintendoIllusionOfGaia", "Illusion", kConfig, "gaia.zst", kSize}) {
    // Slot k holds code k - 1.
    Bytes codes;
    for (uint8_t c = 0; c < 16; ++c) codes.push_back(c);
    poke(kFirst, codes);
  }
  static QComboBox* slot(QWidget* w, int k) {
    return w->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(k));
  }
  static QStringList texts(QWidget* w) {
    QStringList all;
    for (int k = 1; k <= 16; ++k) all << slot(w, k)->currentText();
    return all;
  }
  static bool painted(QWidget* w) { return w->findChild<Background*>()->bands().has_value(); }
  static void pick(QWidget* w, int k, const QString& name) {
    QComboBox* c = slot(w, k);
    const int at = c->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(at, 0) << name.toStdString();
    c->setCurrentIndex(at);
  }
  Bytes inventory() {
    const Bytes all = file();
    return Bytes(all.begin() + kFirst, all.begin() + kFirst + 16);
  }
};

TEST_F(IllusionWindow, OpensFromTheEditorsMenuOnTheRememberedSavestate) {
  Illusion* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Illusion of Gaia v1.0");
  EXPECT_EQ(slot(w, 1)->currentText(), "Nothing");
  EXPECT_EQ(slot(w, 2)->currentText(), "Red Jewel");
  EXPECT_EQ(slot(w, 16)->currentText(), "Elevator Key");
  EXPECT_TRUE(painted(w));
  expectClosingReturns(w);
}

TEST_F(IllusionWindow, WindowDesign) {
  Illusion* w = open();
  for (int k = 1; k <= 16; ++k) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(k));
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->text(), QStringLiteral("Item #%1").arg(k));
    EXPECT_EQ(label->buddy(), slot(w, k));
    EXPECT_TRUE(slot(w, k)->isEditable());
  }
  // Slots 1 to 8 down the left column, 9 to 16 down the right.
  w->show();
  QCoreApplication::processEvents();
  EXPECT_LT(slot(w, 1)->y(), slot(w, 8)->y());
  EXPECT_EQ(slot(w, 1)->y(), slot(w, 9)->y());
  EXPECT_LT(slot(w, 8)->x(), slot(w, 9)->x());
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Help"}));
  EXPECT_EQ(test::MenuItems(w, "MenuFile"), (QStringList{"MenuFileLoad", "MenuFileExit"}));
  EXPECT_EQ(test::Item(w, "MenuHelpAbout")->text(), "A&bout");
}

TEST_F(IllusionWindow, EverySlotListsTheFortyOneItemsAlphabetically) {
  Illusion* w = open();
  for (int k : {1, 16}) {
    QComboBox* c = slot(w, k);
    QStringList listed;
    for (int i = 0; i < c->count(); ++i) listed << c->itemText(i);
    QStringList expected;
    for (const std::string& name : ItemNames().list()) expected << QString::fromStdString(name);
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(listed.front(), "Aura");
    EXPECT_EQ(listed.back(), "Wind Melody");
  }
}

TEST_F(IllusionWindow, SaveWritesTheSixteenSlotsAndNothingElse) {
  box.poke(state, kFirst + 5, {200});  // no item has this code
  Illusion* w = open();
  EXPECT_EQ(slot(w, 6)->currentText(), "????");
  const Bytes before = box.readFile(state);
  pick(w, 1, "Red Apple");
  pick(w, 2, "Nothing");
  type(w, "Combo3", "Crystal Ring");
  type(w, "Combo4", "crystal ring");  // names nothing: 0
  type(w, "Combo5", "Herb ");
  test::Click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Illusion of Gaia");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  // The untouched "????" slot keeps its code; the rest hold what they show.
  Bytes expected = before;
  const uint8_t codes[16] = {40, 0, 39, 0, 0, 200, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  std::copy(std::begin(codes), std::end(codes), expected.begin() + kFirst);
  EXPECT_EQ(box.readFile(state), expected);
  // Picked from the list, the unknown slot takes the item.
  pick(w, 6, "Aura");
  test::Click(w, "Command1");
  EXPECT_EQ(inventory()[5], 36);
}

TEST_F(IllusionWindow, CancelReadsTheSlotsAgain) {
  Illusion* w = open();
  pick(w, 1, "Teapot");
  box.poke(state, kFirst + 1, {27});
  test::Click(w, "Command2");
  EXPECT_EQ(slot(w, 1)->currentText(), "Nothing");
  EXPECT_EQ(slot(w, 2)->currentText(), "Bag of Gold");
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST_F(IllusionWindow, FirstOpeningWithoutAConfigurationFile) {
  Illusion* w = open(/*remembered=*/false);
  EXPECT_FALSE(painted(w));
  QStringList names;
  for (int k = 1; k <= 16; ++k) names << QStringLiteral("Combo%1").arg(k);
  EXPECT_EQ(texts(w), names);
  EXPECT_EQ(slot(w, 1)->count(), 41);
  const Bytes before = box.readFile(state);
  test::Click(w, "Command1");
  test::Click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(texts(w), names);
  w->close();
  EXPECT_EQ(box.config(kConfig), "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);

  // The next opening finds the empty line: background, and "Load File!" in every slot.
  w = open(/*remembered=*/false);
  EXPECT_TRUE(painted(w));
  EXPECT_EQ(texts(w), QStringList(16, "Load File!"));
  test::Click(w, "Command1");
  test::Click(w, "Command2");
  EXPECT_TRUE(box.dialogs.messages.empty());
  EXPECT_EQ(box.readFile(state), before);
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_EQ(slot(w, 1)->currentText(), "Nothing");
  EXPECT_EQ(slot(w, 16)->currentText(), "Elevator Key");
  w->close();
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(IllusionWindow, ARememberedFileThatCannotBeReadLeavesTheBoxNames) {
  box.writeConfig(kConfig, box.file("gone.zst") + "\r\n");
  Illusion* w = open(/*remembered=*/false);
  EXPECT_TRUE(painted(w));
  EXPECT_EQ(slot(w, 1)->currentText(), "Combo1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  test::Click(w, "Command1");
  EXPECT_TRUE(box.dialogs.messages.empty());
  w->close();
  EXPECT_EQ(box.config(kConfig), box.file("gone.zst") + "\r\n");
}

TEST_F(IllusionWindow, AboutAndExit) {
  Illusion* w = open();
  EXPECT_EQ(test::AboutLines(box, w, "Illusion of Gaia"),
            (QStringList{"This is simply an Illusion of Gaia Item Editor, my first",
                         "Item editor that actually lets you select what you want!", "",
                         kMadeByLine, kUpdatesLine}));

  box.writeConfig(kConfig, "older\r\n");
  test::Item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_EQ(box.config(kConfig), "older\r\n");  // no closing steps ran
}

}  // namespace
}  // namespace sx::illusion_of_gaia

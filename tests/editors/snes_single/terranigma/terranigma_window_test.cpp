// The Terranigma window end to end: File > Save waits for a file, and closing asks to save
// values that differ from the file.
#include "editors/snes_single/terranigma/terranigma_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"
#include "tests/support/editor_test.h"

namespace sx::terranigma {
namespace {

constexpr size_t kSize = 0x2000;
const char kConfig[] = "Terranigma";
const QString kQuestion = QStringLiteral("Do you want to save changes?");

class TerranigmaWindow : public test::EditorTest<Terranigma> {
 protected:
  TerranigmaWindow()
      : EditorTest({"MenuEditorsSuperNintendoTerranigma", "Terranigma", kConfig, "terranigma.zst",
                    kSize}) {
    poke(0x1269, {7, 0x2C, 0x01});  // level 7, max HP 300
    poke(0x1270, {0xC8, 0x00});     // HP 200
  }
};

TEST_F(TerranigmaWindow, OpensFromTheEditorsMenuOnTheRememberedSavestate) {
  Terranigma* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Terranigma v1.0");
  EXPECT_EQ(text(w, 1), "7");
  EXPECT_EQ(text(w, 2), "200");
  EXPECT_EQ(text(w, 3), "300");
  EXPECT_TRUE(item(w, "MenuFileSave")->isEnabled());
  expectClosingReturns(w);
  EXPECT_TRUE(box.dialogs.questionsAsked.empty());
}

TEST_F(TerranigmaWindow, WindowDesign) {
  Terranigma* w = open(/*remembered=*/false);
  QStringList labels;
  for (QLabel* l : w->centralWidget()->findChildren<QLabel*>()) labels << l->text();
  EXPECT_EQ(labels, (QStringList{"Arc Level", "Arc HP", "Arc Max HP"}));
  EXPECT_EQ(test::MenuItems(w, "MenuFile"),
            (QStringList{"MenuFileLoad", "MenuFileSave", "MenuFileLimit", "MenuFileExit"}));
  EXPECT_EQ(item(w, "MenuFileSave")->text(), "&Save");
  EXPECT_TRUE(item(w, "MenuFileLimit")->isChecked());
  EXPECT_EQ(item(w, "MenuHelpAbout")->text(), "A&bout");
}

TEST_F(TerranigmaWindow, SaveWaitsForAFileToBeRead) {
  Terranigma* w = open(/*remembered=*/false);
  EXPECT_FALSE(item(w, "MenuFileSave")->isEnabled());
  // A chosen file that cannot be read leaves it disabled.
  box.dialogs.openAnswers.push_back(box.path("gone.zst"));
  item(w, "MenuFileLoad")->trigger();
  EXPECT_FALSE(item(w, "MenuFileSave")->isEnabled());
  box.dialogs.messages.clear();
  load(w, state);
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
  EXPECT_TRUE(item(w, "MenuFileSave")->isEnabled());
  EXPECT_EQ(text(w, 3), "300");
  test::TypeInto(w, 1, "42");
  test::TypeInto(w, 3, "999");
  item(w, "MenuFileSave")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Terranigma");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Exclamation);
  EXPECT_EQ(box.readFile(state),
            test::PatternWith(kSize, {{0x1269, {42, 0xE7, 0x03}}, {0x1270, {0xC8, 0x00}}}));
}

TEST_F(TerranigmaWindow, LimitAndTheDigitFilter) {
  box.poke(state, 0x1269, {150});
  box.poke(state, 0x1270, {0xFF, 0xFF});
  Terranigma* w = open();
  EXPECT_EQ(text(w, 1), "99");
  EXPECT_EQ(text(w, 2), "-1");
  test::TypeInto(w, 3, "a-1234");
  EXPECT_EQ(text(w, 3), "999");
  item(w, "MenuFileLimit")->trigger();
  EXPECT_FALSE(item(w, "MenuFileLimit")->isChecked());
  test::TypeInto(w, 3, "1234");
  EXPECT_EQ(text(w, 3), "1234");
  item(w, "MenuFileSave")->trigger();
  const Bytes b = box.readFile(state);
  EXPECT_EQ(b[0x1269], 99);
  EXPECT_EQ(b[0x1270], 0xFF);  // "-1" goes back as 0xFFFF
  EXPECT_EQ(b[0x1271], 0xFF);
  EXPECT_EQ(b[0x126A], 0xD2);
  EXPECT_EQ(b[0x126B], 0x04);
}

TEST_F(TerranigmaWindow, AValueHeldByLimitAtLoadingIsAChangeAndYesSavesIt) {
  box.poke(state, 0x1269, {150});
  Terranigma* w = open();
  box.dialogs.questionAnswers.push_back(true);
  w->close();
  ASSERT_EQ(box.dialogs.questionsAsked, std::vector<QString>{kQuestion});
  EXPECT_EQ(box.readFile(state)[0x1269], 99);
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.mainWindowShown, 1);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(TerranigmaWindow, OnlyATextThatDiffersFromTheFileAsks) {
  Terranigma* w = open();
  item(w, "MenuFileLimit")->trigger();
  w->box("Text1")->setText("07");
  w->box("Text1")->setText("7");
  w->close();
  EXPECT_TRUE(box.dialogs.questionsAsked.empty());
  EXPECT_EQ(box.mainWindowShown, 1);

  // "07" is not "7": asked; No writes nothing and the window still closes.
  w = open();
  item(w, "MenuFileLimit")->trigger();
  w->box("Text1")->setText("07");
  const Bytes before = box.readFile(state);
  box.dialogs.questionAnswers.push_back(false);
  w->close();
  EXPECT_EQ(box.dialogs.questionsAsked, std::vector<QString>{kQuestion});
  EXPECT_EQ(box.readFile(state), before);
  EXPECT_EQ(findWindow("Terranigma"), nullptr);
  EXPECT_EQ(box.mainWindowShown, 2);
  EXPECT_EQ(box.config(kConfig), state + "\r\n");
}

TEST_F(TerranigmaWindow, ClosingWithoutAFileRunsTheUsualClosingSteps) {
  Terranigma* w = open(/*remembered=*/false);
  w->close();
  EXPECT_TRUE(box.dialogs.questionsAsked.empty());
  EXPECT_EQ(box.config(kConfig), "\r\n");
  EXPECT_EQ(box.mainWindowShown, 1);
}

TEST_F(TerranigmaWindow, ExitAsksNothingAndWritesNoConfiguration) {
  Terranigma* w = open();
  w->box("Text1")->setText("5");
  box.writeConfig(kConfig, "older\r\n");
  item(w, "MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
  EXPECT_TRUE(box.dialogs.questionsAsked.empty());
  EXPECT_EQ(box.config(kConfig), "older\r\n");
  EXPECT_EQ(box.readFile(state)[0x1269], 7);
}

TEST_F(TerranigmaWindow, About) {
  Terranigma* w = open(/*remembered=*/false);
  EXPECT_EQ(test::AboutLines(box, w, "Terranigma Quorvel"),
            (QStringList{"I must admit, I didn't work very hard on this savestate editor.",
                         "I was just bored, it can only edit your level, hp, and max hp.",
                         "I might add an item editor later.  I'm not sure if this game",
                         "has stats or not.  I don't even know how to fight in this game!", "",
                         kMadeByLine, kUpdatesLine}));
}

}  // namespace
}  // namespace sx::terranigma

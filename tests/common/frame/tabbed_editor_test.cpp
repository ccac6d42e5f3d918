// A tabbed editor window made from data alone: its pages, title, buttons, menus and about box.
#include "common/frame/tabbed_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "common/core/zsnes.h"
#include "common/frame/numeric_box.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = "Sample",
      .caption = "Sample v1.0",
      .settings = ZsnesSettings("SampleEditor", "Sample Game"),
      .fields =
          {{.control = "Text1", .label = "Money", .offset = 2, .width = kWordSigned},
           {.control = "Text2", .label = "Hero Level", .offset = 6, .maximum = 99, .page = 1}},
      .actions = {{.control = "Command3", .caption = "Fill!", .writes = {Fill(8, 2, 0x63)}}},
      .tabs = GeneralAnd({"Hero"}),
      .title = "Sample Game",
      .buttons = {"Command3"},
      .aboutTitle = "Sample Quorvel",
      .aboutLines = {"First line", "", "Last line"},
  };
}

class Sample : public TabbedEditor {
 public:
  Sample() : TabbedEditor(Design()) {}
};

class Tabbed : public ::testing::Test {
 protected:
  test::Sandbox box;
  std::string state = box.makeFile("game.zst", 12);

  Sample* open() {
    box.writeConfig("SampleEditor", state + "\r\n");
    return static_cast<Sample*>(
        showWindow("Sample", [] { return static_cast<QWidget*>(new Sample); }));
  }
};

TEST_F(Tabbed, PagesTitleButtonsAndMenusFromTheSpec) {
  Sample* w = open();
  EXPECT_EQ(w->objectName(), "Sample");
  EXPECT_EQ(w->windowTitle(), "Sample v1.0");
  auto* tabs = w->findChild<QTabWidget*>("TabStrip1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "General");
  EXPECT_EQ(tabs->tabText(1), "Hero");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(w->box("Text1")));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(w->box("Text2")));
  auto* title = w->findChild<QLabel*>("Label1");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Sample Game");
  EXPECT_EQ(title->font().pointSize(), 24);
  auto* fill = w->findChild<QPushButton*>("Command3");
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(fill));
  EXPECT_EQ(fill->text(), "Fill!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Save!");
  EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
  EXPECT_FALSE(tabs->isAncestorOf(w->findChild<QPushButton*>("Command1")));
  QStringList file;
  for (QAction* a : w->findChild<QMenu*>("MenuFile")->actions()) file << a->objectName();
  EXPECT_EQ(file, (QStringList{"MenuFileLoad", "MenuFileLimit", "MenuFileExit"}));
  EXPECT_TRUE(test::Item(w, "MenuFileLimit")->isChecked());
  // The remembered savestate is loaded at once.
  EXPECT_EQ(w->box("Text1")->text(),
            QString::number(int16_t(test::PatternByte(2) | test::PatternByte(3) << 8)));

  test::Item(w, "MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Sample Quorvel");
  EXPECT_EQ(box.dialogs.messages[0].text,
            "First line\r\n\r\nLast line\r\n\r\n" + kMadeByLine + "\r\n" + kUpdatesLine);
  EXPECT_EQ(box.dialogs.messages[0].icon, dialogs::Icon::Information);

  box.dialogs.openAnswers.push_back(std::nullopt);
  test::Item(w, "MenuFileLoad")->trigger();
  EXPECT_EQ(box.dialogs.openFilters.back(), "Zsnes Savestates (*.zs*);;All Files (*.*)");
}

TEST_F(Tabbed, SaveAndCancelButtonsAndTheToggle) {
  Sample* w = open();
  w->box("Text2")->setText("7");
  test::Click(w, "Command3");
  test::Click(w, "Command1");
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_EQ(box.dialogs.messages[0].title, "Sample Game");
  EXPECT_EQ(box.dialogs.messages[0].text, "Saved!");
  EXPECT_EQ(box.readFile(state), test::PatternWith(12, {{6, {7}}, {8, {0x63, 0x63}}}));
  w->box("Text2")->setText("8");
  test::Click(w, "Command2");
  EXPECT_EQ(w->box("Text2")->text(), "7");
  EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "OK!");
}

TEST(ZsnesSettings, KindPatternAndTheSmallestSavestate) {
  const EditorSettings s = ZsnesSettings("Config", "Game");
  EXPECT_EQ(s.role.config, "Config");
  EXPECT_EQ(s.gameTitle, "Game");
  EXPECT_EQ(s.fileKind, "Zsnes Savestates (*.zst)");
  EXPECT_EQ(s.filePattern, "*.zs*");
  EXPECT_EQ(s.fileSize, 0x20C13u);
  EXPECT_EQ(zsnes::kStateSize, 0x20C13u);
}

}  // namespace
}  // namespace sx

#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common/frame/windows.h"
#include "shell/editor_list.h"
#include "tests/support/test_support.h"

namespace sx {
namespace {

class Shell : public ::testing::Test {
 protected:
  Shell() {
    setMainWindowShow([] { ShowMainWindow(); });
  }
  test::Sandbox box;  // installs its own Show; the constructor body above runs after it
  MainWindow* main() { return static_cast<MainWindow*>(findWindow("form1")); }
  void SetUp() override {
    setMainWindowShow([] { ShowMainWindow(); });
    ShowMainWindow();
  }
};

QStringList Captions(const QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) out << a->text();
  return out;
}

TEST_F(Shell, CaptionPictureAndMenus) {
  MainWindow* w = main();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Savantix v1.23");
  auto* image = w->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixmap().size(), QSize(312, 277));
  QStringList top;
  for (QAction* a : w->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Editors", "&Help"}));
  EXPECT_EQ(Captions(w->findChild<QMenu*>("MenuFile")), QStringList{"E&xit"});
  EXPECT_EQ(Captions(w->findChild<QMenu*>("MenuHelp")), QStringList{"&About"});
  EXPECT_EQ(Captions(w->findChild<QMenu*>("MenuEditors")),
            (QStringList{"&Computer", "G&ameBoy", "&Genesis", "&Nintendo", "S&uper Nintendo"}));
  EXPECT_EQ(Captions(w->findChild<QMenu*>("MenuEditorsSuperNintendo")),
            (QStringList{"Part &1", "Part &2"}));
  EXPECT_EQ(Captions(w->findChild<QMenu*>("MenuEditorsGameBoy")),
            (QStringList{QString::fromUtf8("Pok\u00e9mon &Gold"),
                         QString::fromUtf8("&Pok\u00e9mon - Pikachu")}));
  EXPECT_EQ(w->findChild<QMenu*>("MenuEditorsSuperNintendoPart1")->actions().size(), 11);
  EXPECT_EQ(w->findChild<QMenu*>("MenuEditorsSuperNintendoPart2")->actions().size(), 11);
}

TEST_F(Shell, ThirtyGameItemsInMenuOrder) {
  ASSERT_EQ(Editors().size(), 30u);
  MainWindow* w = main();
  for (const EditorEntry& item : Editors()) {
    auto* action = w->findChild<QAction*>(item.menuItem);
    ASSERT_NE(action, nullptr) << item.menuItem;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    auto* submenu = w->findChild<QMenu*>(item.submenu);
    EXPECT_TRUE(submenu->actions().contains(action)) << item.menuItem;
    EXPECT_EQ(action->isEnabled(), item.make != nullptr) << item.menuItem;
  }
  EXPECT_TRUE(w->findChild<QAction*>("MenuEditorsSuperNintendoChronoTrigger")->isEnabled());
}

TEST_F(Shell, AboutBoxLinesEndWithCarriageReturnsAlone) {
  main()->findChild<QAction*>("MenuHelpAbout")->trigger();
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  const test::ShownMessage& m = box.dialogs.messages[0];
  EXPECT_EQ(m.title, "Savantix");
  EXPECT_EQ(m.icon, dialogs::Icon::Information);
  EXPECT_FALSE(m.text.contains('\n'));
  const QStringList lines = m.text.split('\r');
  ASSERT_EQ(lines.size(), 9);  // eight lines, each followed by CR
  EXPECT_EQ(lines[0], "All Snes editors are for Zsnes Savestates or Snes Sram");
  EXPECT_EQ(lines[1], "All Gameboy editors are for HelloGB.  Finally, all");
  EXPECT_EQ(lines[4], "made put in one program!  Pretty cool, huh?  Enjoy!");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[8], "");
}

TEST_F(Shell, ChoosingAGameSwapsWindowsAndClosingItBringsTheMainWindowBack) {
  main()->findChild<QAction*>("MenuEditorsSuperNintendoChronoTrigger")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main(), nullptr);
  QWidget* editor = findWindow("CTrigger");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  editor->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(findWindow("CTrigger"), nullptr);
  ASSERT_NE(main(), nullptr);
  EXPECT_TRUE(main()->isVisible());
  EXPECT_TRUE(box.config("ChronoTriggerSaveGameEditor").has_value());
}

TEST_F(Shell, ExitEndsTheProgram) {
  main()->findChild<QAction*>("MenuFileExit")->trigger();
  EXPECT_EQ(box.exitCalls, 1);
}

}  // namespace
}  // namespace sx

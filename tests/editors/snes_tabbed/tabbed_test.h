// What the tests of the tabbed editors share: the editor opened from the main window's Editors
// menu on a patterned savestate it remembers, and what a person does with its controls.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <utility>

#include "common/frame/editor_window.h"
#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"
#include "shell/main_window.h"
#include "tests/support/test_support.h"

namespace sx::test {

struct TabbedGame {
  const char* menuItem;     // "MenuEditorsSuperNintendoLufia2"
  const char* windowClass;  // "LufiaII"
  const char* config;       // "LufiaIISaveGameEditor"
  const char* gameTitle;    // the title of its messages
  size_t stateSize;         // the savestate the tests build: just past the furthest byte used
};

class TabbedEditorTest : public ::testing::Test {
 protected:
  explicit TabbedEditorTest(const TabbedGame& g)
      : game(g), state(box.makeFile("game.zst", g.stateSize)) {}

  Sandbox box;
  TabbedGame game;
  std::string state;

  // The main window shown, and its Editors menu item clicked with the savestate remembered (or
  // with no file remembered).
  EditorWindow* open(bool remembered = true) {
    box.writeConfig(game.config, remembered ? state + "\r\n" : "\r\n");
    auto* w = qobject_cast<EditorWindow*>(
        PickEditorsItem([] { ShowMainWindow(); }, game.menuItem, game.windowClass));
    EXPECT_NE(w, nullptr);
    window = w;
    return w;
  }
  // Opened, then read again with Limit off, so every box shows what the file holds.
  EditorWindow* openRaw() {
    EditorWindow* w = open();
    item("MenuFileLimit")->trigger();
    click("Command2");
    return w;
  }
  // Closed by its close box: the main window comes back and the savestate is remembered.
  void expectClosingReturns() {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow(game.windowClass), nullptr);
    ASSERT_NE(findWindow("form1"), nullptr);
    EXPECT_TRUE(findWindow("form1")->isVisible());
    EXPECT_EQ(box.config(game.config), state + "\r\n");
  }

  void poke(size_t offset, const Bytes& bytes) { box.poke(state, offset, bytes); }
  QString text(int n) const { return BoxText(window, n); }
  void type(int n, const QString& t) { TypeInto(window, n, t); }
  void click(const char* name) { Click(window, name); }
  QAction* item(const char* name) const { return Item(window, name); }
  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
  QTabWidget* tabs() const { return window->findChild<QTabWidget*>("TabStrip1"); }

  // The savestate as built, with the given bytes changed.
  Bytes expected(std::initializer_list<std::pair<size_t, Bytes>> changes = {}) const {
    return PatternWith(game.stateSize, changes);
  }
  // Exactly one "Saved!", titled with the game.
  void expectSaved() { ExpectMessage(box, game.gameTitle, "Saved!", dialogs::Icon::Exclamation); }
  // The tabs' captions, and boxes first..last on page `page`, each labelled as given.
  QStringList tabCaptions() const {
    QStringList captions;
    for (int i = 0; i < tabs()->count(); ++i) captions << tabs()->tabText(i);
    return captions;
  }
  void expectOnPage(int page, int first, const QStringList& labels) const {
    for (int k = 0; k < labels.size(); ++k) {
      NumericBox* b = BoxOf(window, first + k);
      ASSERT_NE(b, nullptr) << "Text" << first + k;
      EXPECT_TRUE(tabs()->widget(page)->isAncestorOf(b)) << "Text" << first + k;
      QString label;
      for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() == b) label = l->text();
      }
      EXPECT_EQ(label, labels[k]) << "Text" << first + k;
    }
  }
  // The about box: its title, its own lines (the first of them as given), then an empty line
  // and the lines that say who made the program and where updates are.
  void expectAbout(const QString& title, int ownLines, const QStringList& opening) {
    const QStringList lines = AboutLines(box, window, title);
    ASSERT_EQ(lines.size(), ownLines + 3);
    EXPECT_EQ(lines.mid(0, opening.size()), opening);
    EXPECT_EQ(lines.mid(ownLines), (QStringList{"", kMadeByLine, kUpdatesLine}));
    box.dialogs.messages.clear();
  }
  // Opened with no savestate remembered: the toggles, "Save!" and "Cancel" say and write nothing.
  void expectNothingWithoutAFile(std::initializer_list<const char*> toggles) {
    open(/*remembered=*/false);
    for (const char* toggle : toggles) click(toggle);
    click("Command1");
    click("Command2");
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(box.readFile(state), expected());
  }

  EditorWindow* window = nullptr;
};

}  // namespace sx::test

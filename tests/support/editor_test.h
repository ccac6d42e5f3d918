// A window test of one editor over a save file built in the test: the sandbox, the file (the
// repeating pattern of makeFile, unless the test makes its own or the editor edits none) and the
// editor opened from the main window's Editors menu as a person would, with what a person does
// with its controls. Tests that use it link the shell.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "common/frame/editor_window.h"
#include "common/frame/numeric_box.h"
#include "common/frame/windows.h"
#include "shell/main_window.h"
#include "tests/support/test_support.h"

namespace sx::test {

struct EditorUnderTest {
  const char* menuItem;     // its item in the Editors menu
  const char* windowClass;  // the window that item opens
  const char* config;       // its configuration name; nullptr: it remembers no file
  const char* fileName;     // nullptr: the test makes no file (or its own)
  size_t fileSize;
};

template <class W>
class EditorTest : public ::testing::Test {
 protected:
  explicit EditorTest(const EditorUnderTest& editor)
      : editor_(editor),
        state(editor.fileName ? box.makeFile(editor.fileName, editor.fileSize) : std::string()) {}

  Sandbox box;
  const EditorUnderTest editor_;
  std::string state;
  W* window = nullptr;  // the window open showed last

  void poke(size_t offset, const Bytes& bytes) { box.poke(state, offset, bytes); }
  Bytes file() const { return box.readFile(state); }
  // Opened from the Editors menu with the test's file remembered, or (not `remembered`) on
  // whatever the configuration file names, when there is one. From then on the main window's Show
  // is counted in the sandbox, and shows it.
  W* open(bool remembered = true) {
    if (remembered && editor_.config) box.writeConfig(editor_.config, state + "\r\n");
    window =
        static_cast<W*>(OpenFromMenu(box, &ShowMainWindow, editor_.menuItem, editor_.windowClass));
    setMainWindowShow([this] {
      ++box.mainWindowShown;
      ShowMainWindow();
    });
    return window;
  }
  // Opened, then read again (by the button `reload`) with Limit off, so every box shows what the
  // file holds.
  W* openRaw(const char* reload = "Command2") {
    W* w = open();
    limit(w);
    click(w, reload);
    return w;
  }
  // The file as it was made, with the given bytes changed.
  Bytes expected(std::initializer_list<std::pair<size_t, Bytes>> changes = {}) const {
    return PatternWith(editor_.fileSize, changes);
  }
  // The one message shown is the save's confirmation; it is forgotten after the check.
  void expectSaved(const QString& title) {
    ExpectMessage(box, title, QStringLiteral("Saved!"), dialogs::Icon::Exclamation);
  }
  // The older editors' "Load a file first!", titled with the program's title, without an icon.
  void expectLoadAFileFirst() { ExpectLoadAFileFirst(box); }
  // ... and their "Cheated!".
  void expectCheated() {
    ExpectMessage(box, dialogs::kProgramTitle, QStringLiteral("Cheated!"), dialogs::Icon::None);
  }
  // The text of the about box, after checking its title and icon.
  QString about(W* w, const QString& title) {
    return AboutLines(box, w, title).join(QStringLiteral("\r\n"));
  }
  // The about box: its title, its own lines (the first of them as given), then an empty line
  // and the lines that say who made the program and where updates are.
  void expectAbout(W* w, const QString& title, int ownLines, const QStringList& opening) {
    const QStringList lines = AboutLines(box, w, title);
    ASSERT_EQ(lines.size(), ownLines + 3);
    EXPECT_EQ(lines.mid(0, opening.size()), opening);
    EXPECT_EQ(lines.mid(ownLines), (QStringList{"", kMadeByLine, kUpdatesLine}));
    box.dialogs.messages.clear();
  }
  // Closing unloads the window, writes the configuration file and shows the main window again.
  void expectClosingReturns(W* w) {
    w->close();
    settle();
    EXPECT_EQ(findWindow(QString::fromUtf8(editor_.windowClass)), nullptr);
    EXPECT_EQ(box.mainWindowShown, 1);
    QWidget* main = findWindow(QStringLiteral("form1"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(box.exitCalls, 0);
    if (editor_.config) {
      EXPECT_EQ(box.config(editor_.config), state + "\r\n");
    }
  }
  // Opened with no file remembered: the toggles, "Save!" (Command1) and "Cancel" (Command2) say
  // and write nothing.
  void expectNothingWithoutAFile(std::initializer_list<const char*> toggles) {
    W* w = open(/*remembered=*/false);
    for (const char* toggle : toggles) click(w, toggle);
    click(w, "Command1");
    click(w, "Command2");
    EXPECT_TRUE(box.dialogs.messages.empty());
    EXPECT_EQ(file(), expected());
  }

  // Windows closed or unloaded meanwhile are deleted.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QString text(QWidget* w, int n) { return BoxText(w, n); }
  static QString text(QWidget* w, const QString& control) {
    return ControlText(w->findChild<QWidget*>(control));
  }
  static void type(QWidget* w, int n, const QString& t) { TypeInto(w, n, t); }
  static void type(QWidget* w, const QString& control, const QString& t) {
    TypeInto(w, control, t);
  }
  static void click(QWidget* w, const char* name) { Click(w, name); }
  static QAction* item(QWidget* w, const char* name) { return Item(w, name); }
  // File > Load, with `file` chosen in the open dialog.
  void load(QWidget* w, const std::string& file) {
    box.dialogs.openAnswers.push_back(QString::fromStdString(file));
    Item(w, "MenuFileLoad")->trigger();
  }
  // Triggers the window's menu item `item`; the window of `windowClass` it opened, or nullptr.
  template <class C>
  static C* openByItem(QWidget* w, const QString& item, const QString& windowClass) {
    w->findChild<QAction*>(item)->trigger();
    return qobject_cast<C*>(findWindow(windowClass));
  }
  // Turns the Limit mark over.
  static void limit(QWidget* w) { Item(w, "MenuFileLimit")->trigger(); }
  static QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(name);
  }
  static QString caption(QWidget* w, const char* button) {
    return w->findChild<QPushButton*>(button)->text();
  }

  // A tabbed window's pages (TabStrip1) and their captions.
  static QTabWidget* tabs(QWidget* w) { return w->findChild<QTabWidget*>("TabStrip1"); }
  static QStringList tabCaptions(QWidget* w) {
    QStringList captions;
    for (int i = 0; i < tabs(w)->count(); ++i) captions << tabs(w)->tabText(i);
    return captions;
  }
  // Boxes first..last stand on page `page`, each labelled as given.
  static void expectOnPage(QWidget* w, int page, int first, const QStringList& labels) {
    for (int k = 0; k < labels.size(); ++k) {
      NumericBox* b = BoxOf(w, first + k);
      ASSERT_NE(b, nullptr) << "Text" << first + k;
      EXPECT_TRUE(tabs(w)->widget(page)->isAncestorOf(b)) << "Text" << first + k;
      QString label;
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->buddy() == b) label = l->text();
      }
      EXPECT_EQ(label, labels[k]) << "Text" << first + k;
    }
  }
};

}  // namespace sx::test

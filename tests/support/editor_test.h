// A window test of one editor over a save file built in the test: the sandbox, the file (the
// repeating pattern of makeFile) and the editor opened from the main window's Editors menu as a
// person would. Tests that use it link the shell.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <string>

#include "common/frame/editor_window.h"
#include "common/frame/numeric_box.h"
#include "shell/main_window.h"
#include "tests/support/test_support.h"

namespace sx::test {

struct EditorUnderTest {
  const char* menuItem;     // its item in the Editors menu
  const char* windowClass;  // the window that item opens
  const char* config;       // its configuration name
  const char* fileName;
  size_t fileSize;
};

template <class W>
class EditorTest : public ::testing::Test {
 protected:
  explicit EditorTest(const EditorUnderTest& editor)
      : editor_(editor), state(box.makeFile(editor.fileName, editor.fileSize)) {}

  Sandbox box;
  const EditorUnderTest editor_;
  std::string state;

  void poke(size_t offset, std::initializer_list<uint8_t> bytes) { box.poke(state, offset, bytes); }
  // Opened from the Editors menu on the file it remembers, or with no file remembered.
  W* open(bool remembered = true) {
    if (remembered) box.writeConfig(editor_.config, state + "\r\n");
    return static_cast<W*>(
        OpenFromMenu(box, &ShowMainWindow, editor_.menuItem, editor_.windowClass));
  }
  // The file as it was made, with the given bytes changed.
  Bytes expected(std::initializer_list<std::pair<size_t, Bytes>> changes = {}) const {
    return PatternWith(editor_.fileSize, changes);
  }
  // The one message shown is the save's confirmation; it is forgotten after the check.
  void expectSaved(const QString& title) {
    ExpectMessage(box, title, QStringLiteral("Saved!"), dialogs::Icon::Exclamation);
  }
  // The text of the about box, after checking its title and icon.
  QString about(W* w, const QString& title) {
    return AboutLines(box, w, title).join(QStringLiteral("\r\n"));
  }
  // Closing writes the configuration file and shows the main window again.
  void expectClosingReturns(W* w) {
    w->close();
    EXPECT_EQ(box.mainWindowShown, 1);
    EXPECT_EQ(box.exitCalls, 0);
    EXPECT_EQ(box.config(editor_.config), state + "\r\n");
  }

  static QString text(QWidget* w, int n) { return BoxText(w, n); }
  static QString text(QWidget* w, const char* control) {
    return ControlText(w->findChild<QWidget*>(control));
  }
  static void type(QWidget* w, int n, const QString& t) { TypeInto(w, n, t); }
  static void type(QWidget* w, const char* control, const QString& t) {
    TypeInto(w, QString::fromUtf8(control), t);
  }
  static void click(QWidget* w, const char* name) { Click(w, name); }
  // Turns the Limit mark over.
  static void limit(QWidget* w) { Item(w, "MenuFileLimit")->trigger(); }
  static QString caption(QWidget* w, const char* button) {
    return w->findChild<QPushButton*>(button)->text();
  }
};

}  // namespace sx::test

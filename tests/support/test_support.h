// What the tests share: scripted dialogs, a temporary folder with save files built in the
// test, and a clean window environment.
#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/save_file.h"
#include "common/frame/dialogs.h"
#include "common/frame/keystrokes.h"
#include "common/frame/windows.h"
#include "tests/support/files.h"

class QAction;
class QWidget;

namespace sx {
class NumericBox;
}

namespace sx::test {

struct ShownMessage {
  QString title;
  QString text;
  dialogs::Icon icon;
};

// Stands in for every dialog while it lives: records the messages and answers from queues
// (an empty queue cancels the open dialog and the prompt, and answers No).
class ScriptedDialogs : public dialogs::Backend {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;

  std::vector<ShownMessage> messages;
  std::vector<QString> questionsAsked;
  // The input prompts shown: title and prompt.
  std::vector<std::pair<QString, QString>> inputsAsked;
  std::vector<QString> openFilters;
  std::deque<std::optional<QString>> openAnswers;
  std::deque<bool> questionAnswers;
  std::deque<std::optional<QString>> inputAnswers;

  void message(QWidget*, const QString& title, const QString& text, dialogs::Icon icon) override;
  bool question(QWidget*, const QString& title, const QString& text) override;
  std::optional<QString> input(QWidget*, const QString& title, const QString& prompt,
                               const QString& initial) override;
  std::optional<QString> openFile(QWidget*, const QString& title, const QString& filter) override;
};

// Stands in for the keystroke back end while it lives: the other programs' windows are the
// titles listed; what would be typed is recorded, one key string each, pauses as "<pause s>".
class RecordedKeys : public KeyBackend {
 public:
  RecordedKeys();
  ~RecordedKeys() override;

  std::vector<std::string> windows;    // titles of the other programs' windows
  std::vector<std::string> activated;  // the titles asked for, in order
  std::vector<std::string> typed;

  bool activate(const std::string& title) override;
  bool type(const std::string& keys, const std::vector<KeyStroke>& presses) override;
  void pause(double seconds) override;
};

// A temporary folder that is also the program's folder (where configuration files go) and the
// user's home folder; the main window's Show and the program's exit are recorded instead of
// carried out.
class Sandbox : public TempFiles {
 public:
  Sandbox();
  ~Sandbox();

  QString path(const QString& name) const;

  int mainWindowShown = 0;
  int exitCalls = 0;
  ScriptedDialogs dialogs;
};

// Shows the main window through `showMain` (the program's own, which shows it from now on), picks
// `menuItem` of its Editors menu as a person would and returns the window of `windowClass` that
// opened, or nullptr. The menu item must be enabled.
QWidget* PickEditorsItem(const std::function<void()>& showMain, const char* menuItem,
                         const char* windowClass);
// The same, but from then on the main window's Show is counted in the sandbox again.
QWidget* OpenFromMenu(Sandbox& box, const std::function<void()>& showMain, const char* menuItem,
                      const char* windowClass);
// A window's numeric box TextN, and what a person does with the controls.
NumericBox* BoxOf(QWidget* window, int n);
QString BoxText(QWidget* window, int n);
// Selects the box's text, erases it and types the new text key by key.
void TypeInto(QWidget* window, int n, const QString& text);
// The same for a control named otherwise (an array's "Text3_0", an editable list box).
void TypeInto(QWidget* window, const QString& control, const QString& text);
void Click(QWidget* window, const char* button);
QAction* Item(QWidget* window, const char* action);
// The captions and the object names of a menu's (or a menu bar's) items, in their order.
QStringList ItemCaptions(const QWidget* menu);
QStringList ItemNames(const QWidget* menu);
// The object names of the items of the window's menu `menu` (its object name), in order.
QStringList MenuItems(QWidget* window, const char* menu);
// The object names of the controls that Tab reaches in turn, from the first: those shown and
// enabled, one for each (a list box, not the text field inside it).
QStringList TabStops(QWidget* window);
// Triggers Help > About (MenuHelpAbout): exactly one box, with the information icon and `title`,
// must show; returns its text split at CR LF (nothing when the box is not so).
QStringList AboutLines(Sandbox& box, QWidget* window, const QString& title);

// Exactly one message was shown, with this title, text and icon; the record is cleared.
void ExpectMessage(Sandbox& box, const QString& title, const QString& text, dialogs::Icon icon);
// ... the older editors' "Load a file first!", titled with the program's title, without an icon.
void ExpectLoadAFileFirst(Sandbox& box);
// ... a file refused as too short: the message names the file (its path, or its name) and the
// length every write of the window needs.
void ExpectTooShort(Sandbox& box, const std::string& file, uint64_t needed);

// A value a save must refuse: the text pasted into box TextN, and the message that names it.
struct Refusal {
  int box;
  QString text;
  QString message;
};
// For each case: `cancel` is clicked (the boxes read the file again), the text goes into its box
// as pasted, `save` is clicked; exactly one message with `title` and the case's text is shown and
// `file` is left byte for byte as it was. A window without a Cancel button passes nullptr: the
// box gets its own text back after each case instead.
void ExpectRefusals(Sandbox& box, QWidget* window, const char* save, const char* cancel,
                    const std::string& file, const QString& title,
                    std::initializer_list<Refusal> cases);
// The same for controls named otherwise (a control array's "Text3_0", a list box).
struct NamedRefusal {
  QString control;
  QString text;
  QString message;
};
void ExpectRefusals(Sandbox& box, QWidget* window, const char* save, const char* cancel,
                    const std::string& file, const QString& title,
                    const std::vector<NamedRefusal>& cases);

// Closes and deletes every top-level window left over from a test.
void CloseAllWindows();

}  // namespace sx::test

// What the tests share: scripted dialogs, a temporary folder with save files built in the
// test, and a clean window environment.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/save_file.h"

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

// A temporary folder that is also the program's folder (where configuration files go); the
// main window's Show and the program's exit are recorded instead of carried out.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();

  QString path(const QString& name) const;
  std::string file(const std::string& name) const;
  // Writes a file of `size` bytes: a repeating pattern (so untouched bytes are recognisable).
  std::string makeFile(const std::string& name, size_t size);
  void writeFile(const std::string& path, const Bytes& bytes);
  Bytes readFile(const std::string& path) const;
  // The configuration file's contents, or nothing when there is none.
  std::optional<std::string> config(const std::string& configName) const;
  void writeConfig(const std::string& configName, const std::string& contents);

  int mainWindowShown = 0;
  int exitCalls = 0;
  ScriptedDialogs dialogs;

 private:
  QTemporaryDir dir_;
};

// The pattern byte makeFile puts at an offset.
inline uint8_t PatternByte(size_t offset) { return static_cast<uint8_t>((offset * 7 + 3) & 0xFF); }

// Closes and deletes every top-level window left over from a test.
void CloseAllWindows();

}  // namespace sx::test

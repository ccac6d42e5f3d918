// Every message box, question, input prompt and open dialog of the program goes through here,
// so tests can answer them.
#pragma once

#include <QString>
#include <optional>

#include "common/core/messages.h"

class QWidget;

namespace sx::dialogs {

using Icon = sx::Icon;

// Title used when a box has none of its own.
inline const QString kProgramTitle = QStringLiteral("Savantix");

void message(QWidget* parent, const QString& title, const QString& text, Icon icon);
// The exclamation box the editors use for warnings and confirmations.
inline void showMessage(QWidget* parent, const QString& title, const QString& text) {
  message(parent, title, text, Icon::Exclamation);
}
// Yes/No question without an icon; true for Yes.
bool question(QWidget* parent, const QString& title, const QString& text);
// One-line input prompt; nothing when cancelled.
std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& initial = {});
// The open dialog, titled "Open", with the editor's file kind first and "All Files (*.*)"
// second. Nothing when cancelled.
std::optional<QString> openFile(QWidget* parent, const QString& fileKind, const QString& pattern);

// The Qt filter text for a file kind and its pattern, followed by all files.
QString openFilter(const QString& fileKind, const QString& pattern);

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
  virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                       const QString& initial) = 0;
  virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                          const QString& filter) = 0;
};

// Replaces the real dialogs (nullptr restores them). The caller keeps ownership.
void setBackend(Backend* backend);

}  // namespace sx::dialogs

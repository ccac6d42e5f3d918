// A secondary window that shows no fields (an about or note window): opened from an editor
// window with EditorWindow::openSecondary, it unloads itself and shows that window again when
// closed. Editor windows that edit fields take an owner in EditorWindow instead.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "common/core/painters.h"

namespace sx {

class SecondaryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SecondaryWindow(QWidget* owner, QWidget* parent = nullptr);

  QWidget* owner() const { return owner_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> owner_;
};

// The older editors' note window, captioned "Note/About": six labels from top to bottom,
// "*Note*" (Label1), the note itself, word-wrapped (Label2), a thanks line (Label5), "Made by:"
// (Label3), who made it (Label4) and where updates are found (Label6). Over a shade background,
// when it has one, the labels are white.
class NoteWindow : public SecondaryWindow {
  Q_OBJECT
 public:
  NoteWindow(QWidget* owner, const QString& objectName, const QString& note, QSize size,
             std::optional<Bands> shade = std::nullopt);
};

}  // namespace sx

#include "common/frame/secondary_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/background.h"
#include "common/frame/editor_window.h"
#include "common/frame/windows.h"

namespace sx {

SecondaryWindow::SecondaryWindow(QWidget* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (exitingProgram()) return;
  unloadWindow(this);
  if (owner_) owner_->show();
}

NoteWindow::NoteWindow(QWidget* owner, const QString& objectName, const QString& note, QSize size,
                       std::optional<Bands> shade)
    : SecondaryWindow(owner) {
  setObjectName(objectName);
  setWindowTitle(QStringLiteral("Note/About"));
  QWidget* surface = this;
  if (shade) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new Background;
    background->setObjectName(QStringLiteral("Background"));
    background->setBands(*shade);
    outer->addWidget(background);
    surface = background;
  }
  auto* layout = new QVBoxLayout(surface);
  struct Line {
    const char* name;
    QString text;
  };
  const Line lines[] = {
      {"Label1", QString(43, QChar(' ')) + QStringLiteral("*Note*")},
      {"Label2", note},
      {"Label5", QStringLiteral("Thanks to everyone who tried the early versions and sent in "
                                "their findings.")},
      {"Label3", QStringLiteral("Made by:")},
      {"Label4", QStringLiteral("The Savantix developers")},
      {"Label6", kUpdatesLine},
  };
  for (const Line& line : lines) {
    auto* label = new QLabel(line.text);
    label->setObjectName(QString::fromUtf8(line.name));
    label->setWordWrap(QString::fromUtf8(line.name) == QStringLiteral("Label2"));
    if (shade) label->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(label);
  }
  // The note is read whole: where the text needs more height than the size given, it gets it.
  const int needed = this->layout() ? this->layout()->totalHeightForWidth(size.width()) : 0;
  resize(size.width(), std::max(size.height(), needed));
}

}  // namespace sx

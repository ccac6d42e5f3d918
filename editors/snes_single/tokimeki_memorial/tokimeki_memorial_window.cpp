#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/frame/pictures.h"
#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_access.h"

namespace sx::tokimeki_memorial {

namespace {

EditorSettings Settings() {
  EditorSettings s = ZsnesSettings(QStringLiteral("TokimekiSaveGameEditor"),
                                   QStringLiteral("Tokimeki Memorial"), kStateSize);
  // A configuration file that cannot be written is passed over; closing goes on.
  s.role.tellConfigFailure = false;
  return s;
}

}  // namespace

QString Tokimeki::AboutText() {
  return QStringList{
      QStringLiteral("This was a request.  I can't read Japanese."),
      QStringLiteral("So, the only thing this editor can do is edit"),
      QStringLiteral("the stats.  That's all."),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

Tokimeki::Tokimeki() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("Tokimeki"));
  setWindowTitle(QStringLiteral("Tokimeki Memorial v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("TM"), QColor(220, 90, 150)));
  setFields(Fields());
  addNewerMenus(QStringLiteral("&About"), QStringLiteral("Tokimeki"), AboutText(),
                {.limit = false});

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  auto* stats = new QGroupBox(QStringLiteral("Stats"));
  stats->setObjectName(QStringLiteral("Frame1"));
  // Three rows of three, each box under its label: stat i in Text(i + 1) under Label(i + 1).
  auto* grid = new QGridLayout(stats);
  for (int i = 0; i < kStatCount; ++i) {
    const QString name = QStringLiteral("Text%1").arg(i + 1);
    auto* label = new QLabel(fieldLabel(name));
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    QWidget* box = makeControl(name);
    label->setBuddy(box);
    grid->addWidget(label, i / 3 * 2, i % 3);
    grid->addWidget(box, i / 3 * 2 + 1, i % 3);
  }
  layout->addWidget(stats);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command1", "Save", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command2", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons);
}

}  // namespace sx::tokimeki_memorial

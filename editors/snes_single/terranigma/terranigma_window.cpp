#include "editors/snes_single/terranigma/terranigma_window.h"

#include <QAction>
#include <QGridLayout>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/terranigma/terranigma_access.h"

namespace sx::terranigma {

namespace {

EditorSettings Settings() {
  EditorSettings s =
      ZsnesSettings(QStringLiteral("Terranigma"), QStringLiteral("Terranigma"), kStateSize);
  s.role.askToSave = true;
  s.waitForFile = {QStringLiteral("MenuFileSave")};
  return s;
}

}  // namespace

QString Terranigma::AboutText() {
  return QStringList{
      QStringLiteral("I must admit, I didn't work very hard on this savestate editor."),
      QStringLiteral("I was just bored, it can only edit your level, hp, and max hp."),
      QStringLiteral("I might add an item editor later.  I'm not sure if this game"),
      QStringLiteral("has stats or not.  I don't even know how to fight in this game!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

Terranigma::Terranigma() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("Terranigma"));
  setWindowTitle(QStringLiteral("Terranigma v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("T"), QColor(60, 120, 200)));
  setFields(Fields());
  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("Terranigma Quorvel"), AboutText(),
                {.save = true});

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* grid = new QGridLayout(central);
  grid->setColumnStretch(1, 1);
  AddFieldRows(this, grid);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace sx::terranigma

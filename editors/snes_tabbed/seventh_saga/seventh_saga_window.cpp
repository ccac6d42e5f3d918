#include "editors/snes_tabbed/seventh_saga/seventh_saga_window.h"

#include <QLabel>

#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/snes_tabbed/seventh_saga/seventh_saga_access.h"

namespace sx::seventh_saga {

namespace {

EditorSettings Settings() {
  return ZsnesSettings(QStringLiteral("7thSagaSaveGameEditor"), QStringLiteral("7th Saga"));
}

}  // namespace

QString SeventhSaga::AboutText() {
  const QStringList lines = {
      QStringLiteral("This is a 7th Saga Editor!  It might be able to do"),
      QStringLiteral("magic later on, I'm not doing it right now cause it"),
      QStringLiteral("takes kinda long to see what magic each value does."),
      QStringLiteral("This game is pretty cool, I will probably add more!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

SeventhSaga::SeventhSaga() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("SeventhSaga"));
  setWindowTitle(QStringLiteral("7th Saga v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("7S"), QColor(40, 120, 60)));
  setFields(Fields());
  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("7th Saga Quorvel"), AboutText());
  QStringList captions = {QStringLiteral("General")};
  for (const char* name : kCharacters) captions << QString::fromUtf8(name);
  FieldPages pages = BuildTabbedEditor(this, captions);
  AddPageTitle(pages.layouts[0], QStringLiteral("7th Saga"))
      ->setObjectName(QStringLiteral("Label1"));
}

}  // namespace sx::seventh_saga

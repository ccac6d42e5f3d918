#include "editors/snes_tabbed/seventh_saga/seventh_saga_window.h"

#include "editors/snes_tabbed/seventh_saga/seventh_saga_access.h"

namespace sx::seventh_saga {

namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = QStringLiteral("SeventhSaga"),
      .caption = QStringLiteral("7th Saga v1.0"),
      .iconLetters = QStringLiteral("7S"),
      .iconColor = QColor(40, 120, 60),
      .settings =
          ZsnesSettings(QStringLiteral("7thSagaSaveGameEditor"), QStringLiteral("7th Saga")),
      .fields = Fields(),
      .tabs = GeneralAnd({kCharacters.begin(), kCharacters.end()}),
      .title = QStringLiteral("7th Saga"),
      .aboutTitle = QStringLiteral("7th Saga Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This is a 7th Saga Editor!  It might be able to do"),
              QStringLiteral("magic later on, I'm not doing it right now cause it"),
              QStringLiteral("takes kinda long to see what magic each value does."),
              QStringLiteral("This game is pretty cool, I will probably add more!"),
          },
  };
}

}  // namespace

SeventhSaga::SeventhSaga() : TabbedEditor(Design()) {}

}  // namespace sx::seventh_saga

#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_window.h"

#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_access.h"

namespace sx::secret_of_mana {

namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = QStringLiteral("SOM"),
      .caption = QStringLiteral("Secret of Mana v1.0"),
      .iconLetters = QStringLiteral("SM"),
      .iconColor = QColor(40, 140, 90),
      .settings = ZsnesSettings(QStringLiteral("SecretOfManaSaveGameEditor"),
                                QStringLiteral("Secret of Mana")),
      .fields = Fields(),
      .actions = ToggleActions(),
      .tabs = GeneralAnd(Characters()),
      .title = QStringLiteral("Secret of Mana"),
      .buttons = {QStringLiteral("Command3"), QStringLiteral("Command4"),
                  QStringLiteral("Command5")},
      // The money's label carries its own name.
      .labelNames = {{QStringLiteral("Text1"), QStringLiteral("Label2")}},
      .aboutTitle = QStringLiteral("Secret of Mana Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This is a Secret of Mana Editor.  It might not work"),
              QStringLiteral("because I made this editor when I was playing the  "),
              QStringLiteral("game without sound.  I was listening to mp3's at the"),
              QStringLiteral("time.  So, if it doesn't work, sorry =(."),
          },
  };
}

}  // namespace

SOM::SOM() : TabbedEditor(Design()) {}

}  // namespace sx::secret_of_mana

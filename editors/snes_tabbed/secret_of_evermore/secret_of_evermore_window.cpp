#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_window.h"

#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_access.h"

namespace sx::secret_of_evermore {

namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = QStringLiteral("SOE"),
      .caption = QStringLiteral("Secret of Evermore v1.0"),
      .iconLetters = QStringLiteral("SE"),
      .iconColor = QColor(150, 90, 40),
      .settings =
          ZsnesSettings(QStringLiteral("SecretOfEvermore"), QStringLiteral("Secret of Evermore")),
      .fields = Fields(),
      .actions = ToggleActions(),
      .tabs = GeneralAnd(Characters()),
      .title = QStringLiteral("Secret of Evermore"),
      .buttons = {QStringLiteral("Command3")},
      .aboutTitle = QStringLiteral("Secret of Evermore Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This program can only do Zsnes Savestate files so far"),
              QStringLiteral("It can edit your money and give you 99 of all ingredients."),
              QStringLiteral("It can only edit levels and max HP for now =(  More later!"),
              QString(),
              QStringLiteral("Well, this is my third savegame editor that has tabs"),
              QStringLiteral("and the tabs get easier every time."),
              QStringLiteral("Thanks to the people who found where the money is kept,"),
              QStringLiteral("to the people who counted the spell items,"),
              QStringLiteral("to everyone who tried the first versions,"),
              QStringLiteral("and to you for using it."),
          },
  };
}

}  // namespace

SOE::SOE() : TabbedEditor(Design()) {}

}  // namespace sx::secret_of_evermore

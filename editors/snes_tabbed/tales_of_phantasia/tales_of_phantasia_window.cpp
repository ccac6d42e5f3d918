#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_window.h"

#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_access.h"

namespace sx::tales_of_phantasia {

namespace {

TabbedEditorDesign Design() {
  return {
      .windowClass = QStringLiteral("Tales"),
      .caption = QStringLiteral("Tales of Phantasia v1.0"),
      .iconLetters = QStringLiteral("TP"),
      .iconColor = QColor(170, 50, 60),
      .settings = ZsnesSettings(QStringLiteral("TalesofPhantasiaSaveGameEditor"),
                                QStringLiteral("Tales of Phantasia")),
      .fields = Fields(),
      .tabs = GeneralAnd(Characters()),
      .title = QStringLiteral("Tales of Phantasia"),
      .aboutTitle = QStringLiteral("Tales of Phantasia Quorvel"),
      .aboutLines =
          {
              QStringLiteral("This is for the non-fully translated version of Tales"),
              QStringLiteral("Phantasia.  I didn't get very far in this game, cause"),
              QStringLiteral("I don't want to until there's a full translation.  This"),
              QStringLiteral("editor can't do much right now, I don't want to get too"),
              QStringLiteral("too attached to it.  If I make this one fully, it might"),
              QStringLiteral("not work with the english translation =("),
          },
  };
}

}  // namespace

Tales::Tales() : TabbedEditor(Design()) {}

}  // namespace sx::tales_of_phantasia

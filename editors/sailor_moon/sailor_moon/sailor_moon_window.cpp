#include "editors/sailor_moon/sailor_moon/sailor_moon_window.h"

#include "common/frame/numeric_box.h"

namespace sx::sailor_moon {

namespace {

const QString kGameTitle = QStringLiteral("Sailor Moon: Another Story");

}  // namespace

QString SailorMoon::Caption() {
  return QStringLiteral("Sailor Moon: Another Story v1.06");
}

QString SailorMoon::Caption(FileKind kind) {
  return Caption() + (kind == FileKind::Savestate ? QStringLiteral(" - Savestate Editor")
                                                  : QStringLiteral(" - Sram Editor"));
}

namespace {

TabbedEditorDesign Design() {
  // Qt separates the patterns of one filter with blanks.
  EditorSettings s = FileSettings(QStringLiteral("SailorMoonSaveGameEditor"), kGameTitle,
                                  QStringLiteral("Zsnes Savestates & Sram Saves(*.zst, *.srm)"),
                                  QStringLiteral("*.zs* *.srm"));
  return {
      .windowClass = QStringLiteral("SailorMoon"),
      .caption = SailorMoon::Caption(),
      .iconLetters = QStringLiteral("SM"),
      .iconColor = QColor(200, 40, 120),
      .settings = s,
      // Both file kinds show the same boxes; the table is chosen again for every file.
      .fields = SavestateFields(),
      .tabs = GeneralAndNamesOf(kCharacters),
      // The General page's title stands above its two boxes.
      .title = kGameTitle,
      .generalFirst = true,
      .aboutTitle = QStringLiteral("Sailor Moon RPG Quorvel"),
      .aboutLines =
          {
              QString::fromUtf8("This is for the English Translation of Sailor Moon RPG =\u00de"),
              QStringLiteral("This is a Sram editor!  I haven't made this since Secret of"),
              QStringLiteral("Mana II!  I'm also making a Zsnes Savestate editor!  Well, "),
              QStringLiteral("I haven't tested this fully, so please email me if there is"),
              QStringLiteral("a bug.  Oh yeah, for now, I have Pluto now! It took me a   "),
              QStringLiteral("while to make this editor, so I hope your happy!"),
          },
      .buttonRow = ButtonRow::Right,
  };
}

}  // namespace

SailorMoon::SailorMoon() : TabbedEditor(Design()) {}

std::vector<EditorWindow::CheckedTable> SailorMoon::checkedTables() const {
  return {{QStringLiteral("Sailor Moon savestate"), SavestateFields(), kSavestateSize},
          {QStringLiteral("Sailor Moon battery RAM"), SramFields(), kSramSize}};
}

void SailorMoon::chooseFields(const QString& path) {
  kind_ = KindOfPath(path.toStdString());
  setFields(FieldsOf(kind_));
}

void SailorMoon::beforeShow() {
  setWindowTitle(Caption(kind_));
  clearText();
}

void SailorMoon::clearText() {
  for (const Field& f : fields()) {
    if (NumericBox* b = box(QString::fromStdString(f.control))) b->clear();
  }
}

}  // namespace sx::sailor_moon

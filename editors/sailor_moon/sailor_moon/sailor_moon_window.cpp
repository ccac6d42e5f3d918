#include "editors/sailor_moon/sailor_moon/sailor_moon_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::sailor_moon {

namespace {

const QString kGameTitle = QStringLiteral("Sailor Moon: Another Story");

EditorSettings Settings() {
  EditorSettings s;
  s.role.config = QStringLiteral("SailorMoonSaveGameEditor");
  s.fileKind = QStringLiteral("Zsnes Savestates & Sram Saves(*.zst, *.srm)");
  // Qt separates the patterns of one filter with blanks.
  s.filePattern = QStringLiteral("*.zs* *.srm");
  s.gameTitle = kGameTitle;
  return s;
}

}  // namespace

QString SailorMoon::Caption() {
  return QStringLiteral("Sailor Moon: Another Story v1.06");
}

QString SailorMoon::Caption(FileKind kind) {
  return Caption() + (kind == FileKind::Savestate ? QStringLiteral(" - Savestate Editor")
                                                  : QStringLiteral(" - Sram Editor"));
}

QString SailorMoon::AboutText() {
  const QStringList lines = {
      QString::fromUtf8("This is for the English Translation of Sailor Moon RPG =\u00de"),
      QStringLiteral("This is a Sram editor!  I haven't made this since Secret of"),
      QStringLiteral("Mana II!  I'm also making a Zsnes Savestate editor!  Well, "),
      QStringLiteral("I haven't tested this fully, so please email me if there is"),
      QStringLiteral("a bug.  Oh yeah, for now, I have Pluto now! It took me a   "),
      QStringLiteral("while to make this editor, so I hope your happy!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  return lines.join(QStringLiteral("\r\n"));
}

SailorMoon::SailorMoon() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("SailorMoon"));
  setWindowTitle(Caption());
  setWindowIcon(LetterIcon(QStringLiteral("SM"), QColor(200, 40, 120)));
  // Both file kinds show the same boxes; the table is chosen again for every file.
  setFields(SavestateFields());

  addNewerMenus(QStringLiteral("A&bout"), QStringLiteral("Sailor Moon RPG Quorvel"), AboutText());

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);

  QStringList captions = {QStringLiteral("General")};
  for (const Character& c : kCharacters) captions << QString::fromUtf8(c.name);
  FieldPages pages = BuildFieldPages(this, captions);
  layout->addWidget(pages.tabs);
  for (QGridLayout* grid : pages.layouts) grid->setRowStretch(grid->rowCount(), 1);

  // The General page's title stands above its two boxes (their rows start at 1).
  AddPageTitle(pages.layouts[0], kGameTitle)->setObjectName(QStringLiteral("Label1"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(makeButton("Command1", "Save!", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command2", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons);
}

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

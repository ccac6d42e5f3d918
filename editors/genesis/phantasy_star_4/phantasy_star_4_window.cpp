#include "editors/genesis/phantasy_star_4/phantasy_star_4_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/painters.h"
#include "common/frame/background.h"
#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::phantasy_star_4 {

namespace {

const QColor kIconColor(20, 110, 200);

EditorSettings Settings() {
  EditorSettings s =
      GenecystSettings(QStringLiteral("PS4SaveGameEditor"), QStringLiteral("Phantasy Star IV"));
  s.reading = NumberReading::RoundHalfEven;
  s.saved = {};  // the money is saved without a word
  return OlderFrame(s);
}

EditorSettings CharacterSettings(const Character& c) {
  EditorSettings s = OwnedWindow(Settings());
  if (c.confirmsSave) s.saved = {"Cheated!", "", Icon::Exclamation};
  return s;
}

}  // namespace

PS4::PS4() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("PS4"));
  setWindowTitle(QStringLiteral("Phantasy Star IV v1.01"));
  setWindowIcon(LetterIcon(QStringLiteral("P4"), kIconColor));
  setFields(MoneyFields());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addExitItem(file);
  QMenu* characters = addMenu(QStringLiteral("menufilecharacters"), QStringLiteral("&Characters"));
  QMenu* parts[2] = {characters->addMenu(QStringLiteral("&Part1")),
                     characters->addMenu(QStringLiteral("Part&2"))};
  for (int p = 0; p < 2; ++p) {
    const QString name = QStringLiteral("MenuCharactersPart%1").arg(p + 1);
    parts[p]->setObjectName(name);
    parts[p]->menuAction()->setObjectName(name);
  }
  for (const Character& c : kCharacters) {
    const QString windowClass = QString::fromUtf8(c.windowClass);
    addLink({.windowClass = windowClass,
             .make = [this, &c] { return new PS4Character(c, this); },
             .needsFile = true,
             .fields = CharacterFields(c)});
    addLinkItem(parts[c.menuPart - 1], QString::fromUtf8(c.menuItem),
                QString::fromUtf8(c.menuCaption), windowClass);
  }
  addLink(
      {.windowClass = QStringLiteral("PS4about"), .make = [this] { return new PS4About(this); }});
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addLinkItem(help, QStringLiteral("menufileAbout"), QStringLiteral("&About"),
              QStringLiteral("PS4about"));

  // Cyan at the top shading to blue at the bottom; the label lets it show through.
  Background* background = SetBackground(this);
  auto* grid = new QGridLayout(background);
  auto* label = new QLabel(QStringLiteral("Money"));
  label->setObjectName(QStringLiteral("Label1"));
  label->setAutoFillBackground(false);
  NumericBox* money = makeBox(QStringLiteral("Text1"));
  label->setBuddy(money);
  grid->addWidget(label, 0, 0);
  grid->addWidget(money, 0, 1);
  grid->addWidget(makeButton("Command1", "Load", nullptr, [this] { chooseFile(); }), 1, 0);
  grid->addWidget(makeButton("Command2", "Save", nullptr, [this] { save(); }), 1, 1);
  resize(211, 64 + menuBar()->sizeHint().height());
}

void PS4::afterFormLoad() {
  // Painted last, as the window's start-up ends.
  static_cast<Background*>(centralWidget())->setBands(GradientForm(1, 0, 0, 255, 0, 255, 255));
}

PS4Character::PS4Character(const Character& character, EditorWindow* owner)
    : EditorWindow(CharacterSettings(character), owner), character_(character) {
  setObjectName(QString::fromUtf8(character.windowClass));
  setWindowTitle(QString::fromUtf8(character.name));
  setWindowIcon(LetterIcon(QStringLiteral("P4"), kIconColor));
  setFields(CharacterFields(character));

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  const std::vector<QLabel*> labels = AddFieldRows(this, grid);
  // The label beside box TextN is LabelN, with the caption of the record's N-th value.
  for (QLabel* label : labels) {
    for (size_t n = 1; n <= labels.size(); ++n) {
      if (label->buddy()->objectName() != QStringLiteral("Text%1").arg(n)) continue;
      label->setObjectName(QStringLiteral("Label%1").arg(n));
      label->setText(QString::fromStdString(CharacterCaption(character, n - 1)));
    }
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  QPushButton* maxOut = makeButton("Command2", "Max HP/FP", nullptr);
  maxOut->setEnabled(false);  // part of the design, never in use
  buttons->addWidget(maxOut);
  buttons->addWidget(makeButton("Command1", "Edit It!", nullptr, [this] { save(); }));
  layout->addLayout(buttons);
  resize(222, 239);
}

QString PS4About::NoteText() {
  return QStringLiteral(
      "This editor works on Genecyst savestates of Phantasy Star IV. Press Load to choose a "
      "savestate; the money is saved with Save. Each character has a window of its own in the "
      "Characters menu, where hit points, technique points and four statistics can be changed "
      "and written with \"Edit It!\". Keep a copy of your savestate before you edit it.");
}

PS4About::PS4About(QWidget* owner)
    : NoteWindow(owner, QStringLiteral("PS4about"), NoteText(), Twips(0, 0, 4680, 2400).size()) {}

}  // namespace sx::phantasy_star_4

#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/painters.h"
#include "common/frame/background.h"
#include "common/frame/pictures.h"
#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_access.h"

namespace sx::illusion_of_gaia {

namespace {

const QString kTitle = QStringLiteral("Illusion of Gaia");

// The list of inventory slot k (from 1).
QString SlotName(int k) {
  return QStringLiteral("Combo%1").arg(k);
}

}  // namespace

QString Illusion::AboutText() {
  return QStringList{
      QStringLiteral("This is simply an Illusion of Gaia Item Editor, my first"),
      QStringLiteral("Item editor that actually lets you select what you want!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

Illusion::Illusion()
    : EditorWindow(ZsnesSettings(QStringLiteral("IllusionSaveGameEditor"), kTitle, kStateSize)) {
  setObjectName(QStringLiteral("Illusion"));
  setWindowTitle(QStringLiteral("Illusion of Gaia v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("IG"), QColor(220, 60, 20)));
  setFields(Fields());
  addNewerMenus(QStringLiteral("A&bout"), kTitle, AboutText(), {.limit = false});

  Background* background = SetBackground(this);
  auto* layout = new QVBoxLayout(background);
  auto* grid = new QGridLayout;
  // Slots 1 to 8 down the left column, 9 to 16 down the right; slot k is list ComboK beside
  // label LabelK.
  for (int k = 0; k < kSlots; ++k) {
    const QString name = SlotName(k + 1);
    QWidget* slot = makeControl(name);
    auto* label = new QLabel(fieldLabel(name));
    label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    slot->setMinimumWidth(150);
    // Before any file is read each box shows its own name.
    SetControlText(slot, name);
    label->setBuddy(slot);
    const int column = k / 8 * 2;
    grid->addWidget(label, k % 8, column);
    grid->addWidget(slot, k % 8, column + 1);
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton("Command1", "Save!", nullptr, [this] { save(); }));
  buttons->addWidget(makeButton("Command2", "Cancel", nullptr, [this] { cancel(); }));
  layout->addLayout(buttons);
}

void Illusion::afterFormLoad() {
  // Without a configuration file the start-up ends here: no background, the boxes keep their
  // own names.
  if (!configRead()) return;
  // Red at the top to yellow at the bottom.
  static_cast<Background*>(centralWidget())->setBands(GradientForm(1, 255, 255, 0, 255, 0, 0));
  if (rememberedPath().isEmpty()) {
    for (int k = 1; k <= kSlots; ++k) {
      SetControlText(findChild<QWidget*>(SlotName(k)), QStringLiteral("Load File!"));
    }
  }
}

}  // namespace sx::illusion_of_gaia

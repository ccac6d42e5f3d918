#include "editors/genesis/shadowrun/shadowrun_window.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "common/frame/pictures.h"
#include "editors/genesis/shadowrun/shadowrun_access.h"

namespace sx::shadowrun {

namespace {

const QString kTitle = QStringLiteral("Shadowrun");

EditorSettings Settings() {
  EditorSettings s = GenecystSettings(kTitle, kTitle, kStateSize);
  s.reading = NumberReading::RoundHalfEven;
  return s;
}

// Where value i (from 0) stands: the body values above the line, the skills below it, each
// column top to bottom; Karma alone at the foot of the right column.
QPoint RowOf(size_t i) {
  constexpr int kLeft = 240, kRight = 2640, kAbove = 240, kBelow = 2040, kStep = 360;
  if (i < 4) return {kLeft, kAbove + kStep * int(i)};
  if (i < 8) return {kRight, kAbove + kStep * int(i - 4)};
  if (i < 14) return {kLeft, kBelow + kStep * int(i - 8)};
  return {kRight, kBelow + kStep * int(i - 14)};
}

}  // namespace

QString Shadowrun::AboutText() {
  return QStringList{
      QStringLiteral("This game looks pretty cool.  I probably won't"),
      QStringLiteral("play it anymore though.  So far, it can edit your"),
      QStringLiteral("Money and stats.  I played as the Shaman, so I'm"),
      QStringLiteral("not sure if it works with any other characters."),
      QStringLiteral("(like the people you select at the very first)"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

Shadowrun::Shadowrun() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("Shadowrun"));
  setWindowTitle(QStringLiteral("Shadowrun v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("SR"), QColor(40, 120, 60)));
  setFields(Fields());
  setActions(ToggleActions());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLimitItem(file);
  addLoadItem(file);
  addExitItem(file);
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("MenuHelpAbout"), QStringLiteral("&About"),
          [this] { showAbout(kTitle + QStringLiteral(" Quorvel"), AboutText()); });

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 4695, 5235).size());
  setCentralWidget(area);

  // Stat i stands in box Text(i + 1) beside label Label(i + 1).
  std::vector<QWidget*> order;
  for (size_t i = 0; i < kStats.size(); ++i) {
    const QPoint at = RowOf(i);
    QLabel* label =
        PlacedLabel(QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(kStats[i].caption),
                    Twips(at.x(), at.y(), 855, 255), area);
    QWidget* box = makeControl(QStringLiteral("Text%1").arg(i + 1), area);
    box->setGeometry(Twips(at.x() + 960, at.y(), 975, 285));
    label->setBuddy(box);
    order.push_back(box);
  }
  auto* line = new QFrame(area);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(Twips(0, 1788, 4800, 24));

  QPushButton* nuyen = makeActionButton(QStringLiteral("Command3"), area);
  nuyen->setGeometry(Twips(240, 4200, 1935, 255));
  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area, {QStringLiteral("Command1"), QStringLiteral("Save!"), Twips(2160, 4680, 1095, 375)},
      {QStringLiteral("Command2"), QStringLiteral("Cancel"), Twips(3480, 4680, 1095, 375)});
  order.insert(order.end(), {saveButton, cancelButton, nuyen});
  SetTabOrder(order);
}

}  // namespace sx::shadowrun

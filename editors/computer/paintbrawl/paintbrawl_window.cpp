#include "editors/computer/paintbrawl/paintbrawl_window.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "common/frame/dialogs.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"
#include "editors/computer/paintbrawl/paintbrawl_access.h"

namespace sx::paintbrawl {

namespace {

EditorSettings Settings() {
  EditorSettings s;
  s.role = {.path = PathFrom::Fixed,
            .config = QString::fromStdString(PlayerFile(homeFolder().toStdString())),
            .backups = true,
            .backupToggles = false};
  s.gameTitle = QStringLiteral("PaintBrawl");
  s.reading = NumberReading::RoundHalfEven;
  s.saved = {"Cheated!", dialogs::kProgramTitle.toStdString(), Icon::None};
  s.fileSize = kFileSize;
  // Without the player file neither button can write.
  s.waitForFile = {QStringLiteral("Command1"), QStringLiteral("Command2")};
  return s;
}

}  // namespace

PaintBrawl::PaintBrawl() : EditorWindow(Settings()) {
  setObjectName(QStringLiteral("PaintBrawl"));
  setWindowTitle(QStringLiteral("PaintBrawl v1.0"));
  setWindowIcon(LetterIcon(QStringLiteral("PB"), QColor(210, 40, 160)));
  setFields(Fields());
  setActions(MoneyActions());

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addBackupItem(file, QStringLiteral("&Back Up"), true);
  addExitItem(file);

  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("ClientArea"));
  area->setFixedSize(Twips(0, 0, 4215, 3675).size());
  setCentralWidget(area);

  const int boxLeft[] = {840, 1680, 2520, 3360};
  // A row's heading ends where its first box begins.
  for (int n = 1; n <= kPlayers; ++n) {
    PlacedLabel(QStringLiteral("Label%1").arg(n), QStringLiteral("Player %1").arg(n),
                Twips(120, 360 * n, boxLeft[0] - 120, 255), area);
  }
  // Player n's row: the skills Text(3n-2) to Text(3n), then the salary Text(3 * kPlayers + n).
  QWidget* firstRow[4] = {};
  for (int n = 1; n <= kPlayers; ++n) {
    const int numbers[4] = {3 * n - 2, 3 * n - 1, 3 * n, 3 * kPlayers + n};
    for (int c = 0; c < 4; ++c) {
      QWidget* box = makeControl(QStringLiteral("Text%1").arg(numbers[c]), area);
      box->setGeometry(Twips(boxLeft[c], 360 * n, 735, 225));
      if (n == 1) firstRow[c] = box;
    }
  }
  // Each column's heading stands centred over its boxes, which are as wide as their values.
  const char* columns[] = {"Skill #1", "Skill #2", "Skill #3", "Salary"};
  for (int c = 0; c < 4; ++c) {
    QLabel* heading = PlacedLabel(QStringLiteral("Label%1").arg(9 + c),
                                  QString::fromLatin1(columns[c]), Twips(0, 0, 615, 255), area);
    heading->move(firstRow[c]->geometry().center().x() - heading->width() / 2, 0);
    heading->setAlignment(Qt::AlignCenter);
  }
  QPushButton* money = makeActionButton(QStringLiteral("Command1"), area);
  money->setGeometry(Twips(120, 3240, 1935, 375));
  QPushButton* edit =
      makeButton(QStringLiteral("Command2"), QStringLiteral("Edit!"), area, [this] { save(); });
  edit->setGeometry(Twips(2160, 3240, 1935, 375));

  // "Edit!", the skills but the first, "Max Out Money", the first skill, then the salaries.
  std::vector<QWidget*> order = {edit};
  for (int n = 2; n <= 3 * kPlayers; ++n) order.push_back(box(QStringLiteral("Text%1").arg(n)));
  order.push_back(money);
  order.push_back(box(QStringLiteral("Text1")));
  for (int n = 1; n <= kPlayers; ++n) {
    order.push_back(box(QStringLiteral("Text%1").arg(3 * kPlayers + n)));
  }
  SetTabOrder(order);
  edit->setFocus();
}

}  // namespace sx::paintbrawl

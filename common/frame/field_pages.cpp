#include "common/frame/field_pages.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include "common/frame/editor_window.h"

namespace sx {

void AddFieldRows(EditorWindow* window, QGridLayout* grid, int page) {
  for (const Field& f : window->fields()) {
    if (f.page != page) continue;
    const int row = grid->rowCount();
    QWidget* control = window->makeControl(f);
    if (f.shown == Shown::Check) {  // a check box carries its own label
      grid->addWidget(control, row, 0, 1, 2);
      continue;
    }
    auto* label = new QLabel(QString::fromStdString(f.label));
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
  }
}

QLabel* AddPageTitle(QGridLayout* grid, const QString& title) {
  auto* label = new QLabel(title);
  QFont big = label->font();
  big.setPointSize(24);
  label->setFont(big);
  // Row 0 stays free above the field rows, which start at 1.
  grid->addWidget(label, 0, 0, 1, 2);
  return label;
}

FieldPages BuildFieldPages(EditorWindow* window, const QStringList& captions, QWidget* parent) {
  FieldPages result;
  result.tabs = new QTabWidget(parent);
  result.tabs->setObjectName(QStringLiteral("TabStrip1"));
  for (int k = 0; k < captions.size(); ++k) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Picture1_%1").arg(k));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    AddFieldRows(window, grid, k);
    result.tabs->addTab(page, captions[k]);
    result.pages.push_back(page);
    result.layouts.push_back(grid);
  }
  result.tabs->setCurrentIndex(0);
  return result;
}

}  // namespace sx

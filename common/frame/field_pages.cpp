#include "common/frame/field_pages.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

#include "common/frame/editor_window.h"

namespace sx {

QLabel* MakeLabel(const QString& objectName, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  label->setAutoFillBackground(false);
  if (buddy) label->setBuddy(buddy);
  return label;
}

std::vector<QLabel*> AddFieldRows(EditorWindow* window, QGridLayout* grid, int page) {
  std::vector<QLabel*> labels;
  for (const Field& f : window->fields()) {
    if (f.page != page) continue;
    const int row = grid->rowCount();
    QWidget* control = window->makeControl(f);
    if (f.shown == Shown::Check) {  // a check box carries its own label
      grid->addWidget(control, row, 0, 1, 2);
      labels.push_back(nullptr);
      continue;
    }
    auto* label = new QLabel(QString::fromStdString(f.label));
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    labels.push_back(label);
  }
  return labels;
}

QString ControlOnPage(const FieldGrid& grid, const QString& control, int page) {
  if (grid.pageStep == 0) return QStringLiteral("%1_%2").arg(control).arg(page);
  qsizetype digits = control.size();
  while (digits > 0 && control[digits - 1].isDigit()) --digits;
  const int number = control.mid(digits).toInt() + grid.pageStep * (page - grid.firstPage);
  return control.left(digits) + QString::number(number);
}

void AddFieldGrid(EditorWindow* window, QGridLayout* grid, int page, const FieldGrid& layout) {
  for (const FieldGroup& group : layout.groups) {
    QWidget* holder = nullptr;
    if (group.frame.isEmpty()) {
      holder = new QWidget;
    } else {
      auto* frame = new QGroupBox(group.caption);
      frame->setObjectName(QStringLiteral("%1_%2").arg(group.frame).arg(page));
      holder = frame;
    }
    auto* cells = new QGridLayout(holder);
    // Each cell takes a label column and, per box, a box column (with a separator column before
    // every box but the first), so the cells of one column line up from row to row.
    qsizetype boxes = 1;
    for (const auto& row : group.rows) {
      for (const FieldCell& cell : row) boxes = std::max(boxes, cell.controls.size());
    }
    const int width = static_cast<int>(2 * boxes);
    for (int r = 0; r < static_cast<int>(group.rows.size()); ++r) {
      const auto& row = group.rows[static_cast<size_t>(r)];
      for (int c = 0; c < static_cast<int>(row.size()); ++c) {
        const FieldCell& cell = row[static_cast<size_t>(c)];
        const int first = c * width;
        auto* label = new QLabel(cell.label);
        if (!cell.name.isEmpty()) {
          label->setObjectName(QStringLiteral("%1_%2").arg(cell.name).arg(page));
        }
        cells->addWidget(label, r, first);
        for (qsizetype b = 0; b < cell.controls.size(); ++b) {
          QWidget* control = window->makeControl(ControlOnPage(layout, cell.controls[b], page));
          if (b == 0) label->setBuddy(control);
          const int column = first + 1 + 2 * static_cast<int>(b);
          if (b > 0) {
            auto* separator = new QLabel(layout.separator);
            if (b == 1 && !cell.separatorName.isEmpty()) {
              separator->setObjectName(QStringLiteral("%1_%2").arg(cell.separatorName).arg(page));
            }
            cells->addWidget(separator, r, column - 1, Qt::AlignCenter);
          }
          // A cell with fewer boxes than the widest of its group spreads its last box over
          // the columns it leaves empty, so a wide single box (a list) does not push apart
          // the pairs above and below it.
          const bool last = b + 1 == cell.controls.size();
          const int span = last ? width - (column - first) : 1;
          cells->addWidget(control, r, column, 1, span);
        }
      }
    }
    grid->addWidget(holder, grid->rowCount(), 0, 1, -1);
  }
}

QLabel* AddPageTitle(QGridLayout* grid, const QString& title, int columns) {
  auto* label = new QLabel(title);
  QFont big = label->font();
  big.setPointSize(24);
  label->setFont(big);
  // Row 0 stays free above the field rows, which start at 1.
  grid->addWidget(label, 0, 0, 1, columns);
  return label;
}

QStringList TabCaptions(const std::vector<std::string>& names) {
  QStringList captions;
  for (const std::string& name : names) captions << QString::fromStdString(name);
  return captions;
}

FieldPages MakeTabStrip(const QStringList& captions, QWidget* parent) {
  FieldPages result;
  result.tabs = new QTabWidget(parent);
  result.tabs->setObjectName(QStringLiteral("TabStrip1"));
  result.tabs->setUsesScrollButtons(false);
  for (int k = 0; k < captions.size(); ++k) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Picture1_%1").arg(k));
    result.tabs->addTab(page, captions[k]);
    result.pages.push_back(page);
  }
  result.tabs->setCurrentIndex(0);
  return result;
}

FieldPages BuildFieldPages(EditorWindow* window, const QStringList& captions, QWidget* parent,
                           const FieldGrid* layout) {
  FieldPages result = MakeTabStrip(captions, parent);
  for (int k = 0; k < captions.size(); ++k) {
    auto* grid = new QGridLayout(result.pages[static_cast<size_t>(k)]);
    // Labels and boxes keep their own widths; the room left over goes to the right of them.
    grid->setColumnStretch(2, 1);
    if (layout && k >= layout->firstPage) {
      AddFieldGrid(window, grid, k, *layout);
    } else {
      AddFieldRows(window, grid, k);
    }
    result.layouts.push_back(grid);
  }
  return result;
}

}  // namespace sx

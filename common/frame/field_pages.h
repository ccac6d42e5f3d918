// Tab pages built from a field table: one page per caption, each field's label and box on the
// page its table row names, in table order.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QGridLayout;
class QLabel;
class QTabWidget;
class QWidget;

namespace sx {

class EditorWindow;

struct FieldPages {
  QTabWidget* tabs = nullptr;         // "TabStrip1"
  std::vector<QWidget*> pages;        // "Picture1_0", "Picture1_1", ...
  std::vector<QGridLayout*> layouts;  // two columns: label, box
};

FieldPages BuildFieldPages(EditorWindow* window, const QStringList& captions,
                           QWidget* parent = nullptr);

// A page's title in large letters, above its fields.
QLabel* AddPageTitle(QGridLayout* grid, const QString& title);

// Adds a label and a box for each field of the window's table to the given grid (for windows
// without tabs).
void AddFieldRows(EditorWindow* window, QGridLayout* grid, int page = 0);

}  // namespace sx

// Tab pages built from a field table: one page per caption, each field's label and box on the
// page its table row names, in table order, or laid out as a grid of labelled cells.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QTabWidget;
class QWidget;

namespace sx {

class EditorWindow;

// One cell of a page grid: a label, then the boxes of one or more of the page's fields, named by
// their controls, with the grid's separator between them, as in "HP [120] / [150]".
struct FieldCell {
  QString label;
  // The controls it places, as the grid names them (see FieldGrid).
  QStringList controls;
  // The object names of its label and of the separator before its second box, as elements of
  // control arrays: "<name>_<page>". Empty: left unnamed.
  QString name;
  QString separatorName;
};

// Rows of cells, standing in a group box when `frame` names one: element `<frame>_<page>` of a
// control array, captioned `caption`.
struct FieldGroup {
  QString frame;
  QString caption;
  std::vector<std::vector<FieldCell>> rows;
};

// The layout of every page from `firstPage` on, the same on each: groups top to bottom.
struct FieldGrid {
  int firstPage = 1;
  std::vector<FieldGroup> groups;
  QString separator = QStringLiteral("/");
  // How the cells' names become a page's controls. Without a step a cell names control arrays:
  // "Text3" places element "Text3_<page>". With one it names numbered controls as they are on
  // the first page, and each later page's numbers run `pageStep` further: with a step of 13,
  // "Text2" on the first page is "Text15" on the next.
  int pageStep = 0;
};

// The name of the control a grid's cell names on the given page.
QString ControlOnPage(const FieldGrid& grid, const QString& control, int page);

struct FieldPages {
  QTabWidget* tabs = nullptr;         // "TabStrip1"
  std::vector<QWidget*> pages;        // "Picture1_0", "Picture1_1", ...
  std::vector<QGridLayout*> layouts;  // two columns: label, box (none from MakeTabStrip)
};

// The tab strip with an empty page for each caption, every tab in view: the strip never
// scrolls, so what holds it is as wide as its tabs need. A window that places its fields by hand
// fills the pages itself.
FieldPages MakeTabStrip(const QStringList& captions, QWidget* parent = nullptr);

// Tab captions from names ("Character 1", ...; a character's name).
QStringList TabCaptions(const std::vector<std::string>& names);

// Pages laid out one row a field, but those that `layout` lays out.
FieldPages BuildFieldPages(EditorWindow* window, const QStringList& captions,
                           QWidget* parent = nullptr, const FieldGrid* layout = nullptr);

// A page's title in large letters, above its fields, across the given number of columns (-1:
// all of them).
QLabel* AddPageTitle(QGridLayout* grid, const QString& title, int columns = -1);

// A label with its object name that names `buddy` (its accelerator moves the focus there), and
// lets the window's background show through.
QLabel* MakeLabel(const QString& objectName, const QString& text, QWidget* buddy = nullptr);

// Adds a label and a box for each field of the window's table on the page to the given grid (for
// windows without tabs too). Returns the labels in the fields' order, nullptr for a check box,
// which carries its own, so a window can name them and change their captions.
std::vector<QLabel*> AddFieldRows(EditorWindow* window, QGridLayout* grid, int page = 0);

// Adds the groups of a grid, with the controls its cells name on the page, below what the given
// grid already holds.
void AddFieldGrid(EditorWindow* window, QGridLayout* grid, int page, const FieldGrid& layout);

}  // namespace sx

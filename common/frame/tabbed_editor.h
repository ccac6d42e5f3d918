// Every tabbed editor window, made from data: a page per tab (the General page first where there
// is one, with the game's title, its fields, its action buttons and a picture), the pages' fields
// a row each or as a grid, "Save!" and "Cancel" below the pages, and the File (Load, Limit, Exit)
// and Help (About) menus. A window laid out by hand places the same pages' rows at positions.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/editor_window.h"
#include "common/frame/field_pages.h"

namespace sx {

// The row of buttons below the pages: the action buttons, "Save!" (Command1) and "Cancel"
// (Command2).
enum class ButtonRow : uint8_t {
  Left,   // at the left, each as wide as its caption
  Right,  // at the right, each as wide as its caption
  Wide,   // across the window, sharing its width
};

// A row of the General page for a value the window never reads but only writes by its action
// button: a label, a disabled box that says so, and the button.
struct NoteRow {
  QString label;    // its object name ("Label2")
  QString caption;  // "Money"
  QString box;      // the box's object name ("Text1")
  QString button;   // the action's control ("Command3")
};

// An item of the More menu: another window of the editor.
struct MenuLink {
  QString item;     // "MenuMorePart2"
  QString caption;  // "Part &2"
  Link link;
};

// A window laid out by hand: the tab strip fills the window's client area, each page holds a
// panel that stays where it stands in the window whichever page is shown, and the panel holds
// the grid's cells a row each, one under the other. Places (the buttons' too) are in twips.
struct PlacedPages {
  QSize area;       // the client area ("ClientArea")
  QRect panel;      // a page's panel, in the window
  QRect label;      // the first row's label, in the panel
  QRect box;        // ... and its box
  int rowStep = 0;  // from one row to the next
  EditorWindow::PlacedButton save;
  EditorWindow::PlacedButton cancel;
  bool snugTabs = false;  // less room beside the tabs' captions, so more stand in one row
};

struct TabbedEditorDesign {
  QString windowClass;  // "LufiaII"
  QString caption;      // "Lufia II v1.01"
  QString iconLetters;  // the window's icon: a letter or two on a tile of iconColor
  QColor iconColor;
  EditorSettings settings;
  FieldTable fields;
  Actions actions;
  QStringList tabs;  // "General", then one per character (see GeneralAnd); or the characters'

  // The General page (page 0), when the design gives it a title: the title in large letters
  // across `titleColumns` columns (-1: all), then the page's fields a row each and its note rows,
  // then its action buttons one a row across `buttonColumns` columns, then its picture (Image1) in
  // the given cell (x: column, y: row, -1 below the rest; width and height: columns and rows).
  QString title;
  QStringList buttons;
  QString titleName = QStringLiteral("Label1");
  int titleColumns = -1;
  int buttonColumns = -1;
  // The General page is filled before "Save!" and "Cancel" are made, so Tab reaches its buttons
  // first (else after them).
  bool generalFirst = false;
  QPixmap picture;
  QRect pictureCell;
  // Rows below the title and the fields, before the buttons, each with the same note.
  std::vector<NoteRow> noteRows;
  QString note;
  // Object names for the labels of a row of fields: {control, its label's name}.
  std::vector<std::pair<QString, QString>> labelNames;

  // The pages from grid.firstPage on, laid out as the grid says (no groups: a row a field).
  FieldGrid grid;
  // Each page's rows spread down the whole page (else they stand at its top, as the General
  // page's always do).
  bool spreadRows = false;

  QString aboutTitle;
  // The about box's own lines; an empty line and the lines that say who made the program and
  // where updates are follow them (see AboutText). `aboutText`, when given, is the whole text.
  QStringList aboutLines;
  QString aboutText;
  FileItems fileItems;
  // A More menu between File and Help, when there are other windows to go to.
  std::vector<MenuLink> more;

  // Action buttons before "Save!" in the row below the pages, and how the row stands.
  QStringList rowButtons;
  ButtonRow buttonRow = ButtonRow::Left;
  // A picture behind the window at its top left, the pages beside it.
  QPixmap background;
  // The window's size when it opens: this height, and this width or more if the tabs need it.
  QSize size;
  // Given: the pages are placed by hand, as this says.
  std::optional<PlacedPages> placed;
};

// The tabs "General" and one for each name.
QStringList GeneralAnd(const std::vector<std::string>& names);
// The same for each character of a list that names them (`name`).
template <typename Characters>
QStringList GeneralAndNamesOf(const Characters& characters) {
  QStringList tabs = {QStringLiteral("General")};
  for (const auto& c : characters) tabs << QString::fromUtf8(c.name);
  return tabs;
}

// An about text: its own lines, an empty line, and the lines that say who made the program and
// where updates are, joined by CR LF, with nothing after the last.
QString AboutText(const QStringList& lines);

class TabbedEditor : public EditorWindow {
  Q_OBJECT
 public:
  explicit TabbedEditor(const TabbedEditorDesign& design);

  // The tab strip and its pages' grids (label, control), where an editor adds rows of its own.
  const FieldPages& pages() const { return pages_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addMenus(const TabbedEditorDesign& design);
  void layOut(const TabbedEditorDesign& design);
  void fillGeneralPage(const TabbedEditorDesign& design);
  void place(const TabbedEditorDesign& design);
  // Keeps a page's panel where it stands in the window, wherever the tab strip puts the page.
  void pin(QWidget* page);

  FieldPages pages_;
  QWidget* area_ = nullptr;
  QRect panelPlace_;
  std::vector<std::pair<QWidget*, QWidget*>> panels_;  // page, its panel
};

}  // namespace sx

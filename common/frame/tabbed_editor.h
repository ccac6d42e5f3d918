// The newer tabbed editor windows as data: the General page with the game's title, its fields
// and its action buttons, then a page per character, "Save!" and "Cancel" below the pages, and
// the File (Load, Limit, Exit) and Help (About) menus.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "common/frame/editor_window.h"
#include "common/frame/field_pages.h"

namespace sx {

struct TabbedEditorDesign {
  QString windowClass;  // "LufiaII"
  QString caption;      // "Lufia II v1.01"
  QString iconLetters;  // the window's icon: a letter or two on a tile of iconColor
  QColor iconColor;
  EditorSettings settings;
  FieldTable fields;
  Actions actions;
  QStringList tabs;     // "General", then one per character (see GeneralAnd)
  QString title;        // the General page's title in large letters (Label1)
  QStringList buttons;  // action buttons under the General page's fields, one a row
  QString aboutTitle;
  // The about box's own lines; an empty line and the lines that say who made the program and
  // where updates are follow them. All are joined by CR LF, with nothing after the last.
  QStringList aboutLines;
};

// The tabs "General" and one for each name.
QStringList GeneralAnd(const std::vector<std::string>& names);

class TabbedEditor : public EditorWindow {
  Q_OBJECT
 public:
  explicit TabbedEditor(const TabbedEditorDesign& design);

  // The tab strip and its pages' grids (label, control), where an editor adds rows of its own.
  const FieldPages& pages() const { return pages_; }

 private:
  FieldPages pages_;
};

}  // namespace sx

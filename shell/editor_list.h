// The thirty games of the Editors menu, in menu order: each is one constant saying where its
// item stands, its caption, the window it shows and how that window is made.
#pragma once

#include <QWidget>
#include <vector>

namespace sx {

struct EditorEntry {
  const char* submenu;      // object name of the submenu that holds the item
  const char* menuItem;     // "MenuEditorsSuperNintendoChronoTrigger"
  const char* caption;      // "&Chrono Trigger"
  const char* windowClass;  // "CTrigger"
  QWidget* (*make)();       // nullptr while the editor is not built: its item is disabled
};

const std::vector<EditorEntry>& Editors();

// The entry of a menu item, or nullptr.
const EditorEntry* FindEditor(const QString& menuItem);

}  // namespace sx

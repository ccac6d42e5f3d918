// The way a person reaches an editor: the main window's Editors menu opens it, and closing it
// shows the main window again.
#pragma once

class QWidget;

namespace sx::test {

// Shows the main window (its Show really shows it from now on), triggers the Editors menu item
// and returns the window of `windowClass` it showed, or nullptr. The menu item must be enabled.
QWidget* OpenFromEditorsMenu(const char* menuItem, const char* windowClass);

// Closes the window as its close box does; returns the main window when it is shown again.
QWidget* CloseToMainWindow(QWidget* window);

}  // namespace sx::test

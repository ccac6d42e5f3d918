// Window life cycle: every window class has at most one instance, loaded afresh each time it
// is shown after being closed; the main window is shown again when an editor closes; File >
// Exit ends the program without any window's closing steps.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace sx {

// A window with load steps that run when it is loaded (after its controls exist).
class Loadable {
 public:
  virtual ~Loadable() = default;
  virtual void formLoad() = 0;
};

// The loaded instance of a window class, or nullptr.
QWidget* findWindow(const QString& className);

// Shows the instance of `className`, creating it with `make` and running its load steps when it
// is not loaded. The window's objectName is its class name.
QWidget* showWindow(const QString& className, const std::function<QWidget*()>& make);

template <class W>
W* showWindow(const QString& className) {
  return static_cast<W*>(showWindow(className, [] { return new W; }));
}

// Forgets the instance and deletes it once control returns to the event loop.
void unloadWindow(QWidget* window);

// The main window's Show, installed by the program (tests install their own).
void setMainWindowShow(std::function<void()> show);
void showMainWindow();

// Ends the program at once: no window's closing steps run.
void setProgramExit(std::function<void()> exit);
void exitProgram();
bool exitingProgram();
void resetExitingForTests();

}  // namespace sx

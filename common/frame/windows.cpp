#include "common/frame/windows.h"

#include <QApplication>
#include <QHash>

namespace sx {

namespace {

QHash<QString, QPointer<QWidget>>& Loaded() {
  static QHash<QString, QPointer<QWidget>> loaded;
  return loaded;
}

std::function<void()>& MainShow() {
  static std::function<void()> show;
  return show;
}

std::function<void()>& ProgramExit() {
  static std::function<void()> exit = [] { QCoreApplication::exit(0); };
  return exit;
}

bool g_exiting = false;

}  // namespace

QWidget* findWindow(const QString& className) {
  auto it = Loaded().find(className);
  if (it == Loaded().end() || it->isNull()) return nullptr;
  return it->data();
}

QWidget* showWindow(const QString& className, const std::function<QWidget*()>& make) {
  QWidget* w = findWindow(className);
  if (!w) {
    w = make();
    w->setObjectName(className);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    Loaded().insert(className, w);
    if (auto* loadable = dynamic_cast<Loadable*>(w)) loadable->formLoad();
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void unloadWindow(QWidget* window) {
  for (auto it = Loaded().begin(); it != Loaded().end();) {
    if (it->data() == window || it->isNull()) {
      it = Loaded().erase(it);
    } else {
      ++it;
    }
  }
  window->hide();
  window->deleteLater();
}

void setMainWindowShow(std::function<void()> show) {
  MainShow() = std::move(show);
}

void showMainWindow() {
  if (MainShow()) MainShow()();
}

void setProgramExit(std::function<void()> exit) {
  ProgramExit() = std::move(exit);
}

void exitProgram() {
  g_exiting = true;
  if (ProgramExit()) ProgramExit()();
}

bool exitingProgram() {
  return g_exiting;
}

void resetExitingForTests() {
  g_exiting = false;
}

}  // namespace sx

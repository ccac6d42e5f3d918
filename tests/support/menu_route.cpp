#include "tests/support/menu_route.h"

#include <QCoreApplication>
#include <QWidget>

#include "common/frame/windows.h"
#include "shell/main_window.h"
#include "tests/support/test_support.h"

namespace sx::test {

QWidget* OpenFromEditorsMenu(const char* menuItem, const char* windowClass) {
  return PickEditorsItem([] { ShowMainWindow(); }, menuItem, windowClass);
}

QWidget* CloseToMainWindow(QWidget* window) {
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* main = findWindow(QStringLiteral("form1"));
  return main && main->isVisible() ? main : nullptr;
}

}  // namespace sx::test

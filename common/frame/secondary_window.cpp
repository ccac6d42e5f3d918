#include "common/frame/secondary_window.h"

#include <QCloseEvent>

#include "common/frame/windows.h"

namespace sx {

SecondaryWindow::SecondaryWindow(QWidget* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (exitingProgram()) return;
  unloadWindow(this);
  if (owner_) owner_->show();
}

}  // namespace sx

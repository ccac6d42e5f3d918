#include <QApplication>

#include "common/frame/windows.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sx::setMainWindowShow([] { sx::ShowMainWindow(); });
  sx::ShowMainWindow();
  return app.exec();
}

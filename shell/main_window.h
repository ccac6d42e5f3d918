// form1: the program's start-up window and hub, with the Editors menu of every game.
#pragma once

#include <QMainWindow>
#include <QString>

namespace sx {

// The about box text: lines each followed by a carriage return alone.
QString MainAboutText();

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();

  // Unloads the main window and shows the editor of a menu item.
  void openEditor(const QString& itemName);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Shows form1, loading it afresh when it is not loaded.
void ShowMainWindow();

}  // namespace sx

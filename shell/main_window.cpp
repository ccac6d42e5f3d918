#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include "common/frame/dialogs.h"
#include "common/frame/editor_window.h"
#include "common/frame/pictures.h"
#include "common/frame/windows.h"
#include "shell/editor_list.h"

namespace sx {

QString MainAboutText() {
  const QStringList lines = {
      QStringLiteral("All Snes editors are for Zsnes Savestates or Snes Sram"),
      QStringLiteral("All Gameboy editors are for HelloGB.  Finally, all"),
      QStringLiteral("Genesis editors are for Genecyst."),
      QStringLiteral("Well, this program is every savegame editor I've ever"),
      QStringLiteral("made put in one program!  Pretty cool, huh?  Enjoy!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  };
  QString text;
  for (const QString& line : lines) text += line + QChar('\r');
  return text;
}

namespace {

QMenu* AddMenu(QMenuBar* bar, QMenu* parent, const QString& name, const QString& caption) {
  QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

MainWindow::MainWindow() {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(QStringLiteral("Savantix v1.23"));
  setWindowIcon(LetterIcon(QStringLiteral("S"), QColor(200, 60, 0)));

  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(TitlePicture());
  image->setFixedSize(312, 277);
  setCentralWidget(image);
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // the client area is the picture

  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(bar, nullptr, QStringLiteral("MenuFile"), QStringLiteral("&File"));
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("MenuFileExit"));
  connect(exit, &QAction::triggered, this, [] { exitProgram(); });

  QMenu* editors = AddMenu(bar, nullptr, QStringLiteral("MenuEditors"), QStringLiteral("&Editors"));
  QMenu* snes = nullptr;
  QHash<QString, QMenu*> submenus;
  submenus.insert("MenuEditorsComputer", AddMenu(bar, editors, "MenuEditorsComputer", "&Computer"));
  submenus.insert("MenuEditorsGameBoy", AddMenu(bar, editors, "MenuEditorsGameBoy", "G&ameBoy"));
  submenus.insert("MenuEditorsGenesis", AddMenu(bar, editors, "MenuEditorsGenesis", "&Genesis"));
  submenus.insert("MenuEditorsNintendo", AddMenu(bar, editors, "MenuEditorsNintendo", "&Nintendo"));
  snes = AddMenu(bar, editors, "MenuEditorsSuperNintendo", "S&uper Nintendo");
  submenus.insert("MenuEditorsSuperNintendoPart1",
                  AddMenu(bar, snes, "MenuEditorsSuperNintendoPart1", "Part &1"));
  submenus.insert("MenuEditorsSuperNintendoPart2",
                  AddMenu(bar, snes, "MenuEditorsSuperNintendoPart2", "Part &2"));
  for (const EditorEntry& item : Editors()) {
    QAction* action = submenus.value(item.submenu)->addAction(QString::fromUtf8(item.caption));
    const QString name = QString::fromUtf8(item.menuItem);
    action->setObjectName(name);
    // An editor that is not built yet is shown, disabled.
    action->setEnabled(item.make != nullptr);
    connect(action, &QAction::triggered, this, [this, name] { openEditor(name); });
  }

  QMenu* help = AddMenu(bar, nullptr, QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  QAction* about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("MenuHelpAbout"));
  connect(about, &QAction::triggered, this, [this] {
    dialogs::message(this, dialogs::kProgramTitle, MainAboutText(), dialogs::Icon::Information);
  });
}

void MainWindow::openEditor(const QString& itemName) {
  const EditorEntry* editor = FindEditor(itemName);
  if (!editor || !editor->make) return;
  // The editor is shown before the main window goes, so the program never finds itself
  // without a window in between.
  showWindow(QString::fromUtf8(editor->windowClass), editor->make);
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  unloadWindow(this);
}

void ShowMainWindow() {
  showWindow(QStringLiteral("form1"), [] { return new MainWindow; });
}

}  // namespace sx

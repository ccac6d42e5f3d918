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

namespace sx {

const std::vector<EditorMenuItem>& EditorMenuItems() {
  // clang-format off
  static const std::vector<EditorMenuItem> items = {
      {"MenuEditorsComputer", "MenuEditorsComputerHOMMII", "&Heroes of Might and Magic II", "HOMMII"},
      {"MenuEditorsComputer", "MenuEditorsComputerPaintBrawl", "&PaintBrawl", "PaintBrawl"},
      {"MenuEditorsGameBoy", "MenuEditorsGameBoyPokemonGold", "Pok\u00e9mon &Gold", "PokemonGold"},
      {"MenuEditorsGameBoy", "MenuEditorsGameBoyPokemon", "&Pok\u00e9mon - Pikachu", "Pokemon"},
      {"MenuEditorsGenesis", "MenuEditorsGenesisPS4", "&Phantasy Star IV", "PS4"},
      {"MenuEditorsGenesis", "MenuEditorsGenesisShadowrun", "&Shadowrun", "Shadowrun"},
      {"MenuEditorsGenesis", "MenuEditorsGenesisShiningForceII", "Shining &Force II", "ShiningForceII"},
      {"MenuEditorsNintendo", "MenuEditorsNintendoFinalFantasyI", "&Final Fantasy I", "FFI"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendo7thSaga", "&7th Saga", "SeventhSaga"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoBreathOfFireII", "&Breath of Fire II", "BOFII"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoChronoTrigger", "&Chrono Trigger", "CTrigger"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoEarthBound", "&EarthBound", "EarthBound"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoFinalFantasy3", "Final Fantasy &3", "FF3"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoFF5", "&Final Fantasy V", "FFV"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoIllusionOfGaia", "&Illusion of Gaia", "Illusion"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoLufia2", "&Lufia II", "LufiaII"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMagicKnightRayearth", "Magic Knight &Rayearth", "MagicKnightRayearth"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMegaMan9", "Me&ga Man 9", "MegaMan9"},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMegaManX", "Mega Man &X", "MegaManX"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoOgreBattle", "&Ogre Battle", "OgreBattle"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSailorMoonRPG", "S&ailor Moon: Another Story", "SailorMoon"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOE", "Secret of &Evermore", "SOE"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOM", "Secret of &Mana", "SOM"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOM2", "&Secret of Mana II", "SOMII"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSMRPG", "Super &Mario RPG", "SMRPG"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTalesofPhantasia", "Tales of &Phantasia", "Tales"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTerranigma", "&Terranigma", "Terranigma"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTheKingOfDragons", "The &King of Dragons", "TKOD"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTokimekiMemorial", "Tok&imeki Memorial", "Tokimeki"},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoZelda3", "&Zelda 3", "Zelda3"},
  };
  // clang-format on
  return items;
}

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
  for (const EditorMenuItem& item : EditorMenuItems()) {
    QAction* action = submenus.value(item.submenu)->addAction(QString::fromUtf8(item.caption));
    const QString name = QString::fromUtf8(item.itemName);
    action->setObjectName(name);
    // An editor that is not built yet is shown, disabled.
    action->setEnabled(FindEditor(name).has_value());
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
  std::optional<RegisteredEditor> editor = FindEditor(itemName);
  if (!editor) return;
  // The editor is shown before the main window goes, so the program never finds itself
  // without a window in between.
  showWindow(editor->windowClass, [make = editor->make] { return make(); });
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

#include "common/frame/editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "common/core/config_file.h"
#include "common/frame/dialogs.h"
#include "common/frame/numeric_box.h"

namespace sx {

namespace {

QString& AppFolderOverride() {
  static QString folder;
  return folder;
}

const char kToggleCaption[] = "toggleCaption";
const QString kArmed = QStringLiteral("OK!");

}  // namespace

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 12, top / 12, width / 12, height / 12);
}

QString appFolder() {
  if (!AppFolderOverride().isEmpty()) return AppFolderOverride();
  return QCoreApplication::applicationDirPath();
}

void setAppFolder(const QString& folder) {
  AppFolderOverride() = folder;
}

EditorWindow::EditorWindow(EditorSettings settings, EditorWindow* owner, QWidget* parent)
    : QMainWindow(parent), settings_(std::move(settings)), owner_(owner) {
  if (settings_.frame == Frame::Older && !owner) {
    // The path handed to the editor's other windows, never seen.
    openThisFile_ = new QLineEdit(this);
    openThisFile_->setObjectName(QStringLiteral("OpenThisFile"));
    openThisFile_->hide();
  }
}

QString EditorWindow::thisFile() const {
  if (owner_) return owner_->thisFile();
  return thisFile_;
}

bool EditorWindow::limitChecked() const {
  if (owner_) return owner_->limitChecked();
  return limitItem_ && limitItem_->isChecked();
}

bool EditorWindow::backupChecked() const {
  if (owner_) return owner_->backupChecked();
  return backupItem_ && backupItem_->isChecked();
}

void EditorWindow::setThisFile(const QString& path) {
  thisFile_ = path;
  if (openThisFile_) openThisFile_->setText(path);
}

QMenu* EditorWindow::addMenu(const QString& objectName, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(objectName);
  menu->menuAction()->setObjectName(objectName);
  return menu;
}

QAction* EditorWindow::addItem(QMenu* menu, const QString& objectName, const QString& caption,
                               std::function<void()> action) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(objectName);
  if (action) connect(item, &QAction::triggered, this, [action] { action(); });
  return item;
}

QAction* EditorWindow::addLoadItem(QMenu* menu, const QString& caption) {
  return addItem(menu, QStringLiteral("MenuFileLoad"), caption, [this] { chooseFile(); });
}

QAction* EditorWindow::addLimitItem(QMenu* menu) {
  limitItem_ = addItem(menu, QStringLiteral("MenuFileLimit"), QStringLiteral("L&imit"), {});
  limitItem_->setCheckable(true);
  limitItem_->setChecked(true);
  return limitItem_;
}

QAction* EditorWindow::addBackupItem(QMenu* menu, const QString& caption, bool checked) {
  backupItem_ = addItem(menu, QStringLiteral("menufilebackup"), caption, {});
  backupItem_->setCheckable(true);
  backupItem_->setChecked(checked);
  // A click only ever clears the mark.
  connect(backupItem_, &QAction::triggered, this, [this] { backupItem_->setChecked(false); });
  return backupItem_;
}

QAction* EditorWindow::addExitItem(QMenu* menu) {
  return addItem(menu, QStringLiteral("MenuFileExit"), QStringLiteral("E&xit"),
                 [] { exitProgram(); });
}

void EditorWindow::showAbout(const QString& title, const QString& text) {
  dialogs::message(this, title, text, dialogs::Icon::Information);
}

void EditorWindow::addNewerMenus(const QString& aboutCaption, const QString& aboutTitle,
                                 const QString& aboutText) {
  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file);
  addLimitItem(file);
  addExitItem(file);
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("MenuHelpAbout"), aboutCaption,
          [this, aboutTitle, aboutText] { showAbout(aboutTitle, aboutText); });
}

QPushButton* EditorWindow::makeButton(const QString& objectName, const QString& caption,
                                      QWidget* parent, std::function<void()> onClick) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  if (onClick) connect(button, &QPushButton::clicked, this, [onClick] { onClick(); });
  return button;
}

QPushButton* EditorWindow::makeToggle(const QString& objectName, const QString& caption,
                                      QWidget* parent) {
  QPushButton* button = makeButton(objectName, caption, parent);
  button->setProperty(kToggleCaption, caption);
  connect(button, &QPushButton::clicked, button, [button] {
    const QString own = button->property(kToggleCaption).toString();
    if (button->text() == own) {
      button->setText(kArmed);
    } else if (button->text() == kArmed) {
      button->setText(own);
    }
  });
  return button;
}

bool EditorWindow::armed(const QPushButton* toggle) {
  return toggle->text() == kArmed;
}

void EditorWindow::setFields(FieldTable table) {
  fields_ = std::move(table);
}

NumericBox* EditorWindow::makeBox(const Field& field, QWidget* parent) {
  std::optional<qint64> maximum;
  if (field.maximum) maximum = *field.maximum;
  auto* numeric = new NumericBox(
      QString::fromStdString(field.control), maximum, [this] { return limitChecked(); }, parent);
  numeric->setReading(settings_.reading);
  return numeric;
}

NumericBox* EditorWindow::box(const QString& control) const {
  return findChild<NumericBox*>(control);
}

void EditorWindow::formLoad() {
  if (!owner_ && !settings_.configName.isEmpty()) {
    const std::string cfg =
        ConfigFilePath(appFolder().toStdString(), settings_.configName.toStdString());
    if (std::optional<std::string> path = ReadConfigFile(cfg)) {
      remembered_ = QString::fromStdString(*path);
      // A remembered file that cannot be loaded stays quiet here, and the window acts as if no
      // file were chosen; the configuration file keeps naming it.
      if (!remembered_.isEmpty() && loadFile(remembered_, /*quiet=*/true)) {
        setThisFile(remembered_);
      }
    }
  } else if (owner_) {
    // Opened on the file its editor window has loaded: if that file no longer holds what this
    // window reads (it shrank or vanished since), say so rather than show empty boxes.
    const QString path = thisFile();
    if (!path.isEmpty()) loadFile(path, /*quiet=*/false);
  }
  afterFormLoad();
}

void EditorWindow::chooseFile() {
  std::optional<QString> chosen =
      dialogs::openFile(this, settings_.fileKind, settings_.filePattern);
  if (!chosen || chosen->isEmpty()) return;
  if (loadFile(*chosen, /*quiet=*/false)) {
    setThisFile(*chosen);
    remembered_ = *chosen;
  }
}

bool EditorWindow::loadFile(const QString& path, bool quiet) {
  chooseFields(path);
  Bytes image;
  const uint64_t needed = std::max(ReadEnd(fields_), extraReadEnd());
  FileResult read = ReadSaveFile(path.toStdString(), needed, &image);
  if (!read.ok) {
    if (!quiet)
      dialogs::showMessage(this, settings_.gameTitle, QString::fromStdString(read.message));
    return false;
  }
  beforeShow();
  const std::vector<std::string> texts = ShowFields(image, fields_);
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (NumericBox* b = box(QString::fromStdString(fields_[i].control))) {
      b->setText(QString::fromStdString(texts[i]));
    }
  }
  showExtras(image);
  return true;
}

void EditorWindow::cancel() {
  const QString path = thisFile();
  if (!path.isEmpty()) loadFile(path, /*quiet=*/false);
}

bool EditorWindow::checkCommonDialog() {
  if (!thisFile().isEmpty()) return false;
  dialogs::message(this, dialogs::kProgramTitle, QStringLiteral("Load a file first!"),
                   dialogs::Icon::None);
  return true;
}

void EditorWindow::refuse(const QString& message, QWidget* culprit) {
  if (culprit) {
    // Bring the box at fault into view: select its tab page if it has one.
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(culprit)) tabs->setCurrentIndex(i);
      }
    }
    culprit->setFocus();
  }
  dialogs::showMessage(this, settings_.gameTitle, message);
}

bool EditorWindow::save() {
  const QString path = thisFile();
  if (path.isEmpty()) {
    if (settings_.frame == Frame::Older) checkCommonDialog();
    return false;
  }
  chooseFields(path);
  Patch patch;
  toggleWrites(&patch);
  std::vector<std::string> texts;
  texts.reserve(fields_.size());
  for (const Field& f : fields_) {
    NumericBox* b = box(QString::fromStdString(f.control));
    texts.push_back(b ? b->text().toStdString() : std::string());
  }
  FieldPlan plan = PlanFieldWrites(fields_, texts, settings_.reading, &patch);
  if (!plan.ok) {
    refuse(QString::fromStdString(plan.message),
           box(QString::fromStdString(fields_[plan.failedIndex].control)));
    return false;
  }
  QString error;
  if (!extraWrites(&patch, &error)) {
    if (!error.isEmpty()) refuse(error);
    return false;
  }
  FileResult written = WritePatch(path.toStdString(), patch, backupChecked());
  if (!written.ok) {
    refuse(QString::fromStdString(written.message));
    return false;
  }
  if (settings_.confirmSave) dialogs::showMessage(this, settings_.gameTitle, settings_.savedText);
  return true;
}

QWidget* EditorWindow::openSecondary(const QString& className,
                                     const std::function<QWidget*()>& make) {
  QWidget* w = showWindow(className, make);
  hide();
  return w;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (exitingProgram()) return;
  if (owner_) {
    unloadWindow(this);
    owner_->show();
    return;
  }
  if (!settings_.configName.isEmpty()) {
    WriteConfigFile(ConfigFilePath(appFolder().toStdString(), settings_.configName.toStdString()),
                    remembered_.toStdString());
  }
  unloadWindow(this);
  showMainWindow();
}

}  // namespace sx

// The frame every editor window stands on: remembered path, open dialog, load, save, cancel,
// Limit and Back Up items, toggle buttons, secondary windows, and the way back to the main
// window. An editor adds its controls, its field table and what is truly its own.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

#include "common/core/fields.h"
#include "common/core/save_file.h"
#include "common/frame/windows.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace sx {

class NumericBox;

// Older editors choose their file with a "Load" button, say "Load a file first!" when saving
// without one, and hand their path to their other windows; newer ones use File > Load and do
// nothing without a file.
enum class Frame { Newer, Older };

struct EditorSettings {
  QString configName;   // "ChronoTriggerSaveGameEditor"; empty: no configuration file
  QString fileKind;     // "Zsnes Savestates"
  QString filePattern;  // "*.zs*"
  QString gameTitle;    // title of the save confirmation and of error messages
  Frame frame = Frame::Newer;
  NumberReading reading = NumberReading::Whole;
  QString savedText = QStringLiteral("Saved!");
  bool confirmSave = true;
};

// The closing lines of every about text: who made the program and where updates are found.
inline const QString kMadeByLine = QStringLiteral("Made by the Savantix developers.");
inline const QString kUpdatesLine =
    QStringLiteral("Updates: see the README that came with Savantix.");

// A rectangle given in twips (1/1440 inch), in pixels: 12 twips to a pixel, so captions written
// for the old 8-point system font fit in today's larger default font.
QRect Twips(int left, int top, int width, int height);

// The program's folder, where configuration files live (tests point it elsewhere).
QString appFolder();
void setAppFolder(const QString& folder);

class EditorWindow : public QMainWindow, public Loadable {
  Q_OBJECT
 public:
  // `owner`: for a secondary window, the editor window whose path, Limit and Back Up marks it
  // follows and to which it returns when closed.
  explicit EditorWindow(EditorSettings settings, EditorWindow* owner = nullptr,
                        QWidget* parent = nullptr);

  const EditorSettings& settings() const { return settings_; }

  // The file being edited (a secondary window asks its editor window at the moment of use).
  // Empty when none is chosen or the remembered one could not be loaded at start-up.
  QString thisFile() const;
  // What the configuration file will hold when the window closes.
  QString rememberedPath() const { return remembered_; }
  bool limitChecked() const;
  bool backupChecked() const;

  // Menus and their standard items. Each carries its object name.
  QMenu* addMenu(const QString& objectName, const QString& caption);
  QAction* addLoadItem(QMenu* menu, const QString& caption = QStringLiteral("&Load"));
  QAction* addLimitItem(QMenu* menu);
  QAction* addBackupItem(QMenu* menu, const QString& caption, bool checked);
  QAction* addExitItem(QMenu* menu);
  QAction* addItem(QMenu* menu, const QString& objectName, const QString& caption,
                   std::function<void()> action);
  // The about message box with the information icon.
  void showAbout(const QString& title, const QString& text);
  // The newer editors' menus: File with Load, Limit and Exit; Help with the about box.
  void addNewerMenus(const QString& aboutCaption, const QString& aboutTitle,
                     const QString& aboutText);

  // A button with its object name; `onClick` runs when it is clicked.
  QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent,
                          std::function<void()> onClick = {});

  // A button whose caption turns to "OK!" and back; while it shows "OK!" every save carries out
  // its action.
  QPushButton* makeToggle(const QString& objectName, const QString& caption, QWidget* parent);
  static bool armed(const QPushButton* toggle);

  // Fields: the table this window reads and writes, and the boxes that show them.
  void setFields(FieldTable table);
  const FieldTable& fields() const { return fields_; }
  NumericBox* makeBox(const Field& field, QWidget* parent = nullptr);
  NumericBox* box(const QString& control) const;

  // Frame actions.
  void formLoad() override;
  void chooseFile();
  bool loadFile(const QString& path, bool quiet);
  void cancel();
  bool save();
  // Older frame: "Load a file first!" when no file is chosen; true means stop.
  bool checkCommonDialog();
  // Hides this window and shows a secondary one that returns here when closed.
  QWidget* openSecondary(const QString& className, const std::function<QWidget*()>& make);

 protected:
  // Runs before every load and every save with the path about to be read or written. An editor
  // whose file kinds keep the same fields at different places sets the matching table here
  // (setFields); the boxes stay the same.
  virtual void chooseFields(const QString& /*path*/) {}
  // What an editor reads or writes beyond its field table.
  virtual uint64_t extraReadEnd() const { return 0; }
  virtual void showExtras(const Bytes& /*image*/) {}
  // Runs before any box is read for a load (the boxes may be cleared here).
  virtual void beforeShow() {}
  // Writes that come before the fields (the fills of armed toggle buttons).
  virtual void toggleWrites(Patch* /*patch*/) {}
  // Writes after the fields; return false with a message to refuse the save.
  virtual bool extraWrites(Patch* /*patch*/, QString* /*error*/) { return true; }
  // Start-up work after the remembered file has been tried.
  virtual void afterFormLoad() {}
  // Shows a problem found on saving, and points at the box at fault if any.
  void refuse(const QString& message, QWidget* culprit = nullptr);

  void closeEvent(QCloseEvent* event) override;

 private:
  void setThisFile(const QString& path);

  EditorSettings settings_;
  QPointer<EditorWindow> owner_;
  QString thisFile_;
  QString remembered_;
  FieldTable fields_;
  QAction* limitItem_ = nullptr;
  QAction* backupItem_ = nullptr;
  QLineEdit* openThisFile_ = nullptr;
};

}  // namespace sx

// The frame every editor window stands on: where its path comes from, the open dialog, load,
// save, cancel, the Limit and Back Up items, actions, linked windows, and where closing goes.
// An editor hands it its tables (fields, actions, links, messages, role) and builds its layout;
// only what no table can say is the editor's own code.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/core/actions.h"
#include "common/core/edit_session.h"
#include "common/core/fields.h"
#include "common/core/genecyst.h"
#include "common/core/messages.h"
#include "common/core/save_file.h"
#include "common/core/table_check.h"
#include "common/core/zsnes.h"
#include "common/frame/windows.h"

class QAbstractItemModel;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStringListModel;

namespace sx {

class NumericBox;

// Where a window's path comes from.
enum class PathFrom : uint8_t {
  Config,  // its configuration file (several windows may share one), read at load, written at close
  Owner,   // the editor window that opened it, asked at the moment of use
  Fixed,   // one fixed path
};

// Where closing goes.
enum class CloseTo : uint8_t {
  MainWindow,  // the main window
  Owner,       // the editor window that opened it
  Window,      // a named window of the same editor, loaded afresh when it is not loaded
  EndProgram,  // nowhere: the program ends
};

// What File > Exit does.
enum class ExitDoes : uint8_t { EndProgram, CloseWindow };

// A window's place among the others.
struct Role {
  PathFrom path = PathFrom::Config;
  QString config;  // the configuration name ("ChronoTriggerSaveGameEditor") or the fixed path
  bool marksFromOwner = false;  // its Limit and Back Up marks are its owner's
  bool backups = false;         // its writes copy the file first while Back Up is checked
  bool backupToggles = true;    // a click on Back Up turns the mark on and off; else only clears
  CloseTo closeTo = CloseTo::MainWindow;
  QString closeToWindow;                        // for CloseTo::Window
  std::function<QWidget*()> makeCloseToWindow;  // ... and how to load it
  ExitDoes exit = ExitDoes::EndProgram;
  // Closing asks "Do you want to save changes?" when a shown value differs from the file.
  bool askToSave = false;
  // A configuration file that cannot be written on closing is told; closing goes on.
  bool tellConfigFailure = true;
};

struct EditorSettings {
  Role role;
  QString fileKind;     // "Zsnes Savestates"
  QString filePattern;  // "*.zs*"
  QString gameTitle;    // title of the save confirmation and of error messages
  NumberReading reading = NumberReading::Whole;
  // The save's confirmation; an empty text shows nothing. An empty title is the game's.
  Message saved{"Saved!", "", Icon::Exclamation};
  Refusals refusals = Refusals::Named;
  std::string refusalText;     // for Refusals::Fixed: the first line of every refused save
  bool saysLoadFirst = false;  // without a loaded file, saving says "Load a file first!"
  bool hasPathBox = false;     // keeps its path in a hidden box for its other windows
  // Once start-up is done, a box that nothing was read into shows 0 (the older windows pass
  // over a file they cannot read and show the zero they never read).
  bool zeroUnread = false;
  // Buttons and menu items (by object name) that stay disabled until a file has loaded.
  QStringList waitForFile;
  uint64_t fileSize = 0;  // the smallest file of its kind (for the table check)
  // Written by every save after the fields and the armed actions (a checksum, as a rule); what
  // they read includes this save's writes.
  Writes everySave;
};

// An editor of one kind of file remembered in the configuration file `config`: the open dialog's
// filter `fileKind` ("HelloGB Savestates") opened through `filePattern` ("*.gs*"), messages
// titled `gameTitle`, files of at least `fileSize` bytes.
EditorSettings FileSettings(const QString& config, const QString& gameTitle,
                            const QString& fileKind, const QString& filePattern,
                            uint64_t fileSize = 0);
// What most editors start from: the path remembered in the configuration file `config`, ZSNES
// savestates ("Zsnes Savestates (*.zst)", opened through "*.zs*"), messages titled `gameTitle`,
// and files of at least `fileSize` bytes (both work-RAM banks, unless the editor says less).
EditorSettings ZsnesSettings(const QString& config, const QString& gameTitle,
                             uint64_t fileSize = zsnes::kStateSize);
// The same for Genecyst savestates of Genesis games ("Genecyst Savestates (*.gs0)", opened
// through "*.gs*"), at least the whole work RAM long unless the editor says less.
EditorSettings GenecystSettings(const QString& config, const QString& gameTitle,
                                uint64_t fileSize = genecyst::kStateSize);
// An older editor window: "Load a file first!" before anything that needs a file, its path
// handed to its other windows in a hidden box, and each failing start-up or closing step passed
// over (0 in the boxes nothing was read into, a configuration file that cannot be written not
// told).
EditorSettings OlderFrame(EditorSettings settings);
// A window that an editor window opens for one part of the same file (a character's window):
// its path and its Limit and Back Up marks are its owner's, and closing returns there.
EditorSettings OwnedWindow(EditorSettings editor);

// Another window this one opens.
struct Link {
  QString windowClass;
  std::function<QWidget*()> make;
  enum class How : uint8_t {
    Secondary,  // this window hides and the other returns to it when closed
    HandOver,   // this window closes (its closing steps run), then the other is shown
  };
  How how = How::Secondary;
  bool needsFile =
      false;  // only with a loaded file ("Load a file first!" where the window says so)
  bool saveFirst = false;  // a hand-over saves first and stays when the save fails
  // The tables of a window that works on this window's file (a character window): a file this
  // window loads must be long enough for their writes too.
  FieldTable fields;
  Actions actions;
};

// The closing lines of every about text: who made the program and where updates are found.
inline const QString kMadeByLine = QStringLiteral("Made by the Savantix developers.");
inline const QString kUpdatesLine =
    QStringLiteral("Updates: see the README that came with Savantix.");

// A rectangle given in twips (1/1440 inch), in pixels: 12 twips to a pixel, so captions written
// for the old 8-point system font fit in today's larger default font.
QRect Twips(int left, int top, int width, int height);

// Puts the widgets into the tab order one after the other, in the order given.
void SetTabOrder(const std::vector<QWidget*>& order);
// A label, and a frame (a titled box) for other controls, with their object names (a label may
// go unnamed), placed at `where` (Twips) in a window laid out by hand.
QLabel* PlacedLabel(const QString& objectName, const QString& caption, const QRect& where,
                    QWidget* parent);
QGroupBox* PlacedFrame(const QString& objectName, const QString& caption, const QRect& where,
                       QWidget* parent);

// Puts a field's control at its place (Twips) in a window laid out by hand: a text box keeps the
// place's left, top and height but is only as wide as its field's widest value needs.
void PlaceControl(QWidget* control, const QRect& where);

// The program's folder, where configuration files live (tests point it elsewhere).
QString appFolder();
void setAppFolder(const QString& folder);

// The user's home folder, under which the files of other programs lie (tests point it elsewhere).
QString homeFolder();
void setHomeFolder(const QString& folder);

// A field control's text, whatever kind of control it is (a box, a list box, a check box, a
// label), and setting it.
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);

// Which items the newer editors' File menu holds besides Load and Exit.
struct FileItems {
  bool save = false;          // "&Save" (MenuFileSave), after Load
  bool limit = true;          // "L&imit"
  QKeySequence loadShortcut;  // a key that also picks Load (none by default)
};

class EditorWindow : public QMainWindow, public Loadable {
  Q_OBJECT
 public:
  // `owner`: the editor window that opens this one, whose path and marks it may follow and to
  // which it may return.
  explicit EditorWindow(EditorSettings settings, EditorWindow* owner = nullptr,
                        QWidget* parent = nullptr);

  const EditorSettings& settings() const { return settings_; }
  EditorWindow* owner() const { return owner_; }

  // The file being edited; empty when none is chosen or the remembered one could not be loaded.
  // A window whose path is its owner's asks its owner at the moment of use.
  QString thisFile() const;
  // Whether this window's fields were read from that file.
  bool loaded() const { return session_.loaded(); }
  // What the configuration file will hold when the window closes.
  QString rememberedPath() const { return remembered_; }
  // Whether the window's start-up found and read its configuration file.
  bool configRead() const { return configRead_; }
  bool limitChecked() const;
  bool backupChecked() const;
  // How long a file must be for this window to load it: as far as any write reaches that this
  // window, or another window working on the same file with it, can make (fields and their
  // copies, every save's writes, armed actions and buttons), so no loaded file is one that a
  // write must then refuse. A write on a file that has shrunk since names the same length.
  uint64_t fileLengthNeeded() const { return session_.lengthNeeded(); }
  // The window's tables and what its last load read: loading, planning and writing a save.
  const EditSession& session() const { return session_; }

  // Menus and their standard items. Each carries its object name.
  QMenu* addMenu(const QString& objectName, const QString& caption);
  QAction* addLoadItem(QMenu* menu, const QString& caption = QStringLiteral("&Load"));
  QAction* addLimitItem(QMenu* menu);
  QAction* addBackupItem(QMenu* menu, const QString& caption, bool checked,
                         const QString& objectName = QStringLiteral("menufilebackup"));
  QAction* addExitItem(QMenu* menu, const QString& objectName = QStringLiteral("MenuFileExit"),
                       const QString& caption = QStringLiteral("E&xit"));
  QAction* addItem(QMenu* menu, const QString& objectName, const QString& caption,
                   std::function<void()> action);
  // The about message box with the information icon.
  void showAbout(const QString& title, const QString& text);
  // The newer editors' menus: File with Load, (Save,) (Limit and) Exit; Help with the about box.
  void addNewerMenus(const QString& aboutCaption, const QString& aboutTitle,
                     const QString& aboutText, const FileItems& items = {});

  // A button with its object name; `onClick` runs when it is clicked.
  QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent,
                          std::function<void()> onClick = {});

  // The save and cancel buttons of a window laid out by hand, each with its object name and
  // caption at its place (Twips): the first saves, the second cancels.
  struct PlacedButton {
    QString name;
    QString caption;
    QRect where;
  };
  std::pair<QPushButton*, QPushButton*> placeSaveAndCancel(QWidget* parent,
                                                           const PlacedButton& save,
                                                           const PlacedButton& cancel);

  // Fields: the table this window reads and writes, bound to the controls named in it.
  void setFields(FieldTable table);
  const FieldTable& fields() const { return session_.fields(); }
  // Builds the control a field names (a box, a list box, a check box, a label).
  QWidget* makeControl(const Field& field, QWidget* parent = nullptr);
  NumericBox* makeBox(const Field& field, QWidget* parent = nullptr);
  // The same for the field whose control is named `control`. A layout names the controls it
  // places; a name no field of the table has is a layout problem (shown among the binding
  // problems), and gets an empty label so the window still opens.
  QWidget* makeControl(const QString& control, QWidget* parent = nullptr);
  NumericBox* makeBox(const QString& control, QWidget* parent = nullptr);
  // The field whose control is named `control`, or nullptr.
  const Field* field(const QString& control) const;
  // What the user reads beside that control: its field's label (empty when no field has it).
  QString fieldLabel(const QString& control) const;
  NumericBox* box(const QString& control) const;
  // The control bound to field i (after the window is loaded), or nullptr while its page is not
  // built yet.
  QWidget* control(size_t i) const;
  // The same for the field whose control is named `control`.
  QWidget* controlOf(const QString& control) const;
  // Shows `text` in the control of that field as a load would, or, while its page is not built
  // yet, keeps it for the control to show once built (and for a save to write).
  void showText(const QString& control, const QString& text);
  // What is wrong with the binding of fields to controls: a control missing or named twice, or
  // a layout placing a control no field has. Every page is built first, so every field is
  // looked for.
  const std::vector<QString>& bindingProblems();

  // Pages built when first shown. `page` stands empty in `stack` from the start; `build` fills
  // it the first time the stack turns to it (at once when it is the page in view), or sooner
  // when its controls are needed (a refused save pointing at one). Until then its fields keep
  // what the last load showed; once built, its controls are bound and show it, and Tab reaches
  // them where it would had the page been built with the window.
  void buildWhenShown(QStackedWidget* stack, QWidget* page, std::function<void(QWidget*)> build);
  // Builds every page not built yet (before work that reaches the controls of every page).
  void buildEveryPage();

  // Actions: marks that every save carries out, and buttons that write at once.
  void setActions(Actions actions);
  const Actions& actions() const { return session_.actions(); }
  // The button, check box or menu item of an action (named by its control).
  QPushButton* makeActionButton(const QString& control, QWidget* parent = nullptr);
  QCheckBox* makeActionBox(const QString& control, QWidget* parent = nullptr);
  QAction* addActionItem(QMenu* menu, const QString& control);
  bool armed(const QString& control) const;
  // Carries out a button's writes at once.
  bool runAction(const QString& control);

  // Linked windows.
  void addLink(Link link);
  const std::vector<Link>& links() const { return links_; }
  QAction* addLinkItem(QMenu* menu, const QString& objectName, const QString& caption,
                       const QString& windowClass);
  void follow(const QString& windowClass);

  // What the table check looks at: each field table this window may use, and its actions.
  struct CheckedTable {
    QString name;
    FieldTable fields;
    uint64_t fileSize = 0;
  };
  virtual std::vector<CheckedTable> checkedTables() const;

  // Frame actions.
  void formLoad() override;
  void chooseFile();
  bool loadFile(const QString& path, bool quiet);
  void cancel();
  bool save();
  // "Load a file first!" when no file is loaded (where the window says so); true means stop.
  bool checkCommonDialog();
  // The controls' texts, a row per field (nothing for a field whose control is not built), and
  // the actions armed now.
  ShownTexts shownTexts() const;
  std::vector<std::string> armedActions() const;

 protected:
  // Runs before every load and every save with the path about to be read or written. An editor
  // whose file kinds keep the same fields at different places sets the matching table here.
  virtual void chooseFields(const QString& /*path*/) {}
  // Runs when a file has been read, before its values are shown (the boxes may be cleared).
  virtual void beforeShow() {}
  // Runs after a file's values are shown; the path is already this window's.
  virtual void afterLoad() {}
  // Start-up work after the remembered file has been tried.
  virtual void afterFormLoad() {}
  // Shows a problem found on saving (or loading), and points at the control at fault if any.
  void refuse(const QString& message, QWidget* culprit = nullptr,
              ErrorNumber number = ErrorNumber::CannotWrite, bool saving = true);
  void showMessage(const Message& message);

  void closeEvent(QCloseEvent* event) override;

 private:
  void setThisFile(const QString& path);
  // Makes a window with `make` that, being handed its file by another window of its editor,
  // says why when it cannot load it.
  static std::function<QWidget*()> SaysWhyNotLoaded(std::function<QWidget*()> make);
  // The list a name table offers, one for all the window's list boxes of that table.
  QAbstractItemModel* nameList(const NameTable& names);
  void bind();
  // Binds the fields to the named widgets found so far.
  void bindNamed();
  // Builds a page left to be built when shown, binds its controls and shows in them what their
  // fields show.
  void buildPage(QWidget* page);
  // Builds the first page not built yet; false when none is left.
  bool buildNextPage();
  // Puts the controls of pages built late where Tab would reach them in a window built whole.
  void keepTabOrder();
  void showLoaded(const std::vector<size_t>& which);
  // What field i's control shows once given `text` (a check box shows one of its two texts, a
  // box may clamp it).
  std::string shownAs(size_t i, const std::string& text) const;
  // The control of an action (a button, a check box or a menu item).
  template <class T>
  T* actionControl(const QString& control) const {
    if (auto it = actionControls_.find(control); it != actionControls_.end() && *it) {
      return qobject_cast<T*>(it->data());
    }
    return findChild<T*>(control);
  }
  void addActionControl(const QString& control, QObject* made);
  // The index of the field whose control is named `control`, or -1.
  int fieldIndex(const QString& control) const;
  void enableWhatWaitsForFile();
  // Shows why a load, a save or an action failed.
  void refuse(const Outcome& outcome, bool saving);
  void armToggle(QPushButton* button, const Action& action);
  const Action* findAction(const QString& control) const;

  EditorSettings settings_;
  QPointer<EditorWindow> owner_;
  QString thisFile_;
  QString remembered_;
  bool configRead_ = false;
  // Another window of the editor handed over to this one, or closed and brought it back, and it
  // opened on the file that window left.
  bool handedOver_ = false;
  bool bound_ = false;
  EditSession session_;
  std::vector<QWidget*> controls_;
  // The window's named widgets, by name, as the last walk and the pages built since found them.
  QHash<QString, QList<QPointer<QWidget>>> named_;
  // For a field whose control is not built yet: what the control would show, where that is not
  // what the last load showed (a clamped number, the 0 of a box nothing was read into, a text
  // put in by showText).
  std::vector<std::optional<std::string>> pending_;
  mutable QHash<QString, int> fieldIndex_;
  mutable bool fieldIndexBuilt_ = false;
  QHash<QString, QPointer<QObject>> actionControls_;
  // The pages built when first shown, and those of them not built yet, with how to build them.
  QSet<const QWidget*> latePages_;
  std::vector<std::pair<QPointer<QWidget>, std::function<void(QWidget*)>>> unbuiltPages_;
  QSet<const QStackedWidget*> watchedStacks_;
  std::vector<QString> bindingProblems_;
  std::vector<QString> layoutProblems_;
  QHash<const NameTable*, QStringListModel*> nameLists_;
  std::vector<Link> links_;
  QAction* limitItem_ = nullptr;
  QAction* backupItem_ = nullptr;
  QLineEdit* openThisFile_ = nullptr;
};

}  // namespace sx

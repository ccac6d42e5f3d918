#include "common/frame/editor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabWidget>
#include <algorithm>

#include "common/core/config_file.h"
#include "common/core/zsnes.h"
#include "common/frame/dialogs.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pager.h"
#include "common/frame/sorted_combo.h"

namespace sx {

namespace {

QString& AppFolderOverride() {
  static QString folder;
  return folder;
}

QString& HomeFolderOverride() {
  static QString folder;
  return folder;
}

const char kToggleCaption[] = "toggleCaption";
const char kFlagSet[] = "flagSet";
const char kFlagClear[] = "flagClear";
const char kStepTop[] = "stepTop";
const QString kArmed = QStringLiteral("OK!");

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Whether a field's control is a text box (what makeControl makes for every other kind).
bool IsBox(const Field& f) {
  switch (f.shown) {
    case Shown::List:
    case Shown::Check:
    case Shown::Caption:
    case Shown::Label:
    case Shown::Stepper: return false;
    case Shown::Box:
    default: return true;
  }
}

// A label that says when it is clicked.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (onClick) onClick();
  }
};

// A read-only box that says when it is clicked.
class ClickBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLineEdit::mousePressEvent(event);
    if (onClick) onClick();
  }
};

// A captioned widget with its name at its place.
template <class W>
W* Placed(const QString& objectName, const QString& caption, const QRect& where, QWidget* parent) {
  auto* widget = new W(caption, parent);
  widget->setObjectName(objectName);
  widget->setGeometry(where);
  return widget;
}

}  // namespace

EditorSettings FileSettings(const QString& config, const QString& gameTitle,
                            const QString& fileKind, const QString& filePattern,
                            uint64_t fileSize) {
  EditorSettings s;
  s.role.config = config;
  s.fileKind = fileKind;
  s.filePattern = filePattern;
  s.gameTitle = gameTitle;
  s.fileSize = fileSize;
  return s;
}

EditorSettings ZsnesSettings(const QString& config, const QString& gameTitle, uint64_t fileSize) {
  return FileSettings(config, gameTitle, QString::fromLatin1(zsnes::kFileKind),
                      QString::fromLatin1(zsnes::kFilePattern), fileSize);
}

EditorSettings GenecystSettings(const QString& config, const QString& gameTitle,
                                uint64_t fileSize) {
  return FileSettings(config, gameTitle, QString::fromLatin1(genecyst::kFileKind),
                      QString::fromLatin1(genecyst::kFilePattern), fileSize);
}

EditorSettings OlderFrame(EditorSettings settings) {
  settings.role.tellConfigFailure = false;
  settings.saysLoadFirst = true;
  settings.hasPathBox = true;
  settings.zeroUnread = true;
  return settings;
}

EditorSettings OwnedWindow(EditorSettings editor) {
  editor.role.path = PathFrom::Owner;
  editor.role.config.clear();
  editor.role.marksFromOwner = true;
  editor.role.closeTo = CloseTo::Owner;
  editor.hasPathBox = false;
  editor.zeroUnread = false;
  return editor;
}

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 12, top / 12, width / 12, height / 12);
}

void SetTabOrder(const std::vector<QWidget*>& order) {
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

QLabel* PlacedLabel(const QString& objectName, const QString& caption, const QRect& where,
                    QWidget* parent) {
  QLabel* label = Placed<QLabel>(objectName, caption, where, parent);
  // Its text stands at its top, level with the box beside it that starts a little higher.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QGroupBox* PlacedFrame(const QString& objectName, const QString& caption, const QRect& where,
                       QWidget* parent) {
  return Placed<QGroupBox>(objectName, caption, where, parent);
}

void PlaceControl(QWidget* control, const QRect& where) {
  QRect place = where;
  if (qobject_cast<NumericBox*>(control)) place.setWidth(control->sizeHint().width());
  control->setGeometry(place);
}

QString appFolder() {
  if (!AppFolderOverride().isEmpty()) return AppFolderOverride();
  return QCoreApplication::applicationDirPath();
}

void setAppFolder(const QString& folder) {
  AppFolderOverride() = folder;
}

QString homeFolder() {
  if (!HomeFolderOverride().isEmpty()) return HomeFolderOverride();
  return QDir::homePath();
}

void setHomeFolder(const QString& folder) {
  HomeFolderOverride() = folder;
}

QString ControlText(const QWidget* control) {
  if (auto* check = qobject_cast<const QCheckBox*>(control)) {
    return check->property(check->isChecked() ? kFlagSet : kFlagClear).toString();
  }
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  return {};
}

void SetControlText(QWidget* control, const QString& text) {
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    check->setChecked(text == check->property(kFlagSet).toString());
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // The list's selection follows the text, so picking the same entry again shows it too.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (combo->isEditable()) combo->setEditText(text);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  }
}

EditorWindow::EditorWindow(EditorSettings settings, EditorWindow* owner, QWidget* parent)
    : QMainWindow(parent), settings_(std::move(settings)), owner_(owner) {
  session_.setEverySave(settings_.everySave);
  session_.setReading(settings_.reading);
  // A window on its owner's file needs that file as long as its owner does.
  if (settings_.role.path == PathFrom::Owner && owner_) {
    session_.needAtLeast(owner_->fileLengthNeeded());
  }
  if (settings_.hasPathBox) {
    // The path handed to the editor's other windows, never seen.
    openThisFile_ = new QLineEdit(this);
    openThisFile_->setObjectName(QStringLiteral("OpenThisFile"));
    openThisFile_->hide();
  }
}

QString EditorWindow::thisFile() const {
  if (settings_.role.path == PathFrom::Owner && owner_) return owner_->thisFile();
  return thisFile_;
}

bool EditorWindow::limitChecked() const {
  if (settings_.role.marksFromOwner && owner_) return owner_->limitChecked();
  return limitItem_ && limitItem_->isChecked();
}

bool EditorWindow::backupChecked() const {
  if (settings_.role.marksFromOwner && owner_) return owner_->backupChecked();
  return backupItem_ && backupItem_->isChecked();
}

void EditorWindow::setThisFile(const QString& path) {
  thisFile_ = path;
  if (openThisFile_) openThisFile_->setText(path);
}

// Menus.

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

QAction* EditorWindow::addBackupItem(QMenu* menu, const QString& caption, bool checked,
                                     const QString& objectName) {
  backupItem_ = addItem(menu, objectName, caption, {});
  backupItem_->setCheckable(true);
  backupItem_->setChecked(checked);
  if (!settings_.role.backupToggles) {
    // A click only ever clears the mark.
    connect(backupItem_, &QAction::triggered, this, [this] { backupItem_->setChecked(false); });
  }
  return backupItem_;
}

QAction* EditorWindow::addExitItem(QMenu* menu, const QString& objectName, const QString& caption) {
  return addItem(menu, objectName, caption, [this] {
    if (settings_.role.exit == ExitDoes::CloseWindow) {
      close();
    } else {
      exitProgram();
    }
  });
}

void EditorWindow::showAbout(const QString& title, const QString& text) {
  dialogs::message(this, title, text, Icon::Information);
}

void EditorWindow::addNewerMenus(const QString& aboutCaption, const QString& aboutTitle,
                                 const QString& aboutText, const FileItems& items) {
  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file)->setShortcut(items.loadShortcut);
  if (items.save)
    addItem(file, QStringLiteral("MenuFileSave"), QStringLiteral("&Save"), [this] { save(); });
  if (items.limit) addLimitItem(file);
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

std::pair<QPushButton*, QPushButton*> EditorWindow::placeSaveAndCancel(QWidget* parent,
                                                                       const PlacedButton& save,
                                                                       const PlacedButton& cancel) {
  QPushButton* saveButton = makeButton(save.name, save.caption, parent, [this] { this->save(); });
  saveButton->setGeometry(save.where);
  QPushButton* cancelButton =
      makeButton(cancel.name, cancel.caption, parent, [this] { this->cancel(); });
  cancelButton->setGeometry(cancel.where);
  return {saveButton, cancelButton};
}

// Fields and their controls.

void EditorWindow::setFields(FieldTable table) {
  session_.setFields(std::move(table));
  fieldIndexBuilt_ = false;
  pending_.assign(session_.fields().size(), std::nullopt);
  if (bound_) bind();
}

int EditorWindow::fieldIndex(const QString& control) const {
  if (!fieldIndexBuilt_) {
    fieldIndex_.clear();
    const FieldTable& fields = session_.fields();
    // The first field of a name is the one named.
    for (size_t i = fields.size(); i-- > 0;) fieldIndex_.insert(Q(fields[i].control), int(i));
    fieldIndexBuilt_ = true;
  }
  return fieldIndex_.value(control, -1);
}

NumericBox* EditorWindow::makeBox(const Field& field, QWidget* parent) {
  std::optional<qint64> maximum;
  if (field.maximum) maximum = *field.maximum;
  auto* numeric = new NumericBox(
      Q(field.control), maximum, [this] { return limitChecked(); }, parent);
  numeric->setInput(field.input);
  numeric->setReading(settings_.reading);
  numeric->setWidest(Q(WidestShown(field)));
  return numeric;
}

QWidget* EditorWindow::makeControl(const Field& field, QWidget* parent) {
  const QString name = Q(field.control);
  switch (field.shown) {
    case Shown::List: {
      auto* combo = new QComboBox(parent);
      combo->setObjectName(name);
      combo->setEditable(true);
      // Typed names are looked up exactly as typed: no completion, nothing added to the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);
      if (field.names && !field.names->listOnRequest) combo->setModel(nameList(*field.names));
      combo->setCurrentIndex(-1);
      return combo;
    }
    case Shown::Check: {
      auto* check = new QCheckBox(Q(field.label), parent);
      check->setObjectName(name);
      check->setProperty(kFlagSet, Q(field.flag->setText));
      check->setProperty(kFlagClear, Q(field.flag->clearText));
      return check;
    }
    case Shown::Caption: {
      auto* caption = new ClickBox(parent);
      caption->setObjectName(name);
      caption->setReadOnly(true);
      const QString set = Q(field.flag->setText);
      const QString clear = Q(field.flag->clearText);
      caption->onClick = [caption, set, clear] {
        if (caption->text() == set) {
          caption->setText(clear);
        } else if (caption->text() == clear) {
          caption->setText(set);
        }
      };
      return caption;
    }
    case Shown::Label: {
      auto* label = new QLabel(parent);
      label->setObjectName(name);
      return label;
    }
    case Shown::Stepper: {
      auto* label = new ClickLabel(parent);
      label->setObjectName(name);
      label->setProperty(kStepTop, qint64(field.stepTop));
      const qint64 top = field.stepTop;
      const qint64 highest = field.highest();
      label->onClick = [label, top, highest] {
        bool ok = false;
        const qint64 now = label->text().toLongLong(&ok);
        if (!ok) return;  // nothing shown yet
        // Only the top step goes back to 1: a value above it from the file counts on up, but
        // never past what the field can store.
        label->setText(QString::number(now == top || now >= highest ? 1 : now + 1));
      };
      return label;
    }
    case Shown::Box:
    default: return makeBox(field, parent);
  }
}

QAbstractItemModel* EditorWindow::nameList(const NameTable& names) {
  QStringListModel*& list = nameLists_[&names];
  if (!list) list = new QStringListModel(NameList(names), this);
  return list;
}

const Field* EditorWindow::field(const QString& control) const {
  const int i = fieldIndex(control);
  return i < 0 ? nullptr : &session_.fields()[size_t(i)];
}

QString EditorWindow::fieldLabel(const QString& control) const {
  const Field* f = field(control);
  return f ? Q(f->label) : QString();
}

QWidget* EditorWindow::makeControl(const QString& control, QWidget* parent) {
  if (const Field* f = field(control)) return makeControl(*f, parent);
  layoutProblems_.push_back(control + QStringLiteral(" is placed but no field has it"));
  auto* placeholder = new QLabel(parent);
  placeholder->setObjectName(control);
  return placeholder;
}

NumericBox* EditorWindow::makeBox(const QString& control, QWidget* parent) {
  if (const Field* f = field(control); f && f->shown == Shown::Box) return makeBox(*f, parent);
  layoutProblems_.push_back(control +
                            QStringLiteral(" is placed as a box but no box field has it"));
  Field stand;
  stand.control = control.toStdString();
  return makeBox(stand, parent);
}

NumericBox* EditorWindow::box(const QString& control) const {
  if (QWidget* bound = controlOf(control)) return qobject_cast<NumericBox*>(bound);
  return findChild<NumericBox*>(control);
}

QWidget* EditorWindow::controlOf(const QString& control) const {
  const int i = fieldIndex(control);
  return i < 0 ? nullptr : this->control(size_t(i));
}

void EditorWindow::showText(const QString& control, const QString& text) {
  const int i = fieldIndex(control);
  if (i < 0) return;
  if (QWidget* bound = this->control(size_t(i))) {
    SetControlText(bound, text);
  } else if (size_t(i) < pending_.size()) {
    pending_[size_t(i)] = shownAs(size_t(i), text.toStdString());
  }
}

QWidget* EditorWindow::control(size_t i) const {
  return i < controls_.size() ? controls_[i] : nullptr;
}

void EditorWindow::bind() {
  // One walk over the window's widgets finds every named one.
  named_.clear();
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty()) named_[w->objectName()].push_back(w);
  }
  bindNamed();
}

void EditorWindow::bindNamed() {
  bound_ = true;
  const FieldTable& fields = session_.fields();
  controls_.assign(fields.size(), nullptr);
  pending_.resize(fields.size());
  bindingProblems_ = layoutProblems_;
  std::erase_if(unbuiltPages_, [](const auto& p) { return !p.first; });
  const bool pagesWait = !unbuiltPages_.empty();
  for (size_t i = 0; i < fields.size(); ++i) {
    const QString name = Q(fields[i].control);
    auto it = named_.find(name);
    if (it != named_.end()) it->removeIf([](const QPointer<QWidget>& w) { return !w; });
    const qsizetype found = it == named_.end() ? 0 : it->size();
    // A menu bar's own widgets never carry field names; the hidden path box is not a field.
    if (found == 1) {
      controls_[i] = it->front();
    } else if (found == 0 && pagesWait) {
      // Its page may not be built yet; once every page is, a control still missing is told.
    } else {
      bindingProblems_.push_back(found == 0 ? name + QStringLiteral(" is missing")
                                            : name + QStringLiteral(" is named twice"));
    }
  }
  if (pagesWait) return;
  for (const QString& problem : bindingProblems_) {
    qWarning("%s: %s", qPrintable(objectName()), qPrintable(problem));
  }
}

const std::vector<QString>& EditorWindow::bindingProblems() {
  buildEveryPage();
  return bindingProblems_;
}

void EditorWindow::buildWhenShown(QStackedWidget* stack, QWidget* page,
                                  std::function<void(QWidget*)> build) {
  latePages_.insert(page);
  unbuiltPages_.emplace_back(page, std::move(build));
  if (!watchedStacks_.contains(stack)) {
    watchedStacks_.insert(stack);
    connect(stack, &QStackedWidget::currentChanged, this,
            [this, stack](int shown) { buildPage(stack->widget(shown)); });
  }
  if (stack->currentWidget() == page) buildPage(page);
}

void EditorWindow::buildEveryPage() {
  while (buildNextPage()) {
  }
}

bool EditorWindow::buildNextPage() {
  std::erase_if(unbuiltPages_, [](const auto& p) { return !p.first; });
  if (unbuiltPages_.empty()) return false;
  buildPage(unbuiltPages_.front().first);
  return true;
}

void EditorWindow::buildPage(QWidget* page) {
  auto it = std::find_if(unbuiltPages_.begin(), unbuiltPages_.end(),
                         [page](const auto& p) { return p.first == page; });
  if (!page || it == unbuiltPages_.end()) return;
  const std::function<void(QWidget*)> build = std::move(it->second);
  unbuiltPages_.erase(it);
  build(page);
  // What is made on a page in view shows with it, as it would have when the page was shown.
  if (page->isVisible()) {
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        child->show();
      }
    }
  }
  keepTabOrder();
  // Turning to a page moves the focus onto it when it was on the page before; an empty page
  // took it itself, and hands it to its first control, as a page built before would have.
  if (focusWidget() == page) {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
          w->isVisibleTo(page) && w->isEnabled() && page->isAncestorOf(w)) {
        w->setFocus();
        break;
      }
    }
  }
  if (!bound_) return;  // the first load binds them
  const std::vector<QWidget*> before = controls_;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty()) named_[w->objectName()].push_back(w);
  }
  bindNamed();
  const std::vector<Loaded>& shown = session_.shown();
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (!controls_[i] || (i < before.size() && before[i])) continue;
    std::optional<std::string> text = std::move(pending_[i]);
    pending_[i].reset();
    if (!text && session_.loaded() && i < shown.size()) text = shown[i].text;
    if (!text) continue;
    // It shows what it would have shown since the load: no clamp looks at it again.
    if (auto* numeric = qobject_cast<NumericBox*>(controls_[i])) {
      numeric->setTextAsShown(Q(*text));
    } else {
      SetControlText(controls_[i], Q(*text));
    }
  }
}

void EditorWindow::keepTabOrder() {
  // Widgets made late join the end of the window's focus chain; a page's controls belong where
  // its page stands in it, in the order they were made.
  std::vector<QWidget*> chain;
  QHash<const QWidget*, int> at;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    at.insert(w, int(chain.size()));
    chain.push_back(w);
  }
  struct Stop {
    int key;
    int at;
    QWidget* widget;
  };
  std::vector<Stop> stops;
  for (int i = 0; i < int(chain.size()); ++i) {
    QWidget* w = chain[size_t(i)];
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    int key = i;
    for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget()) {
      if (latePages_.contains(p)) key = at.value(p, key);
    }
    stops.push_back({key, i, w});
  }
  auto before = [](const Stop& a, const Stop& b) {
    return a.key != b.key ? a.key < b.key : a.at < b.at;
  };
  if (std::is_sorted(stops.begin(), stops.end(), before)) return;
  std::vector<Stop> sorted = stops;
  std::sort(sorted.begin(), sorted.end(), before);
  // Only the stretch between the first and the last control out of place is linked again.
  size_t first = 0;
  while (sorted[first].widget == stops[first].widget) ++first;
  size_t last = sorted.size() - 1;
  while (sorted[last].widget == stops[last].widget) --last;
  // Tab goes round, so setTabOrder leaves a widget where the round already has it right; the
  // window's own place in the chain decides which control is first, so it counts while the
  // order is set.
  const Qt::FocusPolicy own = focusPolicy();
  setFocusPolicy(Qt::TabFocus);
  for (size_t i = first > 0 ? first - 1 : 0; i < last && i + 1 < sorted.size(); ++i) {
    QWidget::setTabOrder(sorted[i].widget, sorted[i + 1].widget);
  }
  setFocusPolicy(own);
}

ShownTexts EditorWindow::shownTexts() const {
  ShownTexts texts(session_.fields().size());
  for (size_t i = 0; i < texts.size(); ++i) {
    if (QWidget* c = control(i)) {
      texts[i] = ControlText(c).toStdString();
    } else if (i < pending_.size()) {
      texts[i] = pending_[i];
    }
  }
  return texts;
}

std::vector<std::string> EditorWindow::armedActions() const {
  std::vector<std::string> on;
  for (const Action& a : session_.actions()) {
    if (armed(Q(a.control))) on.push_back(a.control);
  }
  return on;
}

// Actions.

void EditorWindow::setActions(Actions actions) {
  session_.setActions(std::move(actions));
}

const Action* EditorWindow::findAction(const QString& control) const {
  return session_.action(control.toStdString());
}

void EditorWindow::armToggle(QPushButton* button, const Action& action) {
  const QString own = button->property(kToggleCaption).toString();
  if (button->text() == own) {
    // Arming one of a group disarms the others.
    if (action.group != 0) {
      for (const Action& other : session_.actions()) {
        if (other.group != action.group || other.control == action.control) continue;
        if (auto* b = actionControl<QPushButton>(Q(other.control))) {
          b->setText(b->property(kToggleCaption).toString());
        }
      }
    }
    button->setText(kArmed);
  } else if (button->text() == kArmed) {
    button->setText(own);
  }
}

QPushButton* EditorWindow::makeActionButton(const QString& control, QWidget* parent) {
  const Action* action = findAction(control);
  Q_ASSERT(action);
  const QString caption = Q(action->caption);
  QPushButton* button = makeButton(control, caption, parent);
  addActionControl(control, button);
  if (!action->focusTo.empty()) {
    const QString to = Q(action->focusTo);
    connect(button, &QPushButton::clicked, this, [this, to] {
      if (auto* target = findChild<QWidget*>(to)) target->setFocus();
    });
  }
  if (action->trigger == Trigger::Toggle) {
    button->setProperty(kToggleCaption, caption);
    connect(button, &QPushButton::clicked, this, [this, button, control] {
      if (const Action* a = findAction(control)) armToggle(button, *a);
    });
  } else {
    connect(button, &QPushButton::clicked, this, [this, control] { runAction(control); });
  }
  return button;
}

QCheckBox* EditorWindow::makeActionBox(const QString& control, QWidget* parent) {
  const Action* action = findAction(control);
  Q_ASSERT(action);
  auto* check = new QCheckBox(Q(action->caption), parent);
  check->setObjectName(control);
  check->setChecked(action->checked);
  addActionControl(control, check);
  return check;
}

QAction* EditorWindow::addActionItem(QMenu* menu, const QString& control) {
  const Action* action = findAction(control);
  Q_ASSERT(action);
  QAction* item = addItem(menu, control, Q(action->caption), {});
  item->setCheckable(true);
  item->setChecked(action->checked);
  addActionControl(control, item);
  return item;
}

void EditorWindow::addActionControl(const QString& control, QObject* made) {
  // The first one made is the one found, as a search of the window would find it.
  if (!actionControls_.value(control)) actionControls_.insert(control, made);
}

bool EditorWindow::armed(const QString& control) const {
  const Action* action = findAction(control);
  if (!action) return false;
  switch (action->trigger) {
    case Trigger::Toggle: {
      auto* b = actionControl<QPushButton>(control);
      return b && b->text() == kArmed;
    }
    case Trigger::CheckItem: {
      auto* item = actionControl<QAction>(control);
      return item && item->isChecked();
    }
    case Trigger::CheckBox: {
      auto* check = actionControl<QCheckBox>(control);
      return check && check->isChecked();
    }
    case Trigger::Button:
    default: return false;
  }
}

bool EditorWindow::runAction(const QString& control) {
  const Action* action = findAction(control);
  if (!action) return false;
  const QString path = thisFile();
  if (path.isEmpty() || !loaded()) {
    checkCommonDialog();
    return false;
  }
  std::vector<size_t> reshow;
  const Outcome done = session_.runAction(path.toStdString(), control.toStdString(),
                                          settings_.role.backups && backupChecked(), &reshow);
  if (!done.ok) {
    refuse(done, /*saving=*/true);
    return false;
  }
  showLoaded(reshow);
  showMessage(action->message);
  return true;
}

// Linked windows.

void EditorWindow::addLink(Link link) {
  if (!link.fields.empty() || !link.actions.empty()) {
    session_.needAtLeast(LengthNeeded(link.fields, link.actions, settings_.everySave));
  }
  links_.push_back(std::move(link));
}

QAction* EditorWindow::addLinkItem(QMenu* menu, const QString& objectName, const QString& caption,
                                   const QString& windowClass) {
  return addItem(menu, objectName, caption, [this, windowClass] { follow(windowClass); });
}

void EditorWindow::follow(const QString& windowClass) {
  auto it = std::find_if(links_.begin(), links_.end(),
                         [&](const Link& l) { return l.windowClass == windowClass; });
  if (it == links_.end()) return;
  const Link link = *it;
  if (link.needsFile && (thisFile().isEmpty() || !loaded())) {
    checkCommonDialog();
    return;
  }
  if (link.how == Link::How::Secondary) {
    showWindow(link.windowClass, link.make);
    hide();
    return;
  }
  if (link.saveFirst) {
    if (thisFile().isEmpty()) return;
    if (!save()) return;  // stays, so no edit is lost
  }
  close();
  showWindow(link.windowClass, SaysWhyNotLoaded(link.make));
}

std::function<QWidget*()> EditorWindow::SaysWhyNotLoaded(std::function<QWidget*()> make) {
  return [make = std::move(make)] {
    QWidget* made = make();
    if (auto* next = qobject_cast<EditorWindow*>(made)) next->handedOver_ = true;
    return made;
  };
}

std::vector<EditorWindow::CheckedTable> EditorWindow::checkedTables() const {
  return {{objectName(), session_.fields(), settings_.fileSize}};
}

// Loading.

void EditorWindow::formLoad() {
  bind();
  const Role& role = settings_.role;
  QString path;
  if (role.path == PathFrom::Config && !role.config.isEmpty()) {
    const std::string cfg = ConfigFilePath(appFolder().toStdString(), role.config.toStdString());
    if (std::optional<std::string> read = ReadConfigFile(cfg)) {
      configRead_ = true;
      remembered_ = QString::fromStdString(*read);
      path = remembered_;
    }
  } else if (role.path == PathFrom::Fixed) {
    path = role.config;
  } else if (role.path == PathFrom::Owner) {
    path = thisFile();
  }
  // Only a window the user opened passes over a remembered file it cannot read (it acts as if no
  // file were chosen; the configuration file keeps naming it). One handed its file by another
  // window of its editor (a hand-over, a window brought back when another closes, its owner's
  // file), or given a fixed path, says why not.
  const bool quiet = role.path == PathFrom::Config && !handedOver_;
  if (!path.isEmpty()) loadFile(path, quiet);
  if (settings_.zeroUnread) {
    const FieldTable& fields = session_.fields();
    const ShownTexts now = shownTexts();
    for (size_t i = 0; i < controls_.size(); ++i) {
      if (QWidget* c = control(i)) {
        auto* numeric = qobject_cast<NumericBox*>(c);
        if (numeric && numeric->text().isEmpty()) numeric->setText(QStringLiteral("0"));
      } else if (!unbuiltPages_.empty() && IsBox(fields[i])) {
        // A box on a page not built yet shows the 0 once built.
        const bool read = loaded() && i < session_.shown().size();
        if ((now[i] ? *now[i] : read ? session_.shown()[i].text : std::string()).empty()) {
          pending_[i] = shownAs(i, "0");
        }
      }
    }
  }
  enableWhatWaitsForFile();
  afterFormLoad();
}

void EditorWindow::chooseFile() {
  std::optional<QString> chosen =
      dialogs::openFile(this, settings_.fileKind, settings_.filePattern);
  if (!chosen || chosen->isEmpty()) return;
  if (loadFile(*chosen, /*quiet=*/false)) remembered_ = *chosen;
}

bool EditorWindow::loadFile(const QString& path, bool quiet) {
  // A load that fails leaves the window on the file it had, fields and all.
  const EditSession previous = session_;
  const std::vector<std::optional<std::string>> previousPending = pending_;
  chooseFields(path);
  const Outcome read = session_.load(path.toStdString());
  if (!read.ok) {
    session_ = previous;
    pending_ = previousPending;
    fieldIndexBuilt_ = false;
    if (bound_) bind();
    if (!quiet) refuse(read, /*saving=*/false);
    return false;
  }
  if (settings_.role.path != PathFrom::Owner) setThisFile(path);
  beforeShow();
  std::vector<size_t> all(session_.fields().size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  showLoaded(all);
  enableWhatWaitsForFile();
  afterLoad();
  return true;
}

void EditorWindow::enableWhatWaitsForFile() {
  for (const QString& name : settings_.waitForFile) {
    if (auto* item = findChild<QAction*>(name)) item->setEnabled(loaded());
    if (auto* widget = findChild<QWidget*>(name)) widget->setEnabled(loaded());
  }
}

void EditorWindow::showLoaded(const std::vector<size_t>& which) {
  const std::vector<Loaded>& shown = session_.shown();
  for (size_t i : which) {
    if (i >= shown.size()) continue;
    if (QWidget* c = control(i)) {
      SetControlText(c, Q(shown[i].text));
    } else if (!unbuiltPages_.empty() && i < pending_.size()) {
      // Its page is not built yet: it keeps what the load showed, as its control would show it.
      std::string text = shownAs(i, shown[i].text);
      pending_[i] = text == shown[i].text ? std::nullopt : std::optional(std::move(text));
    }
  }
}

std::string EditorWindow::shownAs(size_t i, const std::string& text) const {
  const Field& f = session_.fields()[i];
  if (f.shown == Shown::Check) return text == f.flag->setText ? f.flag->setText : f.flag->clearText;
  if (!IsBox(f)) return text;
  std::optional<qint64> maximum;
  if (f.maximum) maximum = *f.maximum;
  const std::function<bool()> limitOn = [this] { return limitChecked(); };
  return ClampedNow(text, f.input, maximum, limitOn, settings_.reading).value_or(text);
}

void EditorWindow::cancel() {
  const QString path = thisFile();
  if (!path.isEmpty() && loaded()) loadFile(path, /*quiet=*/false);
}

bool EditorWindow::checkCommonDialog() {
  if (!thisFile().isEmpty() && loaded()) return false;
  if (settings_.saysLoadFirst) {
    dialogs::message(this, dialogs::kProgramTitle, QStringLiteral("Load a file first!"),
                     Icon::None);
  }
  return true;
}

// Saving.

void EditorWindow::showMessage(const Message& message) {
  if (message.text.empty()) return;
  const QString title = message.title.empty() ? settings_.gameTitle : Q(message.title);
  dialogs::message(this, title, Q(message.text), message.icon);
}

void EditorWindow::refuse(const QString& message, QWidget* culprit, ErrorNumber number,
                          bool saving) {
  // A control on a page kept out of view stays there; the message alone names it.
  for (QWidget* w = culprit; w && w != this; w = w->parentWidget()) {
    if (KeptOutOfView(w)) {
      culprit = nullptr;
      break;
    }
  }
  if (culprit) {
    // Bring the control at fault into view: select its tab or pager page if it has one.
    for (QWidget* w = culprit; w && w != this; w = w->parentWidget()) {
      QWidget* parent = w->parentWidget();
      if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
        stack->setCurrentWidget(w);
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
          tabs->setCurrentIndex(stack->indexOf(w));
        }
      }
    }
    culprit->setFocus();
  }
  switch (settings_.refusals) {
    case Refusals::Numbered:
      dialogs::message(this, QStringLiteral("Error"),
                       Q(NumberedError(number, message.toStdString())), Icon::Critical);
      return;
    case Refusals::Fixed:
      if (saving) {
        dialogs::message(this, settings_.gameTitle,
                         Q(FixedRefusal(settings_.refusalText, message.toStdString())),
                         Icon::Critical);
        return;
      }
      break;
    case Refusals::Named: break;
  }
  dialogs::showMessage(this, settings_.gameTitle, message);
}

void EditorWindow::refuse(const Outcome& outcome, bool saving) {
  QWidget* culprit = nullptr;
  if (outcome.field >= 0) {
    const size_t i = size_t(outcome.field);
    // A field whose page is not built yet can be at fault only for what its load showed: build
    // pages until its control is there to point at.
    while (!control(i) && buildNextPage()) {
    }
    culprit = control(i);
  }
  refuse(Q(outcome.message), culprit, outcome.number, saving);
}

bool EditorWindow::save() {
  const QString path = thisFile();
  if (path.isEmpty() || !loaded()) {
    // Never write values that were not read.
    checkCommonDialog();
    return false;
  }
  chooseFields(path);
  const Outcome saved = session_.save(path.toStdString(), shownTexts(), armedActions(),
                                      settings_.role.backups && backupChecked());
  if (!saved.ok) {
    refuse(saved, /*saving=*/true);
    return false;
  }
  showMessage(settings_.saved);
  return true;
}

// Closing.

void EditorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (exitingProgram()) return;
  const Role& role = settings_.role;
  if (role.askToSave && loaded() && !thisFile().isEmpty() &&
      session_.differs(thisFile().toStdString(), shownTexts())) {
    if (dialogs::question(this, QStringLiteral("Save?"),
                          QStringLiteral("Do you want to save changes?"))) {
      save();
    }
  }
  if (role.path == PathFrom::Config && !role.config.isEmpty()) {
    const std::string cfg = ConfigFilePath(appFolder().toStdString(), role.config.toStdString());
    if (!WriteConfigFile(cfg, remembered_.toStdString()) && role.tellConfigFailure) {
      dialogs::showMessage(this, settings_.gameTitle,
                           QStringLiteral("The configuration file \"%1\" could not be written, so "
                                          "this file will not be remembered.")
                               .arg(QString::fromStdString(cfg)));
    }
  }
  QPointer<EditorWindow> owner = owner_;
  unloadWindow(this);
  switch (role.closeTo) {
    case CloseTo::MainWindow: showMainWindow(); break;
    case CloseTo::Owner:
      if (owner) owner->show();
      break;
    case CloseTo::Window:
      // Loaded afresh when it is not loaded, it says why when it cannot load its file.
      if (role.makeCloseToWindow) {
        showWindow(role.closeToWindow, SaysWhyNotLoaded(role.makeCloseToWindow));
      }
      break;
    case CloseTo::EndProgram: exitProgram(); break;
  }
}

}  // namespace sx

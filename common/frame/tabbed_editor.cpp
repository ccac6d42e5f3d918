#include "common/frame/tabbed_editor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/background.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx {

namespace {

// Tabs with less room beside their captions than the style gives.
class SnugTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
  }
};

QRect InPixels(const QRect& twips) {
  return Twips(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

QStringList GeneralAnd(const std::vector<std::string>& names) {
  return QStringList{QStringLiteral("General")} + TabCaptions(names);
}

QString AboutText(const QStringList& lines) {
  return (lines + QStringList{QString(), kMadeByLine, kUpdatesLine}).join(QStringLiteral("\r\n"));
}

TabbedEditor::TabbedEditor(const TabbedEditorDesign& design) : EditorWindow(design.settings) {
  setObjectName(design.windowClass);
  setWindowTitle(design.caption);
  setWindowIcon(LetterIcon(design.iconLetters, design.iconColor));
  setFields(design.fields);
  setActions(design.actions);
  addMenus(design);
  if (design.placed) {
    place(design);
  } else {
    layOut(design);
  }
  for (const auto& [control, name] : design.labelNames) {
    const QWidget* buddy = findChild<QWidget*>(control);
    for (QLabel* label : findChildren<QLabel*>()) {
      if (buddy && label->buddy() == buddy) label->setObjectName(name);
    }
  }
  if (design.size.isValid()) {
    resize(std::max(design.size.width(), minimumSizeHint().width()), design.size.height());
  }
}

void TabbedEditor::addMenus(const TabbedEditorDesign& design) {
  addNewerMenus(QStringLiteral("A&bout"), design.aboutTitle,
                design.aboutText.isEmpty() ? AboutText(design.aboutLines) : design.aboutText,
                design.fileItems);
  if (design.more.empty()) return;
  QMenu* more = addMenu(QStringLiteral("MenuMore"), QStringLiteral("&More"));
  for (const MenuLink& m : design.more) {
    addLink(m.link);
    addLinkItem(more, m.item, m.caption, m.link.windowClass);
  }
  // Between File and Help.
  if (auto* help = findChild<QMenu*>(QStringLiteral("MenuHelp"))) {
    menuBar()->removeAction(more->menuAction());
    menuBar()->insertAction(help->menuAction(), more->menuAction());
  }
}

void TabbedEditor::layOut(const TabbedEditorDesign& design) {
  QWidget* central = nullptr;
  if (design.background.isNull()) {
    central = new QWidget;
  } else {
    auto* background = new Background;
    background->setPicture(design.background);
    central = background;
  }
  setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  // The picture stands whole at the top left, the pages beside it.
  if (!design.background.isNull())
    column->setContentsMargins(design.background.width() + 9, 9, 9, 9);
  pages_ = BuildFieldPages(this, design.tabs, nullptr,
                           design.grid.groups.empty() ? nullptr : &design.grid);
  column->addWidget(pages_.tabs);
  // Every page's rows stand at its top, however few they are, unless they spread.
  for (QGridLayout* grid : pages_.layouts) {
    if (!design.spreadRows) grid->setAlignment(Qt::AlignTop);
  }

  if (design.generalFirst) fillGeneralPage(design);
  auto* buttons = new QHBoxLayout;
  if (design.buttonRow == ButtonRow::Right) buttons->addStretch(1);
  for (const QString& action : design.rowButtons) buttons->addWidget(makeActionButton(action));
  buttons->addWidget(
      makeButton(QStringLiteral("Command1"), QStringLiteral("Save!"), nullptr, [this] { save(); }));
  buttons->addWidget(makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), nullptr,
                                [this] { cancel(); }));
  if (design.buttonRow == ButtonRow::Left) buttons->addStretch(1);
  column->addLayout(buttons);
  if (!design.generalFirst) fillGeneralPage(design);
}

void TabbedEditor::fillGeneralPage(const TabbedEditorDesign& design) {
  if (design.title.isEmpty()) return;
  QGridLayout* general = pages_.layouts[0];
  AddPageTitle(general, design.title, design.titleColumns)->setObjectName(design.titleName);
  for (const NoteRow& r : design.noteRows) {
    const int row = general->rowCount();
    QLabel* label = MakeLabel(r.label, r.caption);
    auto* box = new QLineEdit(design.note);
    box->setObjectName(r.box);
    box->setEnabled(false);
    FitText(box, box->text());
    general->addWidget(label, row, 0);
    general->addWidget(box, row, 1);
    general->addWidget(makeActionButton(r.button), row, 2);
  }
  for (const QString& control : design.buttons) {
    // Across the page, so a wide caption widens the free room rather than the labels' column.
    general->addWidget(makeActionButton(control), general->rowCount(), 0, 1, design.buttonColumns);
  }
  if (!design.picture.isNull()) {
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(design.picture);
    const QRect& cell = design.pictureCell;
    const int row = cell.y() < 0 ? general->rowCount() : cell.y();
    general->addWidget(image, row, cell.x(), cell.height(), cell.width());
  }
  // Its rows stand at its top, whatever the other pages' do.
  general->setAlignment(Qt::AlignTop);
}

void TabbedEditor::place(const TabbedEditorDesign& design) {
  const PlacedPages& placed = *design.placed;
  area_ = new QWidget;
  area_->setObjectName(QStringLiteral("ClientArea"));
  area_->setFixedSize(Twips(0, 0, placed.area.width(), placed.area.height()).size());
  setCentralWidget(area_);
  panelPlace_ = InPixels(placed.panel);

  // The tab strip fills the window; each page holds its panel.
  pages_ = MakeTabStrip(design.tabs, area_);
  pages_.tabs->setGeometry(area_->rect());
  if (placed.snugTabs) {
    auto* snug = new SnugTabs;
    snug->setParent(pages_.tabs->tabBar());
    pages_.tabs->tabBar()->setStyle(snug);
  }
  for (size_t k = 0; k < pages_.pages.size(); ++k) {
    QWidget* page = pages_.pages[k];
    auto* panel = new QWidget(page);
    panel->resize(panelPlace_.size());
    int step = 0;
    for (const FieldGroup& group : design.grid.groups) {
      for (const auto& row : group.rows) {
        for (const FieldCell& cell : row) {
          const QRect& l = placed.label;
          const QRect& b = placed.box;
          PlacedLabel({}, cell.label, Twips(l.x(), l.y() + step, l.width(), l.height()), panel);
          for (const QString& control : cell.controls) {
            PlaceControl(
                makeControl(ControlOnPage(design.grid, control, static_cast<int>(k)), panel),
                Twips(b.x(), b.y() + step, b.width(), b.height()));
          }
          step += placed.rowStep;
        }
      }
    }
    panels_.emplace_back(page, panel);
    page->installEventFilter(this);
    pin(page);
  }

  // On the tab strip, below the panels.
  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area_, {placed.save.name, placed.save.caption, InPixels(placed.save.where)},
      {placed.cancel.name, placed.cancel.caption, InPixels(placed.cancel.where)});

  // "Save!", "Cancel", the tab strip, then the fields' controls in table order.
  std::vector<QWidget*> order = {saveButton, cancelButton, pages_.tabs};
  for (const Field& f : fields()) {
    order.push_back(findChild<QWidget*>(QString::fromStdString(f.control)));
  }
  SetTabOrder(order);
}

void TabbedEditor::pin(QWidget* page) {
  for (const auto& [p, panel] : panels_) {
    if (p == page) panel->move(panelPlace_.topLeft() - page->mapTo(area_, QPoint(0, 0)));
  }
}

bool TabbedEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move) {
    if (auto* page = qobject_cast<QWidget*>(watched)) pin(page);
  }
  return EditorWindow::eventFilter(watched, event);
}

}  // namespace sx

#include "editors/genesis/shining_force_2/shining_force_2_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "common/frame/field_pages.h"
#include "common/frame/numeric_box.h"
#include "common/frame/pictures.h"

namespace sx::shining_force_2 {

namespace {

const QString kTitle = QStringLiteral("Shining Force II");

QWidget* Make(const Part& part) {
  return new ShiningForceII(part);
}

EditorSettings Settings(const Part& part) {
  EditorSettings s = GenecystSettings(QStringLiteral("ShiningForceIISaveGameEditor"), kTitle,
                                      ReadEnd(Fields(part)));
  s.reading = NumberReading::RoundHalfEven;
  if (part.number != 1) {
    // Part II and Part III go back to Part I, which reads the path they have just written.
    s.role.closeTo = CloseTo::Window;
    s.role.closeToWindow = QString::fromUtf8(kParts[0].windowClass);
    s.role.makeCloseToWindow = [] { return Make(kParts[0]); };
  }
  return s;
}

// Tabs with less room beside their captions than the style gives, so that twelve of them stand
// in one row across the window.
class SnugTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
  }
};

// Where a page's panel stands in the window, and its rows within it: the label of row r at
// (240, 360 + 360 r), its box at (2760, 240 + 360 r), r counted from 0.
const QRect kPanel = Twips(360, 1080, 7095, 3735);
constexpr int kRowStep = 360;

}  // namespace

QString ShiningForceII::AboutText() {
  return QStringList{
      QStringLiteral("WHOA!  This game has a ton of characters!!  Well, these are"),
      QStringLiteral("the characters I have so far.  I'm sure there are much more"),
      QStringLiteral("characters =\u00de.  I will add more characters as I find them! "),
      QStringLiteral("The functions available are probably gonna be the only things"),
      QStringLiteral("in this editor =(.  Hope you enjoy!"),
      QString(),
      kMadeByLine,
      kUpdatesLine,
  }
      .join(QStringLiteral("\r\n"));
}

ShiningForceII::ShiningForceII(const Part& part) : EditorWindow(Settings(part)), part_(part) {
  setObjectName(QString::fromUtf8(part.windowClass));
  setWindowTitle(QString::fromUtf8(part.caption));
  setWindowIcon(LetterIcon(QStringLiteral("S%1").arg(part.number), QColor(30, 70, 160)));
  setFields(Fields(part));

  QMenu* file = addMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
  addLoadItem(file);
  addExitItem(file);
  QMenu* more = addMenu(QStringLiteral("MenuMore"), QStringLiteral("&More"));
  for (const Part& other : kParts) {
    if (other.number == part.number) continue;
    const QString windowClass = QString::fromUtf8(other.windowClass);
    // Unsaved edits go with the window that hands over, as closing it drops them.
    addLink({.windowClass = windowClass,
             .make = [&other] { return Make(other); },
             .how = Link::How::HandOver});
    addLinkItem(more, QStringLiteral("MenuMorePart%1").arg(other.number),
                QStringLiteral("Part &%1").arg(other.number), windowClass);
  }
  QMenu* help = addMenu(QStringLiteral("MenuHelp"), QStringLiteral("&Help"));
  addItem(help, QStringLiteral("MenuHelpAbout"), QStringLiteral("A&bout"),
          [this] { showAbout(kTitle + QStringLiteral(" Quorvel"), AboutText()); });

  area_ = new QWidget;
  area_->setObjectName(QStringLiteral("ClientArea"));
  area_->setFixedSize(Twips(0, 0, 7935, 6015).size());
  setCentralWidget(area_);

  // The tab strip fills the window; each page holds its character's panel.
  const FieldPages pages = MakeTabStrip(TabCaptions(Tabs(part)), area_);
  pages.tabs->setGeometry(area_->rect());
  auto* snug = new SnugTabs;
  snug->setParent(pages.tabs->tabBar());
  pages.tabs->tabBar()->setStyle(snug);
  const std::vector<std::string>& rows = Rows();
  for (size_t k = 0; k < pages.pages.size(); ++k) {
    QWidget* page = pages.pages[k];
    auto* panel = new QWidget(page);
    panel->resize(kPanel.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      const int step = kRowStep * static_cast<int>(r);
      PlacedLabel({}, QString::fromStdString(rows[r]), Twips(240, 360 + step, 2415, 255), panel);
      PlaceControl(makeControl(fields()[k * rows.size() + r], panel),
                   Twips(2760, 240 + step, 3855, 285));
    }
    panels_.emplace_back(page, panel);
    page->installEventFilter(this);
    pin(page);
  }

  // On the tab strip, below the panels.
  const auto [saveButton, cancelButton] = placeSaveAndCancel(
      area_, {QStringLiteral("Command1"), QStringLiteral("Save!"), Twips(4080, 5520, 1335, 375)},
      {QStringLiteral("Command2"), QStringLiteral("Cancel"), Twips(5640, 5520, 1335, 375)});

  // "Save!", "Cancel", the tab strip, then the boxes page by page.
  std::vector<QWidget*> order = {saveButton, cancelButton, pages.tabs};
  for (const Field& f : fields()) order.push_back(box(QString::fromStdString(f.control)));
  SetTabOrder(order);
}

void ShiningForceII::pin(QWidget* page) {
  for (const auto& [p, panel] : panels_) {
    if (p == page) panel->move(kPanel.topLeft() - page->mapTo(area_, QPoint(0, 0)));
  }
}

bool ShiningForceII::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move) {
    if (auto* page = qobject_cast<QWidget*>(watched)) pin(page);
  }
  return EditorWindow::eventFilter(watched, event);
}

}  // namespace sx::shining_force_2

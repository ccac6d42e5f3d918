#include "editors/genesis/shining_force_2/shining_force_2_window.h"

#include <QMenu>
#include <QPushButton>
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

// Every page: a row for each value, captioned with the value's name alone (the tab names the
// character).
const FieldGrid& Page() {
  static const FieldGrid grid = [] {
    FieldGroup rows;
    int i = 0;
    for (const std::string& row : Rows())
      rows.rows.push_back({{QString::fromStdString(row), {i++}}});
    return FieldGrid{.firstPage = 0, .groups = {rows}};
  }();
  return grid;
}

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

  QStringList tabs;
  for (const std::string& tab : Tabs(part)) tabs << QString::fromStdString(tab);
  const FieldPages pages = BuildTabbedEditor(this, tabs, &Page());

  // "Save!", "Cancel", the tab strip, then the boxes page by page.
  std::vector<QWidget*> order = {findChild<QPushButton*>(QStringLiteral("Command1")),
                                 findChild<QPushButton*>(QStringLiteral("Command2")), pages.tabs};
  for (const Field& f : fields()) order.push_back(box(QString::fromStdString(f.control)));
  SetTabOrder(order);
  resize(Twips(0, 0, 7935, 6015).size());
}

}  // namespace sx::shining_force_2

#include "common/frame/tabbed_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "common/frame/pictures.h"

namespace sx {

QStringList GeneralAnd(const std::vector<std::string>& names) {
  return QStringList{QStringLiteral("General")} + TabCaptions(names);
}

TabbedEditor::TabbedEditor(const TabbedEditorDesign& design) : EditorWindow(design.settings) {
  setObjectName(design.windowClass);
  setWindowTitle(design.caption);
  setWindowIcon(LetterIcon(design.iconLetters, design.iconColor));
  setFields(design.fields);
  setActions(design.actions);
  const QStringList about = design.aboutLines + QStringList{QString(), kMadeByLine, kUpdatesLine};
  addNewerMenus(QStringLiteral("A&bout"), design.aboutTitle, about.join(QStringLiteral("\r\n")));

  pages_ = BuildTabbedEditor(this, design.tabs);

  QGridLayout* general = pages_.layouts[0];
  AddPageTitle(general, design.title)->setObjectName(QStringLiteral("Label1"));
  for (const QString& control : design.buttons) {
    // Across the page, so a wide caption widens the free room rather than the labels' column.
    general->addWidget(makeActionButton(control), general->rowCount(), 0, 1, -1);
  }
}

}  // namespace sx

#include "common/frame/tabbed_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace sx {

QStringList GeneralAnd(const std::vector<std::string>& names) {
  QStringList tabs = {QStringLiteral("General")};
  for (const std::string& name : names) tabs << QString::fromStdString(name);
  return tabs;
}

TabbedEditor::TabbedEditor(const TabbedEditorSpec& spec) : EditorWindow(spec.settings) {
  setObjectName(spec.windowClass);
  setWindowTitle(spec.caption);
  setFields(spec.fields);
  setActions(spec.actions);
  const QStringList about = spec.aboutLines + QStringList{QString(), kMadeByLine, kUpdatesLine};
  addNewerMenus(QStringLiteral("A&bout"), spec.aboutTitle, about.join(QStringLiteral("\r\n")));

  pages_ = BuildTabbedEditor(this, spec.tabs);
  pages_.tabs->setUsesScrollButtons(false);  // every tab in view

  QGridLayout* general = pages_.layouts[0];
  AddPageTitle(general, spec.title)->setObjectName(QStringLiteral("Label1"));
  for (const QString& control : spec.buttons) {
    general->addWidget(makeActionButton(control), general->rowCount(), 0, 1, 2);
  }
}

}  // namespace sx

#include "common/frame/tabbed_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/core/zsnes.h"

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

  auto* central = new QWidget;
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  pages_ = BuildFieldPages(this, spec.tabs);
  pages_.tabs->setUsesScrollButtons(false);  // every tab in view
  // Every page's rows stand at its top, however few they are.
  for (QGridLayout* grid : pages_.layouts) grid->setAlignment(Qt::AlignTop);
  layout->addWidget(pages_.tabs);

  QGridLayout* general = pages_.layouts[0];
  AddPageTitle(general, spec.title)->setObjectName(QStringLiteral("Label1"));
  for (const QString& control : spec.buttons) {
    general->addWidget(makeActionButton(control), general->rowCount(), 0, 1, 2);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      makeButton(QStringLiteral("Command1"), QStringLiteral("Save!"), nullptr, [this] { save(); }));
  buttons->addWidget(makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), nullptr,
                                [this] { cancel(); }));
  layout->addLayout(buttons);
}

}  // namespace sx

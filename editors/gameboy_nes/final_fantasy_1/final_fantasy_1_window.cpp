#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>

#include "common/core/name_table.h"
#include "common/frame/field_pages.h"
#include "common/frame/pictures.h"
#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_access.h"

namespace sx::final_fantasy_1 {

namespace {

const QString kTitle = QStringLiteral("Final Fantasy I");

// Every page: a "General" frame with the name, HP over its maximum and the experience, then
// level, class and next level; below it a "Stats" frame, three rows of three.
const FieldGrid& CharacterPage() {
  static const FieldGrid grid{.firstPage = 0,
                              .groups = {
                                  {.frame = "Frame1",
                                   .caption = "General",
                                   .rows = {{{"Name", {"Text1"}, "Label1"},
                                             {"HP", {"Text2", "Text3"}, "Label2", "Label3"},
                                             {"EXP", {"Text4"}, "Label4"}},
                                            {{"Level", {"Text5"}, "Label6"},
                                             {"Class", {"Combo1"}, "Label5"},
                                             {"Next Level", {"Text6"}, "Label7"}}}},
                                  {.frame = "Frame2",
                                   .caption = "Stats",
                                   .rows = {{{"Strength", {"Text7"}, "Label8"},
                                             {"Speed", {"Text8"}, "Label9"},
                                             {"Intelligence", {"Text9"}, "Label10"}},
                                            {{"Stamina", {"Text10"}, "Label11"},
                                             {"Luck", {"Text11"}, "Label12"},
                                             {"Damage", {"Text12"}, "Label13"}},
                                            {{"Hit %", {"Text13"}, "Label14"},
                                             {"Absorb", {"Text14"}, "Label15"},
                                             {"Evade %", {"Text15"}, "Label16"}}}},
                              }};
  return grid;
}

TabbedEditorDesign Design() {
  EditorSettings s = FileSettings(QStringLiteral("FinalFantasyISaveGameEditor"), kTitle,
                                  QStringLiteral("Nesticle Savestates (*.sta)"),
                                  QStringLiteral("*.st*"), kReadEnd);
  s.reading = NumberReading::RoundHalfEven;
  return {
      .windowClass = QStringLiteral("FFI"),
      .caption = QStringLiteral("Final Fantasy I v1.0"),
      .iconLetters = QStringLiteral("F1"),
      .iconColor = QColor(40, 80, 200),
      .settings = s,
      .fields = Fields(),
      .tabs = TabCaptions(CountedNames("Character", kCharacters)),
      .grid = CharacterPage(),
      // Limit is there and can be checked and cleared, but no box has a maximum to hold.
      .aboutTitle = kTitle,
      .aboutLines =
          {
              QStringLiteral("This program can only do Zsnes Savestate files so far"),
              QStringLiteral("It does: Level, HP, AP, Strength, Stanima, Agility,"),
              QStringLiteral("Offense, Defense, Vigor, Wisdom, and Luck."),
              QStringLiteral("I will add a money editor later.  Maybe Item Editor!"),
              QString(),
              QStringLiteral("Thanks to the first tester, who found where the four"),
              QStringLiteral("heroes keep their names and how the tiles spell them,"),
              QStringLiteral("to the second, who wrote down every class code,"),
              QStringLiteral("and to the third, who played through with this editor"),
              QStringLiteral("open and told me what broke."),
          },
  };
}

}  // namespace

FFI::FFI() : TabbedEditor(Design()) {
  // The Magic frame of every page: a spell level from 1 to 8 and three spell lists, none of
  // them read from or written to the file. Only the first page's lists offer the spells. Its
  // controls stand in layouts, which place them.
  const QRect inLayout;
  for (int k = 0; k < kCharacters; ++k) {
    QGroupBox* magic =
        PlacedFrame(QStringLiteral("Frame3_%1").arg(k), QStringLiteral("Magic"), inLayout, nullptr);
    auto* cells = new QGridLayout(magic);
    auto* levelRow = new QHBoxLayout;
    auto* level = new QScrollBar(Qt::Vertical);
    level->setObjectName(QStringLiteral("VScroll1_%1").arg(k));
    level->setRange(1, 8);
    level->setValue(1);
    // A tab stop, as every control that takes a value: the arrow keys move it.
    level->setFocusPolicy(Qt::StrongFocus);
    levelRow->addWidget(
        MakeLabel(QStringLiteral("Label17_%1").arg(k), QStringLiteral("Spell Level"), level));
    levelRow->addWidget(level);
    auto* shown = new QLineEdit(QStringLiteral("1"));
    shown->setObjectName(QStringLiteral("Text16_%1").arg(k));
    shown->setEnabled(false);
    shown->setMaximumWidth(Twips(0, 0, 615, 0).width());
    levelRow->addWidget(shown);
    levelRow->addStretch(1);
    cells->addLayout(levelRow, 0, 0, 1, 3);
    connect(level, &QScrollBar::valueChanged, shown,
            [shown](int value) { shown->setText(QString::number(value)); });
    for (int s = 0; s < 3; ++s) {
      const Field list{.control = "Combo" + std::to_string(2 + 3 * k + s),
                       .shown = Shown::List,
                       .names = k == 0 ? &SpellNames() : nullptr};
      QWidget* spells = makeControl(list);
      cells->addWidget(MakeLabel(QStringLiteral("Label%1_%2").arg(18 + s).arg(k),
                                 QStringLiteral("Spell %1").arg(s + 1), spells),
                       1, s);
      cells->addWidget(spells, 2, s);
      cells->setColumnStretch(s, 1);
    }
    // Below the Stats frame; the page keeps its frames at its top.
    QGridLayout* grid = pages().layouts[static_cast<size_t>(k)];
    grid->addWidget(magic, grid->rowCount(), 0, 1, 2);
    // The frame joins the page after the window's buttons were made: Tab reaches it after the
    // Stats frame, not after "Cancel".
    std::vector<QWidget*> order = {findChild<QWidget*>(QStringLiteral("Text15_%1").arg(k)), level};
    for (int s = 0; s < 3; ++s) {
      order.push_back(findChild<QWidget*>(QStringLiteral("Combo%1").arg(2 + 3 * k + s)));
    }
    SetTabOrder(order);
  }
}

}  // namespace sx::final_fantasy_1

#include "common/frame/sorted_combo.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "common/core/name_table.h"

namespace sx {

bool SortsBefore(const QString& a, const QString& b) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

namespace {

// Where a new entry keeps a sorted list of `count` entries (`at` gives each) in order: the first
// entry not before it, found by halving.
template <class TextAt>
int SortedPlace(int count, const QString& text, TextAt at) {
  int low = 0;
  int high = count;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (SortsBefore(at(middle), text)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

int AddSortedItem(QComboBox* combo, const QString& text) {
  const int low = SortedPlace(combo->count(), text, [combo](int i) { return combo->itemText(i); });
  const QString shown = combo->currentText();
  combo->insertItem(low, text);
  if (combo->isEditable()) combo->setEditText(shown);
  return low;
}

void AddNames(QComboBox* combo, const NameTable& names) {
  const QString shown = combo->currentText();
  for (const std::string& entry : names.list()) {
    const QString text = QString::fromStdString(entry);
    if (names.sorted) {
      AddSortedItem(combo, text);
    } else {
      combo->addItem(text);
    }
  }
  if (combo->isEditable()) combo->setEditText(shown);
}

QStringList NameList(const NameTable& names) {
  QStringList list;
  for (const std::string& entry : names.list()) {
    const QString text = QString::fromStdString(entry);
    if (names.sorted) {
      list.insert(SortedPlace(int(list.size()), text, [&list](int i) { return list[i]; }), text);
    } else {
      list.push_back(text);
    }
  }
  return list;
}

void FitNames(QComboBox* combo, const NameTable& names) {
  int widest = 0;
  for (const std::string& entry : names.list()) {
    widest =
        std::max(widest, combo->fontMetrics().horizontalAdvance(QString::fromStdString(entry)));
  }
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  // The text, the pixels the field keeps free on each side of it, and room for the caret.
  const QSize need = combo->style()->sizeFromContents(
      QStyle::CT_ComboBox, &option, QSize(widest + 6, combo->fontMetrics().height()), combo);
  if (need.width() > combo->width()) combo->resize(need.width(), combo->height());
}

}  // namespace sx

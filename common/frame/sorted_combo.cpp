#include "common/frame/sorted_combo.h"

#include <QComboBox>

namespace sx {

bool SortsBefore(const QString& a, const QString& b) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0) return folded < 0;
  return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

int AddSortedItem(QComboBox* combo, const QString& text) {
  // The first entry not before the new one, found by halving.
  int low = 0;
  int high = combo->count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (SortsBefore(combo->itemText(middle), text)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  const QString shown = combo->currentText();
  combo->insertItem(low, text);
  if (combo->isEditable()) combo->setEditText(shown);
  return low;
}

}  // namespace sx

// Combo boxes whose list stays in alphabetical order, capitals and small letters alike, and
// combo boxes wide enough for the names they offer.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace sx {

struct NameTable;

// The list order: compared without regard to case; texts that differ only in case (or are
// equal) keep a fixed order among themselves, the plain character order.
bool SortsBefore(const QString& a, const QString& b);

// Inserts an entry where it keeps the combo box's list in that order; returns its index. The
// text shown in an editable combo box is left as it was.
int AddSortedItem(QComboBox* combo, const QString& text);

// Adds what a name table's list box offers, in the table's list order or sorted where the table
// says, after what the list already holds; the text shown is left as it was.
void AddNames(QComboBox* combo, const NameTable& names);

// What AddNames puts into an empty list box, in its order (one list that many list boxes can
// share).
QStringList NameList(const NameTable& names);

// Widens the combo box, where it is narrower, until every name that the table's list offers
// shows whole in it, in its font; its left edge stays where it is.
void FitNames(QComboBox* combo, const NameTable& names);

}  // namespace sx

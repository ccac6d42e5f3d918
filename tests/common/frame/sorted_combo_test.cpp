#include "common/frame/sorted_combo.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "common/core/name_table.h"

namespace sx {
namespace {

QStringList Entries(const QComboBox& combo) {
  QStringList out;
  for (int i = 0; i < combo.count(); ++i) out << combo.itemText(i);
  return out;
}

TEST(SortedCombo, CapitalsAndSmallLettersSortTogether) {
  QComboBox combo;
  for (const char* name : {"beta", "Alpha", "NOT here", "Nido", "alpha", "NidoKing", "Nidoqueen",
                           "Mr. Mime", "Mew", "Mewtwo", "gamma"}) {
    AddSortedItem(&combo, QString::fromUtf8(name));
  }
  EXPECT_EQ(Entries(combo), (QStringList{"Alpha", "alpha", "beta", "gamma", "Mew", "Mewtwo",
                                         "Mr. Mime", "Nido", "NidoKing", "Nidoqueen", "NOT here"}));
  EXPECT_TRUE(SortsBefore("NidoKing", "Nidoqueen"));
  EXPECT_FALSE(SortsBefore("b", "B"));
  EXPECT_FALSE(SortsBefore("a", "a"));
}

TEST(SortedCombo, AnEditableBoxKeepsItsText) {
  QComboBox combo;
  combo.setEditable(true);
  combo.setEditText("Load a File!!");
  AddSortedItem(&combo, "Zubat");
  AddSortedItem(&combo, "Abra");
  EXPECT_EQ(combo.currentText(), "Load a File!!");
  EXPECT_EQ(Entries(combo), (QStringList{"Abra", "Zubat"}));
}

// The one list a window's list boxes share holds what AddNames puts into each box, in its order:
// ties in case and repeated names included.
TEST(SortedCombo, TheSharedListIsWhatEachBoxWouldHold) {
  for (bool sorted : {false, true}) {
    NameTable names;
    names.entries = {{0, "beta"}, {1, "Alpha"}, {2, "alpha"}, {3, "beta"}, {4, ""}, {5, "ALPHA"}};
    names.sorted = sorted;
    QComboBox combo;
    AddNames(&combo, names);
    EXPECT_EQ(NameList(names), Entries(combo)) << (sorted ? "sorted" : "in code order");
  }
}

}  // namespace
}  // namespace sx

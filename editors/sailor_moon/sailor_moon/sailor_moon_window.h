// SailorMoon: the Sailor Moon: Another Story editor window, over savestates and battery-RAM
// images alike; the file's name tells which, at every load and save.
#pragma once

#include "common/frame/tabbed_editor.h"
#include "editors/sailor_moon/sailor_moon/sailor_moon_access.h"

namespace sx::sailor_moon {

class SailorMoon : public TabbedEditor {
  Q_OBJECT
 public:
  SailorMoon();

  // The caption before any file is read, and after a file of each kind is read.
  static QString Caption();
  static QString Caption(FileKind kind);

  std::vector<CheckedTable> checkedTables() const override;

 protected:
  void chooseFields(const QString& path) override;
  void beforeShow() override;

 private:
  // Empties every box before a file's values are shown.
  void clearText();

  FileKind kind_ = FileKind::Sram;
};

}  // namespace sx::sailor_moon

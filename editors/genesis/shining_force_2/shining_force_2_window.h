// The Shining Force II editor: three windows from one class, each a tab page per character,
// ShiningForceII (Part I), ShiningForceIIPart2 and ShiningForceIIPart3. They share one
// configuration file and hand over to one another through their "&More" menu; closing Part II
// or Part III goes back to Part I.
#pragma once

#include "common/frame/tabbed_editor.h"
#include "editors/genesis/shining_force_2/shining_force_2_access.h"

namespace sx::shining_force_2 {

class ShiningForceII : public TabbedEditor {
  Q_OBJECT
 public:
  explicit ShiningForceII(const Part& part = kParts[0]);

  const Part& part() const { return part_; }

 private:
  Part part_;
};

}  // namespace sx::shining_force_2

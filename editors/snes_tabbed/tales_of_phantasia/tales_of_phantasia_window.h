// Tales: the Tales of Phantasia editor window.
#pragma once

#include "common/frame/tabbed_editor.h"

namespace sx::tales_of_phantasia {

class Tales : public TabbedEditor {
  Q_OBJECT
 public:
  Tales();
};

}  // namespace sx::tales_of_phantasia

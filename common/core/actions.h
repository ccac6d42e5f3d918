// Actions as data: a toggle button, a checkable menu item or a check box that marks writes for
// every save while it is armed, or a button that writes at once and says so.
#pragma once

#include <string>
#include <vector>

#include "common/core/messages.h"
#include "common/core/table_check.h"
#include "common/core/writes.h"

namespace sx {

enum class Trigger : unsigned char {
  Toggle,     // a button whose caption turns to "OK!" and back
  CheckItem,  // a checkable menu item
  CheckBox,   // a check box
  Button,     // a button that writes at once
};

struct Action {
  std::string control;  // object name of its button, menu item or check box
  std::string caption;
  Trigger trigger = Trigger::Toggle;
  Writes writes;
  // Armed actions are written before the fields unless this is set.
  bool afterFields = false;
  // Toggles of one group other than 0 exclude each other: arming one disarms the rest.
  int group = 0;
  // Its writes are meant to go over bytes that fields show (they are shown again after a button).
  bool overFields = false;
  bool checked = false;  // a check item or check box checked when the window loads
  Message message;       // what a button says once it has written (empty: nothing)
  // A click on its button also moves the input focus to this control (the save button, say).
  std::string focusTo;
};

using Actions = std::vector<Action>;

// The actions' writes, for the table check.
std::vector<CheckedWrites> ActionWrites(const Actions& actions);

}  // namespace sx

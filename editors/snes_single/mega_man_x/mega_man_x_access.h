// Mega Man X ZSNES savestates: the lives, the four energy tanks, and the weapons, life bar and
// new parts that a save can fill.
#pragma once

#include <cstdint>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/zsnes.h"

namespace sx::mega_man_x {

// A tank is held when its byte is not 0; a checked box writes 142 (a full tank), a clear one 0.
inline const Flag kTankHeld{.set = 142, .clear = 0};

// Lives (Text1, one typed character at most) and the tanks "1st" to "4th" (Check1 to Check4).
const FieldTable& Fields();

// The check boxes of "Refill and Add", never set from the file: while checked, every save fills,
// after the fields, the eight weapons (Check5), both life-bar bytes (Check6) or the new parts
// (Check7).
const Actions& FillActions();

}  // namespace sx::mega_man_x

#include "editors/snes_single/king_of_dragons/king_of_dragons_access.h"

#include "common/core/records.h"

namespace sx::king_of_dragons {

namespace {

// Typed text is read as a number rounded half to even and held to the maximum at every change;
// there is no key filter and no Limit item to switch the clamp off.
constexpr Input kHeld{.digitsOnly = false, .clamp = Clamp::Always};

RecordField Value(const char* name, uint32_t address, int64_t maximum, int64_t shownOffset) {
  return {.field = {.label = name,
                    .offset = zsnes::Ram7E(address),
                    .maximum = maximum,
                    .input = kHeld,
                    .shownOffset = shownOffset}};
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = ExpandRecords({
      .slots = {{.name = kPlayers[0], .record = 0, .page = 0},
                {.name = kPlayers[1], .record = 1, .page = 1}},
      .stride = kPlayerStride,
      .fields = {Value(kValues[0], 0x0BEC, 9, 0), Value(kValues[1], 0x0BA4, 99, 1),
                 Value(kValues[2], 0x0BEE, 8, 1), Value(kValues[3], 0x0BF0, 8, 1)},
  });
  return table;
}

}  // namespace sx::king_of_dragons

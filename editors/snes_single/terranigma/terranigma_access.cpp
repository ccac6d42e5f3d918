#include "editors/snes_single/terranigma/terranigma_access.h"

namespace sx::terranigma {

const FieldTable& Fields() {
  static const FieldTable table = {
      {.control = "Text1", .label = "Arc Level", .offset = kLevel, .width = kByte, .maximum = 99},
      {.control = "Text2", .label = "Arc HP", .offset = kHp, .width = kWordSigned, .maximum = 999},
      {.control = "Text3",
       .label = "Arc Max HP",
       .offset = kMaxHp,
       .width = kWordSigned,
       .maximum = 999},
  };
  return table;
}

}  // namespace sx::terranigma

// The check every editor's tables pass: fields inside the file, no two sharing a byte, maxima
// they can hold, each control named once, the tables a field needs present; the writes of its
// actions inside the file and off the fields unless they are meant to write over them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/fields.h"
#include "common/core/writes.h"

namespace sx {

struct CheckedWrites {
  std::string name;  // the action's control
  Writes writes;
  bool overFields = false;  // meant to write bytes that fields show
};

// What is wrong (empty when nothing).
std::vector<std::string> CheckTable(const FieldTable& table, uint64_t fileSize,
                                    const std::vector<CheckedWrites>& actions = {});

}  // namespace sx

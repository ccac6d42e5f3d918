#include "common/core/actions.h"

namespace sx {

std::vector<CheckedWrites> ActionWrites(const Actions& actions) {
  std::vector<CheckedWrites> out;
  out.reserve(actions.size());
  for (const Action& a : actions) out.push_back({a.control, a.writes, a.overFields});
  return out;
}

}  // namespace sx

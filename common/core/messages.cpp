#include "common/core/messages.h"

namespace sx {

std::string NumberedError(ErrorNumber number, const std::string& what) {
  return "Error " + std::to_string(static_cast<int>(number)) + ":  " + what;
}

}  // namespace sx

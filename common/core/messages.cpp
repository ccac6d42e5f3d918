#include "common/core/messages.h"

namespace sx {

std::string NumberedError(ErrorNumber number, const std::string& what) {
  return "Error " + std::to_string(static_cast<int>(number)) + ":  " + what;
}

std::string FixedRefusal(const std::string& fixed, const std::string& what) {
  return fixed + "\r\n" + what;
}

}  // namespace sx

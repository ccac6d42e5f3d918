#include "common/core/config_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sx {

std::string ConfigFilePath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / ("Savantix-" + name + ".cfg")).string();
}

std::optional<std::string> ReadConfigFile(const std::string& configPath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(configPath, ec)) return std::nullopt;
  std::ifstream in(configPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  char c;
  while (in.get(c)) {
    if (c == '\r' || c == '\n' || c == '\0') break;
    line.push_back(c);
  }
  if (in.bad()) return std::nullopt;
  return line;
}

bool WriteConfigFile(const std::string& configPath, const std::string& remembered) {
  std::ofstream out(configPath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << remembered << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace sx

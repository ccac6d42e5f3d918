// The small configuration file each editor keeps in the program's folder: one line, the path of
// the file last edited there.
#pragma once

#include <optional>
#include <string>

namespace sx {

// "<folder>/Savantix-<name>.cfg"
std::string ConfigFilePath(const std::string& folder, const std::string& name);

// The remembered path: the first line up to its line end or its first NUL (a comma is part of
// the path). Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadConfigFile(const std::string& configPath);

// Creates or replaces the file with the path and a CR LF. False when it cannot be written.
bool WriteConfigFile(const std::string& configPath, const std::string& remembered);

}  // namespace sx

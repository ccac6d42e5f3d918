#include "common/core/name_table.h"

namespace sx {

std::optional<uint32_t> NameTable::codeOf(const std::string& name) const {
  for (const auto& [code, text] : entries) {
    if (text == name) return code;
  }
  return std::nullopt;
}

std::optional<std::string> NameTable::nameOf(uint32_t code) const {
  for (const auto& [c, text] : entries) {
    if (c == code) return text;
  }
  return std::nullopt;
}

std::string NameTable::show(uint32_t code) const {
  if (std::optional<std::string> name = nameOf(code)) return *name;
  return unknown == Unknown::Number ? std::to_string(code) : unknownText;
}

std::vector<std::string> NameTable::list() const {
  if (!listed.empty()) return listed;
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& entry : entries) names.push_back(entry.second);
  return names;
}

std::vector<std::pair<uint32_t, std::string>> NumberedNames(const std::vector<std::string>& names,
                                                            uint32_t first) {
  std::vector<std::pair<uint32_t, std::string>> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) entries.emplace_back(first++, name);
  return entries;
}

std::vector<std::string> CountedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(stem + " " + std::to_string(k));
  return names;
}

}  // namespace sx

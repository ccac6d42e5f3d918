// Files built in the test: a temporary folder, patterned save files and what a save should leave.
// Plain C++, for the core's tests as for the windows'.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/core/save_file.h"
#include "common/core/writes.h"

namespace sx::test {

// A fresh temporary folder, removed with everything in it when the object goes.
class TempFiles {
 public:
  TempFiles();
  ~TempFiles();
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  const std::string& folder() const { return folder_; }
  std::string file(const std::string& name) const;
  // Writes a file of `size` bytes: a repeating pattern (so untouched bytes are recognisable).
  // A name may lead through folders, which are made.
  std::string makeFile(const std::string& name, size_t size);
  void writeFile(const std::string& path, const Bytes& bytes);
  // Changes bytes of an existing file in place.
  void poke(const std::string& path, size_t offset, const Bytes& bytes);
  Bytes readFile(const std::string& path) const;
  // The configuration file's contents, or nothing when there is none.
  std::optional<std::string> config(const std::string& configName) const;
  void writeConfig(const std::string& configName, const std::string& contents);

 private:
  std::string folder_;
};

// The entry of an editor's table (its characters, as a rule) whose `name` is the one given.
template <class Table>
const auto& Named(const Table& table, const std::string& name) {
  for (const auto& entry : table) {
    if (name == entry.name) return entry;
  }
  throw std::runtime_error("nothing is named " + name);
}

// The pattern byte makeFile puts at an offset.
inline uint8_t PatternByte(size_t offset) {
  return static_cast<uint8_t>((offset * 7 + 3) & 0xFF);
}

// What makeFile writes, with the given bytes changed: the file a save should leave.
Bytes PatternWith(size_t size, std::initializer_list<std::pair<size_t, Bytes>> changes = {});
// What makeFile writes, with the writes (of an action, say) laid over it.
Bytes PatternWithWrites(size_t size, const Writes& writes);

}  // namespace sx::test

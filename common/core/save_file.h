// Reading and writing the edited save file. The rules every editor keeps:
//  - a load opens an existing file for reading only, and refuses a file too short for what the
//    editor reads;
//  - a save writes into the existing file in place: it is never created, truncated or grown,
//    and it is checked (present, writable, long enough) before the first byte is written.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sx {

using Bytes = std::vector<uint8_t>;

struct FileResult {
  bool ok = false;
  std::string message;  // for the user, names the file; empty when ok
};

// Reads the whole file. Fails when it is missing, unreadable or shorter than `needed` bytes.
FileResult ReadSaveFile(const std::string& path, uint64_t needed, Bytes* out);

// The bytes one save writes, in the order they are written.
class Patch {
 public:
  void put(uint32_t offset, Bytes bytes);
  void putByte(uint32_t offset, uint8_t value) { put(offset, Bytes{value}); }
  void fill(uint32_t offset, uint32_t count, uint8_t value);
  // One past the furthest byte written (0 for an empty patch).
  uint64_t end() const;
  bool empty() const { return writes_.empty(); }
  const std::vector<std::pair<uint32_t, Bytes>>& writes() const { return writes_; }
  // The bytes of `image` with this patch laid over them (the image must be long enough).
  void applyTo(Bytes* image) const;

 private:
  std::vector<std::pair<uint32_t, Bytes>> writes_;
};

// Writes the patch into the existing file. When `backup` is set, first copies the file to its
// own name with ".bak" appended (replacing an older copy); if that copy cannot be made nothing
// is written.
FileResult WritePatch(const std::string& path, const Patch& patch, bool backup = false);

// The name of a file's backup copy.
std::string BackupPath(const std::string& path);

}  // namespace sx

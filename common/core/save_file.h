// Reading and writing the edited save file. The rules every editor keeps:
//  - a load opens an existing file for reading only, and refuses a file too short for what the
//    editor reads;
//  - a save writes into the existing file in place: it is never created, truncated or grown,
//    and it is checked (present, writable, long enough) before the first byte is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sx {

using Bytes = std::vector<uint8_t>;

struct FileResult {
  bool ok = false;
  std::string message;  // for the user, names the file; empty when ok
};

// What went wrong with a file, for editors that number their errors.
enum class FileProblem : uint8_t { None, CannotOpen, TooShort, CannotWrite };

// Reads the file's first `needed` bytes (no more: a huge file picked by mistake is not read
// whole). Fails when it is missing, unreadable or shorter than that.
FileResult ReadSaveFile(const std::string& path, uint64_t needed, Bytes* out,
                        FileProblem* problem = nullptr);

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
  // Lays the patch over `image`. False, and the image untouched, when a write lies past its end.
  bool applyTo(Bytes* image) const;
  // The bytes the file holds after the patch, as runs of adjacent bytes in rising order.
  std::vector<std::pair<uint32_t, Bytes>> runs() const;

 private:
  std::vector<std::pair<uint32_t, Bytes>> writes_;
};

// Writes the patch into the existing file, opened once, one call per run of bytes that differ
// from what the file holds (nothing when none does). When `backup` is set, first copies the file
// to its own name with ".bak" appended (replacing an older copy); if that copy cannot be made
// nothing is written.
FileResult WritePatch(const std::string& path, const Patch& patch, bool backup = false,
                      FileProblem* problem = nullptr);

// What a save asks of the file it updates: given the file's first bytes, the patch to write, or
// false to write nothing (the caller has said why).
using PatchPlanner = std::function<bool(const Bytes& image, Patch* patch)>;

// A save in one open: opens the existing file for reading and writing, reads its first `needed`
// bytes, asks `plan` for the patch, checks that the file reaches as far as it writes, then
// writes one call per run of bytes that differ from the file. A file that cannot be written is
// still read and planned for, so a value that cannot be written is named before the file is.
// Fails with an empty message when the planner refused. `writeCalls` counts the writes made.
FileResult UpdateSaveFile(const std::string& path, uint64_t needed, const PatchPlanner& plan,
                          bool backup = false, FileProblem* problem = nullptr,
                          size_t* writeCalls = nullptr);

// Copies the file to its backup copy.
FileResult MakeBackup(const std::string& path);

// The name of a file's backup copy.
std::string BackupPath(const std::string& path);

}  // namespace sx

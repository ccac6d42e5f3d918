#include "common/core/save_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace sx {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The size of an existing regular file, or an error message.
FileResult RegularFileSize(const std::string& path, uint64_t* size) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (path.empty() || ec || !fs::exists(st)) {
    return {false, "The file " + Quoted(path) + " does not exist."};
  }
  if (!fs::is_regular_file(st)) {
    return {false, "The file " + Quoted(path) + " is not a file that can be edited."};
  }
  *size = fs::file_size(path, ec);
  if (ec) return {false, "The file " + Quoted(path) + " cannot be read."};
  return {true, {}};
}

std::string ByteCount(uint64_t n) {
  return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

FileResult TooShort(const std::string& path, uint64_t size, uint64_t needed) {
  return {false, "The file " + Quoted(path) + " is too short: it holds " + ByteCount(size) +
                     ", and this editor needs at least " + ByteCount(needed) + "."};
}

// Tells the caller what kind of problem it was, where it asks.
FileResult Failed(FileProblem* out, FileProblem problem, FileResult result) {
  if (out) *out = problem;
  return result;
}

}  // namespace

FileResult ReadSaveFile(const std::string& path, uint64_t needed, Bytes* out,
                        FileProblem* problem) {
  auto fail = [problem](FileProblem p, FileResult r) { return Failed(problem, p, std::move(r)); };
  uint64_t size = 0;
  FileResult r = RegularFileSize(path, &size);
  if (!r.ok) return fail(FileProblem::CannotOpen, r);
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return fail(FileProblem::CannotOpen, {false, "The file " + Quoted(path) + " cannot be read."});
  if (size < needed) return fail(FileProblem::TooShort, TooShort(path, size, needed));
  Bytes bytes(needed);
  if (needed > 0)
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(needed));
  if (!in || static_cast<uint64_t>(in.gcount()) != needed) {
    return fail(FileProblem::CannotOpen, {false, "The file " + Quoted(path) + " cannot be read."});
  }
  *out = std::move(bytes);
  if (problem) *problem = FileProblem::None;
  return {true, {}};
}

void Patch::put(uint32_t offset, Bytes bytes) {
  if (bytes.empty()) return;  // writes nothing, reaches nowhere
  writes_.emplace_back(offset, std::move(bytes));
}

void Patch::fill(uint32_t offset, uint32_t count, uint8_t value) {
  put(offset, Bytes(count, value));
}

uint64_t Patch::end() const {
  uint64_t end = 0;
  for (const auto& [offset, bytes] : writes_) {
    end = std::max<uint64_t>(end, uint64_t{offset} + bytes.size());
  }
  return end;
}

bool Patch::applyTo(Bytes* image) const {
  if (end() > image->size()) return false;
  for (const auto& [offset, bytes] : writes_) {
    std::copy(bytes.begin(), bytes.end(), image->begin() + offset);
  }
  return true;
}

std::vector<std::pair<uint32_t, Bytes>> Patch::runs() const {
  std::map<uint32_t, uint8_t> bytes;  // later writes win
  for (const auto& [offset, data] : writes_) {
    for (size_t i = 0; i < data.size(); ++i) bytes[offset + static_cast<uint32_t>(i)] = data[i];
  }
  std::vector<std::pair<uint32_t, Bytes>> runs;
  for (const auto& [offset, value] : bytes) {
    if (!runs.empty() && runs.back().first + runs.back().second.size() == offset) {
      runs.back().second.push_back(value);
    } else {
      runs.push_back({offset, Bytes{value}});
    }
  }
  return runs;
}

std::string BackupPath(const std::string& path) {
  return path + ".bak";
}

FileResult MakeBackup(const std::string& path) {
  std::error_code ec;
  fs::copy_file(path, BackupPath(path), fs::copy_options::overwrite_existing, ec);
  if (ec) {
    return {false, "The backup copy " + Quoted(BackupPath(path)) +
                       " could not be made, so nothing was saved."};
  }
  return {true, {}};
}

FileResult WritePatch(const std::string& path, const Patch& patch, bool backup,
                      FileProblem* problem) {
  return UpdateSaveFile(
      path, 0,
      [&patch](const Bytes&, Patch* out) {
        *out = patch;
        return true;
      },
      backup, problem);
}

FileResult UpdateSaveFile(const std::string& path, uint64_t needed, const PatchPlanner& plan,
                          bool backup, FileProblem* problem, size_t* writeCalls) {
  auto fail = [problem](FileProblem p, FileResult r) { return Failed(problem, p, std::move(r)); };
  if (writeCalls) *writeCalls = 0;
  uint64_t size = 0;
  FileResult r = RegularFileSize(path, &size);
  if (!r.ok) return fail(FileProblem::CannotOpen, r);
  if (size < needed) return fail(FileProblem::TooShort, TooShort(path, size, needed));
  // A file marked read-only is left alone, whoever runs the program.
  std::error_code ec;
  const fs::perms perms = fs::status(path, ec).permissions();
  const bool readOnly = !ec && (perms & (fs::perms::owner_write | fs::perms::group_write |
                                         fs::perms::others_write)) == fs::perms::none;
  // Opened for reading and writing: this never creates or truncates the file.
  std::fstream file;
  if (!readOnly) file.open(path, std::ios::binary | std::ios::in | std::ios::out);
  const bool writable = file.is_open();
  if (!writable) file.open(path, std::ios::binary | std::ios::in);
  if (!file)
    return fail(FileProblem::CannotOpen, {false, "The file " + Quoted(path) + " cannot be read."});
  auto readAt = [&file](uint64_t from, Bytes* into) {
    file.seekg(static_cast<std::streamoff>(from));
    file.read(reinterpret_cast<char*>(into->data()), static_cast<std::streamsize>(into->size()));
    return file && static_cast<uint64_t>(file.gcount()) == into->size();
  };
  Bytes image(needed);
  if (needed > 0 && !readAt(0, &image)) {
    return fail(FileProblem::CannotOpen, {false, "The file " + Quoted(path) + " cannot be read."});
  }
  Patch patch;
  if (!plan(image, &patch)) return fail(FileProblem::None, {false, {}});
  if (size < patch.end()) return fail(FileProblem::TooShort, TooShort(path, size, patch.end()));
  if (readOnly) {
    return fail(FileProblem::CannotWrite,
                {false, "The file " + Quoted(path) + " is read-only and cannot be written."});
  }
  if (!writable)
    return fail(FileProblem::CannotWrite,
                {false, "The file " + Quoted(path) + " cannot be written."});
  // What the file holds where the patch writes beyond what was read.
  Bytes held = image;
  if (patch.end() > held.size()) {
    Bytes rest(patch.end() - held.size());
    if (!readAt(held.size(), &rest)) {
      return fail(FileProblem::CannotOpen,
                  {false, "The file " + Quoted(path) + " cannot be read."});
    }
    held.insert(held.end(), rest.begin(), rest.end());
  }
  if (backup) {
    FileResult copied = MakeBackup(path);
    if (!copied.ok) return fail(FileProblem::CannotWrite, copied);
  }
  size_t calls = 0;
  for (const auto& [offset, bytes] : patch.runs()) {
    size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] == held[offset + i]) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < bytes.size() && bytes[j] != held[offset + j]) ++j;
      file.seekp(static_cast<std::streamoff>(offset + i));
      file.write(reinterpret_cast<const char*>(bytes.data() + i),
                 static_cast<std::streamsize>(j - i));
      ++calls;
      i = j;
    }
  }
  file.flush();
  if (writeCalls) *writeCalls = calls;
  if (!file)
    return fail(FileProblem::CannotWrite, {false, "Writing the file " + Quoted(path) + " failed."});
  if (problem) *problem = FileProblem::None;
  return {true, {}};
}

}  // namespace sx

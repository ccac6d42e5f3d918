#include "common/core/save_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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

FileResult TooShort(const std::string& path, uint64_t size, uint64_t needed) {
  return {false, "The file " + Quoted(path) + " is too short: it holds " + std::to_string(size) +
                     " bytes, and this editor needs " + std::to_string(needed) + "."};
}

}  // namespace

FileResult ReadSaveFile(const std::string& path, uint64_t needed, Bytes* out) {
  uint64_t size = 0;
  FileResult r = RegularFileSize(path, &size);
  if (!r.ok) return r;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, "The file " + Quoted(path) + " cannot be read."};
  Bytes bytes(size);
  if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (!in || static_cast<uint64_t>(in.gcount()) != size) {
    return {false, "The file " + Quoted(path) + " cannot be read."};
  }
  if (size < needed) return TooShort(path, size, needed);
  *out = std::move(bytes);
  return {true, {}};
}

void Patch::put(uint32_t offset, Bytes bytes) {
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

void Patch::applyTo(Bytes* image) const {
  for (const auto& [offset, bytes] : writes_) {
    std::copy(bytes.begin(), bytes.end(), image->begin() + offset);
  }
}

std::string BackupPath(const std::string& path) {
  return path + ".bak";
}

FileResult WritePatch(const std::string& path, const Patch& patch, bool backup) {
  uint64_t size = 0;
  FileResult r = RegularFileSize(path, &size);
  if (!r.ok) return r;
  if (size < patch.end()) return TooShort(path, size, patch.end());
  // A file marked read-only is left alone, whoever runs the program.
  std::error_code ec;
  const fs::perms perms = fs::status(path, ec).permissions();
  if (!ec && (perms & (fs::perms::owner_write | fs::perms::group_write |
                       fs::perms::others_write)) == fs::perms::none) {
    return {false, "The file " + Quoted(path) + " is read-only and cannot be written."};
  }
  {
    // Opened for reading and writing: this never creates or truncates the file.
    std::fstream probe(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!probe) return {false, "The file " + Quoted(path) + " cannot be written."};
  }
  if (backup) {
    fs::copy_file(path, BackupPath(path), fs::copy_options::overwrite_existing, ec);
    if (ec) {
      return {false, "The backup copy " + Quoted(BackupPath(path)) +
                         " could not be made, so nothing was saved."};
    }
  }
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) return {false, "The file " + Quoted(path) + " cannot be written."};
  for (const auto& [offset, bytes] : patch.writes()) {
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  out.flush();
  if (!out) return {false, "Writing the file " + Quoted(path) + " failed."};
  return {true, {}};
}

}  // namespace sx

#include "tests/support/files.h"

#include <fstream>
#include <iterator>
#include <random>

#include "common/core/config_file.h"

namespace sx::test {

namespace fs = std::filesystem;

TempFiles::TempFiles() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (;;) {
    fs::path p = fs::temp_directory_path() / ("savantix-test-" + std::to_string(random()));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      folder_ = p.string();
      return;
    }
  }
}

TempFiles::~TempFiles() {
  std::error_code ec;
  // Files a test made read-only must not stop the removal.
  for (const auto& entry : fs::recursive_directory_iterator(folder_, ec)) {
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(folder_, ec);
}

std::string TempFiles::file(const std::string& name) const {
  return (fs::path(folder_) / name).string();
}

std::string TempFiles::makeFile(const std::string& name, size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = PatternByte(i);
  const std::string p = file(name);
  writeFile(p, bytes);
  return p;
}

void TempFiles::writeFile(const std::string& path, const Bytes& bytes) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void TempFiles::poke(const std::string& path, size_t offset, const Bytes& bytes) {
  Bytes b = readFile(path);
  std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
  writeFile(path, b);
}

Bytes TempFiles::readFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> TempFiles::config(const std::string& configName) const {
  const std::string p = ConfigFilePath(folder_, configName);
  if (!fs::exists(p)) return std::nullopt;
  Bytes b = readFile(p);
  return std::string(b.begin(), b.end());
}

void TempFiles::writeConfig(const std::string& configName, const std::string& contents) {
  writeFile(ConfigFilePath(folder_, configName), Bytes(contents.begin(), contents.end()));
}

Bytes PatternWith(size_t size, std::initializer_list<std::pair<size_t, Bytes>> changes) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = PatternByte(i);
  for (const auto& [offset, bytes] : changes) {
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  return b;
}

Bytes PatternWithWrites(size_t size, const Writes& writes) {
  Bytes b = PatternWith(size);
  Patch patch;
  ApplyWrites(writes, b, &patch);
  patch.applyTo(&b);
  return b;
}

}  // namespace sx::test

// The bytes of one save as a patch, and the file it is read from and written into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/core/save_file.h"
#include "tests/support/files.h"

namespace sx {
namespace {

using Runs = std::vector<std::pair<uint32_t, Bytes>>;

TEST(Patch, ApplyToRefusesAPatchPastTheImage) {
  struct Case {
    std::string what;
    std::vector<std::pair<uint32_t, Bytes>> writes;
    bool fits;
  } cases[] = {
      {"up to the last byte", {{5, {1, 2, 3}}}, true},
      {"one byte past it", {{6, {1, 2, 3}}}, false},
      {"starting past it", {{20, {1}}}, false},
      {"a later write past it", {{0, {1}}, {8, {2}}}, false},
      {"an earlier write past it", {{8, {2}}, {0, {1}}}, false},
      {"empty patch", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Patch patch;
    for (const auto& [offset, bytes] : c.writes) patch.put(offset, bytes);
    const Bytes before = {10, 11, 12, 13, 14, 15, 16, 17};
    Bytes image = before;
    EXPECT_EQ(patch.applyTo(&image), c.fits);
    if (!c.fits) {
      EXPECT_EQ(image, before);  // untouched, the writes that fit included
    }
    EXPECT_EQ(image.size(), before.size());
  }
  Bytes empty;
  EXPECT_TRUE(Patch().applyTo(&empty));
  Patch one;
  one.putByte(0, 1);
  EXPECT_FALSE(one.applyTo(&empty));
  EXPECT_TRUE(empty.empty());
}

TEST(Patch, ApplyToLaysTheWritesInOrder) {
  Patch patch;
  patch.fill(0, 6, 1);
  patch.put(2, {2, 2, 2});
  patch.putByte(3, 3);
  Bytes image(6, 0);
  ASSERT_TRUE(patch.applyTo(&image));
  EXPECT_EQ(image, (Bytes{1, 1, 2, 3, 2, 1}));
}

TEST(Patch, End) {
  Patch patch;
  EXPECT_TRUE(patch.empty());
  EXPECT_EQ(patch.end(), 0u);
  patch.put(10, {1, 2});
  EXPECT_EQ(patch.end(), 12u);
  patch.putByte(3, 1);
  EXPECT_EQ(patch.end(), 12u);
  patch.fill(20, 5, 0);
  EXPECT_EQ(patch.end(), 25u);
  EXPECT_FALSE(patch.empty());
  EXPECT_EQ(patch.writes().size(), 3u);
  // A write of no bytes reaches nowhere.
  Patch none;
  none.fill(100, 0, 0);
  none.put(200, {});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.end(), 0u);
  Bytes image(50, 7);
  EXPECT_TRUE(none.applyTo(&image));
}

TEST(Patch, Runs) {
  struct Case {
    std::string what;
    std::vector<std::pair<uint32_t, Bytes>> writes;
    Runs runs;
  } cases[] = {
      {"nothing", {}, {}},
      {"one write", {{4, {1, 2}}}, {{4, {1, 2}}}},
      {"adjacent writes", {{10, {1}}, {11, {2}}, {12, {3}}}, {{10, {1, 2, 3}}}},
      {"adjacent writes out of order", {{12, {3}}, {10, {1}}, {11, {2}}}, {{10, {1, 2, 3}}}},
      {"a gap", {{0, {1}}, {2, {2}}}, {{0, {1}}, {2, {2}}}},
      {"rising order", {{20, {1}}, {5, {2}}}, {{5, {2}}, {20, {1}}}},
      {"a later write inside an earlier one", {{0, {1, 2, 3}}, {1, {9}}}, {{0, {1, 9, 3}}}},
      {"an earlier write inside a later one", {{1, {9}}, {0, {1, 2, 3}}}, {{0, {1, 2, 3}}}},
      {"overlapping the start", {{4, {1, 1, 1, 1}}, {2, {2, 2, 2}}}, {{2, {2, 2, 2, 1, 1, 1}}}},
      {"overlapping the end", {{2, {2, 2, 2}}, {4, {1, 1, 1, 1}}}, {{2, {2, 2, 1, 1, 1, 1}}}},
      {"the same place twice", {{7, {1}}, {7, {2}}, {7, {3}}}, {{7, {3}}}},
      {"an empty write", {{3, {1}}, {4, {}}, {5, {2}}}, {{3, {1}}, {5, {2}}}},
      {"joining two runs", {{0, {1}}, {2, {3}}, {1, {2}}}, {{0, {1, 2, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Patch patch;
    for (const auto& [offset, bytes] : c.writes) patch.put(offset, bytes);
    EXPECT_EQ(patch.runs(), c.runs);
  }
}

TEST(Patch, RunsHoldWhatApplyingLeaves) {
  Patch patch;
  patch.fill(0, 4, 7);
  patch.put(2, {8, 8, 8});
  patch.putByte(1, 6);
  patch.put(9, {5});
  Bytes image(12, 0);
  ASSERT_TRUE(patch.applyTo(&image));
  EXPECT_EQ(patch.runs(), (Runs{{0, {7, 6, 8, 8, 8}}, {9, {5}}}));
  for (const auto& [offset, bytes] : patch.runs()) {
    EXPECT_EQ(Bytes(image.begin() + offset, image.begin() + offset + bytes.size()), bytes);
  }
}

TEST(ReadSaveFile, ReadsOnlyTheBytesNeeded) {
  test::TempFiles box;
  const std::string path = box.makeFile("big.zst", 100000);
  struct Case {
    uint64_t needed;
  } cases[] = {{0}, {1}, {10}, {4096}, {99999}, {100000}};
  for (const Case& c : cases) {
    Bytes image = {1, 2, 3};
    FileProblem problem = FileProblem::TooShort;
    const FileResult r = ReadSaveFile(path, c.needed, &image, &problem);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(problem, FileProblem::None);
    EXPECT_EQ(image, test::PatternWith(c.needed)) << c.needed;
  }
}

TEST(ReadSaveFile, ProblemKinds) {
  test::TempFiles box;
  const std::string shortFile = box.makeFile("short.zst", 10);
  const std::string emptyFile = box.makeFile("empty.zst", 0);
  std::filesystem::create_directory(box.file("folder.zst"));
  struct Case {
    std::string path;
    uint64_t needed;
    FileProblem problem;
    std::string message;  // what the message says, among other things
  } cases[] = {
      {box.file("gone.zst"), 1, FileProblem::CannotOpen, "does not exist"},
      {box.file("gone.zst"), 0, FileProblem::CannotOpen, "does not exist"},
      {"", 0, FileProblem::CannotOpen, "does not exist"},
      {box.file("folder.zst"), 0, FileProblem::CannotOpen, "not a file that can be edited"},
      {shortFile, 11, FileProblem::TooShort,
       "holds 10 bytes, and this editor needs at least 11 bytes."},
      {emptyFile, 1, FileProblem::TooShort,
       "holds 0 bytes, and this editor needs at least 1 byte."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " needing " + std::to_string(c.needed));
    Bytes image = {1, 2, 3};
    FileProblem problem = FileProblem::None;
    const FileResult r = ReadSaveFile(c.path, c.needed, &image, &problem);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(problem, c.problem);
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\"" + c.path + "\""), std::string::npos) << r.message;
    EXPECT_EQ(image, (Bytes{1, 2, 3}));
  }
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.zst")));
  // Without a place for the problem the result is the same.
  Bytes image;
  EXPECT_FALSE(ReadSaveFile(shortFile, 11, &image).ok);
  EXPECT_TRUE(ReadSaveFile(emptyFile, 0, &image).ok);
  EXPECT_TRUE(image.empty());
}

TEST(WritePatch, NeverCreatesOrGrowsAFile) {
  test::TempFiles box;
  struct Case {
    std::string what;
    uint32_t offset;
    Bytes bytes;
    bool ok;
    FileProblem problem;
  } cases[] = {
      {"up to the last byte", 14, {0xE1, 0xE2}, true, FileProblem::None},
      {"the last byte past the end", 15, {0xE1, 0xE2}, false, FileProblem::TooShort},
      {"wholly past the end", 100, {0xE1}, false, FileProblem::TooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = box.makeFile("a.zst", 16);
    Patch patch;
    patch.putByte(0, 0xE0);
    patch.put(c.offset, c.bytes);
    FileProblem problem = FileProblem::CannotWrite;
    const FileResult r = WritePatch(path, patch, false, &problem);
    EXPECT_EQ(r.ok, c.ok) << r.message;
    EXPECT_EQ(problem, c.problem);
    const Bytes after = box.readFile(path);
    EXPECT_EQ(after.size(), 16u);
    if (c.ok) {
      EXPECT_EQ(after, test::PatternWith(16, {{0, {0xE0}}, {c.offset, c.bytes}}));
    } else {
      EXPECT_EQ(after, test::PatternWith(16));  // not even the byte that fits
    }
  }

  FileProblem problem = FileProblem::None;
  Patch patch;
  patch.putByte(0, 1);
  EXPECT_FALSE(WritePatch(box.file("missing.zst"), patch, false, &problem).ok);
  EXPECT_EQ(problem, FileProblem::CannotOpen);
  EXPECT_FALSE(std::filesystem::exists(box.file("missing.zst")));
  EXPECT_FALSE(std::filesystem::exists(BackupPath(box.file("missing.zst"))));

  // An empty patch leaves even an empty file as it is.
  const std::string empty = box.makeFile("empty.zst", 0);
  EXPECT_TRUE(WritePatch(empty, Patch(), false, &problem).ok);
  EXPECT_EQ(problem, FileProblem::None);
  EXPECT_TRUE(box.readFile(empty).empty());
}

TEST(WritePatch, ReadOnlyFileIsACannotWriteProblem) {
  test::TempFiles box;
  const std::string path = box.makeFile("ro.zst", 8);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  Patch patch;
  patch.putByte(0, 0xEE);
  FileProblem problem = FileProblem::None;
  EXPECT_FALSE(WritePatch(path, patch, true, &problem).ok);
  EXPECT_EQ(problem, FileProblem::CannotWrite);
  EXPECT_EQ(box.readFile(path), test::PatternWith(8));
  EXPECT_FALSE(std::filesystem::exists(BackupPath(path)));  // no backup of a file left alone
}

}  // namespace
}  // namespace sx

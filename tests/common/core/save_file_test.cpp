#include "common/core/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/files.h"

namespace sx {
namespace {

TEST(ReadSaveFile, ReadsAWholeFileLongEnough) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 16);
  Bytes image;
  FileResult r = ReadSaveFile(path, 16, &image);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(image.size(), 16u);
  EXPECT_EQ(image[5], test::PatternByte(5));
}

TEST(ReadSaveFile, RefusesMissingShortAndFolder) {
  test::TempFiles box;
  Bytes image = {1, 2, 3};
  FileResult r = ReadSaveFile(box.file("gone.zst"), 1, &image);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("gone.zst"), std::string::npos);
  EXPECT_NE(r.message.find("does not exist"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(box.file("gone.zst")));  // never created

  const std::string shortFile = box.makeFile("short.zst", 10);
  r = ReadSaveFile(shortFile, 11, &image);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("too short"), std::string::npos);
  EXPECT_NE(r.message.find("short.zst"), std::string::npos);
  EXPECT_EQ(image, (Bytes{1, 2, 3}));  // untouched on failure

  r = ReadSaveFile(box.folder(), 0, &image);
  EXPECT_FALSE(r.ok);
}

TEST(WritePatch, WritesInPlaceWithoutResizing) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 32);
  Patch patch;
  patch.putByte(3, 0x11);
  patch.fill(30, 2, 0x22);
  ASSERT_TRUE(WritePatch(path, patch).ok);
  Bytes b = box.readFile(path);
  ASSERT_EQ(b.size(), 32u);
  EXPECT_EQ(b[3], 0x11);
  EXPECT_EQ(b[30], 0x22);
  EXPECT_EQ(b[31], 0x22);
  EXPECT_EQ(b[2], test::PatternByte(2));
  EXPECT_EQ(b[29], test::PatternByte(29));
}

TEST(WritePatch, LaterWritesWinInOrder) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 4);
  Patch patch;
  patch.fill(0, 4, 1);
  patch.putByte(2, 9);
  ASSERT_TRUE(WritePatch(path, patch).ok);
  EXPECT_EQ(box.readFile(path), (Bytes{1, 1, 9, 1}));
}

TEST(WritePatch, RefusesBeforeTheFirstWrite) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 8);
  const Bytes before = box.readFile(path);
  Patch patch;
  patch.putByte(0, 0xEE);
  patch.putByte(8, 0xEE);  // one past the end
  FileResult r = WritePatch(path, patch);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("too short"), std::string::npos);
  EXPECT_EQ(box.readFile(path), before);

  Patch one;
  one.putByte(0, 0xEE);
  r = WritePatch(box.file("missing.zst"), one);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(std::filesystem::exists(box.file("missing.zst")));
}

TEST(WritePatch, ReadOnlyFileIsLeftAlone) {
  test::TempFiles box;
  const std::string path = box.makeFile("ro.zst", 8);
  const Bytes before = box.readFile(path);
  chmod(path.c_str(), 0444);
  Patch patch;
  patch.putByte(0, 0xEE);
  FileResult r = WritePatch(path, patch);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("read-only"), std::string::npos);
  EXPECT_EQ(box.readFile(path), before);
}

TEST(WritePatch, BackupHoldsTheFileAsItWasBeforeTheLastSave) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 4);
  Patch first;
  first.putByte(0, 1);
  ASSERT_TRUE(WritePatch(path, first, /*backup=*/true).ok);
  Patch second;
  second.putByte(0, 2);
  ASSERT_TRUE(WritePatch(path, second, /*backup=*/true).ok);
  EXPECT_EQ(box.readFile(path)[0], 2);
  EXPECT_EQ(box.readFile(BackupPath(path))[0], 1);
  EXPECT_EQ(BackupPath("game.zst"), "game.zst.bak");
}

TEST(WritePatch, BackupThatCannotBeMadeStopsTheSave) {
  test::TempFiles box;
  const std::string path = box.makeFile("a.zst", 4);
  const Bytes before = box.readFile(path);
  // A folder where the backup copy should go: the copy cannot replace it.
  std::filesystem::create_directory(BackupPath(path));
  Patch patch;
  patch.putByte(0, 0x55);
  FileResult r = WritePatch(path, patch, /*backup=*/true);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("backup"), std::string::npos);
  EXPECT_EQ(box.readFile(path), before);
}

}  // namespace
}  // namespace sx

#include "common/core/config_file.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace sx {
namespace {

TEST(ConfigFile, PathIsFolderPrefixNameAndExtension) {
  EXPECT_EQ(ConfigFilePath("/opt/savantix", "ChronoTriggerSaveGameEditor"),
            "/opt/savantix/Savantix-ChronoTriggerSaveGameEditor.cfg");
}

TEST(ConfigFile, ReadCases) {
  test::TempFiles box;
  struct Case {
    std::string contents;
    std::optional<std::string> path;
  } cases[] = {
      {"/saves/ct.zst\r\n", "/saves/ct.zst"},
      {"/saves/a, b c.zst\r\n", "/saves/a, b c.zst"},  // commas and spaces belong to the path
      {"\r\n", ""},
      {"", ""},
      {std::string("/saves/ct.zst\0junk\r\n", 20), "/saves/ct.zst"},
      {"/saves/one\n/saves/two\n", "/saves/one"},
      {"/saves/Pok\xC3\xA9mon.gst\r\n", "/saves/Pok\xC3\xA9mon.gst"},
  };
  for (const Case& c : cases) {
    box.writeConfig("Test", c.contents);
    EXPECT_EQ(ReadConfigFile(ConfigFilePath(box.folder(), "Test")), c.path) << c.contents;
  }
  EXPECT_EQ(ReadConfigFile(box.file("Savantix-None.cfg")), std::nullopt);
}

TEST(ConfigFile, WriteIsPathAndCrLf) {
  test::TempFiles box;
  const std::string cfg = ConfigFilePath(box.folder(), "Test");
  ASSERT_TRUE(WriteConfigFile(cfg, "/saves/ct.zst"));
  EXPECT_EQ(box.config("Test"), "/saves/ct.zst\r\n");
  ASSERT_TRUE(WriteConfigFile(cfg, ""));
  EXPECT_EQ(box.config("Test"), "\r\n");
  EXPECT_FALSE(WriteConfigFile(box.file("no/such/folder/x.cfg"), "x"));
}

}  // namespace
}  // namespace sx

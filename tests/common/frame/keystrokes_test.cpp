// Typing a sequence into another program's window, on the recording back end.
#include "common/frame/keystrokes.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace sx {
namespace {

KeySequence Sample() {
  KeySequence s{"Hex Workshop - "};
  s.keys("%{f3}");
  s.keys(EscapeKeys("Lord (Max)"));
  s.wait(0.5);
  s.keys("{enter}");
  s.keys("ff");
  return s;
}

TEST(SendKeys, ActivatesThenTypesEveryStringInOrder) {
  test::Sandbox box;
  test::RecordedKeys keys;
  keys.windows = {"Hex Workshop", "Hex Workshop - game.gm1"};
  ASSERT_TRUE(SendKeySequence(nullptr, Sample()));
  EXPECT_EQ(keys.activated, std::vector<std::string>{"Hex Workshop - "});
  EXPECT_EQ(keys.typed,
            (std::vector<std::string>{"%{f3}", "Lord {(}Max{)}", "<pause 0.5>", "{enter}", "ff"}));
  EXPECT_TRUE(box.dialogs.messages.empty());
}

TEST(SendKeys, NothingIsTypedWithoutTheWindowOrWithAStringThatIsNoKeyString) {
  test::Sandbox box;
  test::RecordedKeys keys;
  keys.windows = {"Notepad"};
  EXPECT_FALSE(SendKeySequence(nullptr, Sample()));
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("Hex Workshop - "));
  EXPECT_TRUE(keys.typed.empty());

  box.dialogs.messages.clear();
  keys.activated.clear();
  keys.windows = {"Hex Workshop - game.gm1"};
  KeySequence bad = Sample();
  bad.keys("{nokey}");
  EXPECT_FALSE(SendKeySequence(nullptr, bad));
  ASSERT_EQ(box.dialogs.messages.size(), 1u);
  EXPECT_TRUE(box.dialogs.messages[0].text.contains("{nokey}"));
  EXPECT_TRUE(keys.typed.empty());
  EXPECT_TRUE(keys.activated.empty());
}

}  // namespace
}  // namespace sx

#include "common/core/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace sx {
namespace {

TEST(NumberedError, NumberColonTwoSpacesAndTheText) {
  struct Case {
    ErrorNumber number;
    std::string what;
    std::string text;
  } cases[] = {
      {ErrorNumber::CannotOpen, "File not found.", "Error 1:  File not found."},
      {ErrorNumber::TooShort, "x", "Error 2:  x"},
      {ErrorNumber::NotANumber, "Level must be a whole number from 0 to 255.",
       "Error 3:  Level must be a whole number from 0 to 255."},
      {ErrorNumber::OutOfRange, "Level must be a whole number from 0 to 255.",
       "Error 4:  Level must be a whole number from 0 to 255."},
      {ErrorNumber::CannotWrite, "", "Error 5:  "},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberedError(c.number, c.what), c.text);
}

}  // namespace
}  // namespace sx

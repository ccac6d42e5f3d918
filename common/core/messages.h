// What the editors tell the user, as data: the text, the title and the icon of a message box,
// and the numbered errors of the editors that number them.
#pragma once

#include <string>

namespace sx {

enum class Icon { None, Information, Exclamation, Critical };

struct Message {
  std::string text;   // empty: nothing is shown
  std::string title;  // empty: the program's title
  Icon icon = Icon::Exclamation;
};

// How a window tells that a save or a load could not be done.
enum class Refusals : unsigned char {
  Named,     // a message naming the field (and what it takes) or the file, titled with the game
  Fixed,     // every refused save opens with one fixed line, then says what failed (a load
             // names the file as Named does)
  Numbered,  // "Error <n>:  <what>", titled "Error", with the critical icon
};

// The numbers of the numbered errors.
enum class ErrorNumber : int {
  CannotOpen = 1,
  TooShort = 2,
  NotANumber = 3,
  OutOfRange = 4,
  CannotWrite = 5,
};

// "Error 4:  Level must be a whole number from 0 to 255."
std::string NumberedError(ErrorNumber number, const std::string& what);

// "Error Saving =(", then on the next line what failed.
std::string FixedRefusal(const std::string& fixed, const std::string& what);

}  // namespace sx

// What a person sees of a window, checked: every control in view and apart from the others, no
// caption, label or shown value cut off, tab strips that fit without scrolling, boxes about as
// wide as the widest value their field can hold, and the window within a small screen. Pages
// (tab pages and paged stacks) are looked at one by one.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace sx::test {

// The largest window a person's screen is taken to hold.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 800;

// A text box whose field can hold at most `widest` (the longest text of its values).
struct BoxWidth {
  const QWidget* box;
  QString widest;
};

// The problems of what is in view now, each naming the window's page and the control.
std::vector<std::string> LayoutProblems(QWidget* window, const std::vector<BoxWidth>& boxes,
                                        const QString& where);

// Shows the window and turns it to each of its pages in turn (every tab of every tab strip,
// every page of every stack that is not a tab strip's), calling `look` with a name for the page
// in view ("Picture1_0 General"); the window is left on its first pages.
void ForEachPage(QWidget* window, const std::function<void(const QString& page)>& look);

// Saves a picture of the window as it is now, as "<folder>/<name>.png".
void SavePicture(QWidget* window, const QString& folder, const QString& name);

}  // namespace sx::test

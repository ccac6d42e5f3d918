// The X11 back end of the keystroke layer, through libxdo.
#include "common/frame/keystrokes.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <xdo.h>
}

namespace sx {

namespace {

// The X keysym names of the key names of key strings.
std::string KeysymOf(const std::string& name) {
  if (name.size() >= 2 && name[0] == 'f' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    return std::string("F").append(name, 1);
  }
  static const std::pair<const char*, const char*> kNames[] = {
      {"tab", "Tab"},        {"enter", "Return"},        {"down", "Down"},  {"up", "Up"},
      {"left", "Left"},      {"right", "Right"},         {"home", "Home"},  {"end", "End"},
      {"pgup", "Prior"},     {"pgdn", "Next"},           {"esc", "Escape"}, {"bs", "BackSpace"},
      {"bksp", "BackSpace"}, {"backspace", "BackSpace"}, {"del", "Delete"}, {"delete", "Delete"},
      {"ins", "Insert"},     {"insert", "Insert"},
  };
  for (const auto& [key, sym] : kNames) {
    if (name == key) return sym;
  }
  return name;
}

// An X request that fails (a window that went away, one not yet shown) makes the call report
// failure; it never ends the program, as Xlib's own handler would.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

class XdoBackend : public KeyBackend {
 public:
  XdoBackend() : xdo_(xdo_new(nullptr)) {
    if (xdo_) {
      XSetErrorHandler(IgnoreXError);
      xdo_->quiet = 1;  // its notes go nowhere: failures are told by the caller
    }
  }
  ~XdoBackend() override {
    if (xdo_) xdo_free(xdo_);
  }
  bool ready() const { return xdo_ != nullptr; }

  bool activate(const std::string& title) override {
    Window found = 0;
    if (!find(title, true, &found) && !find(title, false, &found)) return false;
    if (xdo_activate_window(xdo_, found) != 0) {
      // Without a window manager, focus and raise it directly.
      xdo_raise_window(xdo_, found);
      if (xdo_focus_window(xdo_, found) != 0) return false;
      XSync(xdo_->xdpy, False);
      Window focused = 0;
      if (xdo_get_focused_window(xdo_, &focused) != 0 || focused != found) return false;
    }
    usleep(150000);  // let the window take the focus before the first key
    return true;
  }

  bool type(const std::string&, const std::vector<KeyStroke>& presses) override {
    for (const KeyStroke& p : presses) {
      std::string chord;
      if (p.ctrl) chord += "ctrl+";
      if (p.alt) chord += "alt+";
      if (p.shift) chord += "shift+";
      for (int i = 0; i < p.count; ++i) {
        if (p.named || !chord.empty()) {
          const std::string sym = p.named ? KeysymOf(p.key) : p.key;
          if (xdo_send_keysequence_window(xdo_, CURRENTWINDOW, (chord + sym).c_str(), kDelay) !=
              0) {
            return false;
          }
        } else if (xdo_enter_text_window(xdo_, CURRENTWINDOW, p.key.c_str(), kDelay) != 0) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  static constexpr useconds_t kDelay = 12000;

  static std::string Pattern(const std::string& title, bool exact) {
    std::string pattern = "^";
    for (char c : title) {
      if (std::strchr("\\^$.|?*+()[]{}", c)) pattern += '\\';
      pattern += c;
    }
    if (exact) pattern += '$';
    return pattern;
  }

  bool find(const std::string& title, bool exact, Window* found) {
    const std::string pattern = Pattern(title, exact);
    xdo_search_t search;
    std::memset(&search, 0, sizeof(search));
    search.winname = pattern.c_str();
    search.searchmask = SEARCH_NAME;
    search.require = xdo_search::SEARCH_ALL;
    search.max_depth = -1;
    search.only_visible = 1;
    Window* windows = nullptr;
    unsigned int count = 0;
    if (xdo_search_windows(xdo_, &search, &windows, &count) != 0) return false;
    bool ok = false;
    for (unsigned int i = 0; i < count && !ok; ++i) {
      // Never one of this program's own windows.
      if (xdo_get_pid_window(xdo_, windows[i]) == getpid()) continue;
      *found = windows[i];
      ok = true;
    }
    free(windows);
    return ok;
  }

  xdo_t* xdo_;
};

}  // namespace

KeyBackend* SystemKeyBackend() {
  static XdoBackend* backend = [] {
    auto* b = new XdoBackend;
    if (!b->ready()) {
      delete b;
      return static_cast<XdoBackend*>(nullptr);
    }
    return b;
  }();
  return backend;
}

}  // namespace sx

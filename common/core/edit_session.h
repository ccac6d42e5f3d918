// One editor's work on one save file, without any window: its tables (the fields with their
// untouched rule, the actions, the writes of every save), what the last load read, and the file.
// A window hands it its controls' texts and which actions are armed; it answers with what to
// show, or with the one refusal that names the field or the file. A save opens the file once,
// reads what it checks, and writes only the runs of bytes that differ from what the file holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/actions.h"
#include "common/core/fields.h"
#include "common/core/messages.h"
#include "common/core/save_file.h"
#include "common/core/writes.h"

namespace sx {

// What a load, a save or an action came to. When it failed, `message` says why, naming the field
// (and the numbers it takes) or the file, and `field` is the field at fault (-1: the file).
struct Outcome {
  bool ok = true;
  std::string message;
  ErrorNumber number = ErrorNumber::CannotWrite;
  int field = -1;
};

// A control's text, or nothing for a field whose control is not built yet: it stands for what
// the last load showed.
using ShownTexts = std::vector<std::optional<std::string>>;

// How long a file must be for every write these tables can make on it, and for everything those
// writes read: the fields and their copies, every action (armed or at once) and the writes of
// every save.
uint64_t LengthNeeded(const FieldTable& fields, const Actions& actions, const Writes& everySave);

class EditSession {
 public:
  // The tables. Setting fields at the same places as before keeps what the last load read.
  void setFields(FieldTable table);
  const FieldTable& fields() const { return fields_; }
  void setActions(Actions actions) { actions_ = std::move(actions); }
  const Actions& actions() const { return actions_; }
  const Action* action(const std::string& control) const;
  void setEverySave(Writes writes) { everySave_ = std::move(writes); }
  const Writes& everySave() const { return everySave_; }
  void setReading(NumberReading reading) { reading_ = reading; }
  NumberReading reading() const { return reading_; }

  // How long the file must be: as far as any write of these tables reaches (LengthNeeded), or
  // as far as the other windows working on the same file need, whichever is further. A load
  // refuses a shorter file, and a save or an action on a file that has shrunk since names the
  // same length, so no loaded file is one a write must refuse.
  uint64_t lengthNeeded() const;
  // The file must reach at least this far for another window that works on it together with
  // this one (a character window and its editor's main window).
  void needAtLeast(uint64_t length) { atLeast_ = std::max(atLeast_, length); }

  // Reads the file. On success the session is on it; on failure nothing changes.
  Outcome load(const std::string& path);
  bool loaded() const { return loaded_; }
  // The file the last load read.
  const std::string& path() const { return path_; }
  // What the last load read and showed, a row per field.
  const std::vector<Loaded>& shown() const { return loadedFields_; }

  // The bytes a save of the file as `image` holds writes, in the order written: the armed
  // actions meant to go first, the fields, the armed actions meant to go after them, and the
  // writes of every save. Refused, with an empty patch, when a text cannot be written.
  Outcome plan(const Bytes& image, const ShownTexts& texts, const std::vector<std::string>& armed,
               Patch* patch) const;
  // Saves into `path` (the file this session loaded, or its owner's): converts and checks
  // everything first, then writes only what differs, in one open. `backup` copies the file first.
  // After a save the file holds what the controls show.
  Outcome save(const std::string& path, const ShownTexts& texts,
               const std::vector<std::string>& armed, bool backup);
  // Carries out the writes of the button `control` at once. `reshow` receives the fields whose
  // bytes it wrote, read again from the file.
  Outcome runAction(const std::string& path, const std::string& control, bool backup,
                    std::vector<size_t>* reshow);
  // Whether a text differs from what the file now holds for its field.
  bool differs(const std::string& path, const ShownTexts& texts) const;

  // How many write calls the last save or action made (0 when nothing differed).
  size_t lastWriteCalls() const { return lastWrites_; }

 private:
  // Opens the file once, reads it as far as lengthNeeded(), plans, writes what differs; `after`
  // is the file as it now stands.
  Outcome update(const std::string& path, bool backup,
                 const std::function<Outcome(const Bytes&, Patch*)>& planner, Bytes* after,
                 Patch* written);

  FieldTable fields_;
  Actions actions_;
  Writes everySave_;
  NumberReading reading_ = NumberReading::Whole;
  uint64_t atLeast_ = 0;
  std::string path_;
  bool loaded_ = false;
  std::vector<Loaded> loadedFields_;
  size_t lastWrites_ = 0;
};

}  // namespace sx

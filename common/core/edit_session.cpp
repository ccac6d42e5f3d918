#include "common/core/edit_session.h"

#include <algorithm>
#include <functional>

namespace sx {

namespace {

ErrorNumber NumberOf(FileProblem problem) {
  switch (problem) {
    case FileProblem::TooShort: return ErrorNumber::TooShort;
    case FileProblem::CannotWrite: return ErrorNumber::CannotWrite;
    case FileProblem::CannotOpen:
    case FileProblem::None:
    default: return ErrorNumber::CannotOpen;
  }
}

Outcome FileFailure(const FileResult& result, FileProblem problem) {
  return {false, result.message, NumberOf(problem), -1};
}

bool Armed(const std::vector<std::string>& armed, const std::string& control) {
  return std::find(armed.begin(), armed.end(), control) != armed.end();
}

}  // namespace

uint64_t LengthNeeded(const FieldTable& fields, const Actions& actions, const Writes& everySave) {
  uint64_t end = std::max({WriteEnd(fields), WritesReadEnd(everySave), WritesEnd(everySave)});
  for (const Action& a : actions) {
    end = std::max({end, WritesReadEnd(a.writes), WritesEnd(a.writes)});
  }
  return end;
}

void EditSession::setFields(FieldTable table) {
  // What the last load read still stands for the same fields at the same places.
  bool same = table.size() == fields_.size();
  for (size_t i = 0; same && i < table.size(); ++i) {
    same = table[i].control == fields_[i].control && table[i].offset == fields_[i].offset &&
           table[i].width == fields_[i].width;
  }
  fields_ = std::move(table);
  if (!same) loadedFields_.clear();
}

const Action* EditSession::action(const std::string& control) const {
  for (const Action& a : actions_) {
    if (a.control == control) return &a;
  }
  return nullptr;
}

uint64_t EditSession::lengthNeeded() const {
  return std::max(LengthNeeded(fields_, actions_, everySave_), atLeast_);
}

Outcome EditSession::load(const std::string& path) {
  Bytes image;
  FileProblem problem = FileProblem::None;
  const FileResult read = ReadSaveFile(path, lengthNeeded(), &image, &problem);
  if (!read.ok) return FileFailure(read, problem);
  path_ = path;
  loaded_ = true;
  loadedFields_ = LoadFields(image, fields_);
  return {};
}

Outcome EditSession::plan(const Bytes& image, const ShownTexts& texts,
                          const std::vector<std::string>& armed, Patch* patch) const {
  Patch planned;
  for (const Action& a : actions_) {
    if (!a.afterFields && Armed(armed, a.control)) ApplyWrites(a.writes, image, &planned);
  }
  std::vector<std::string> plain(fields_.size());
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (i < texts.size() && texts[i]) {
      plain[i] = *texts[i];
    } else if (i < loadedFields_.size()) {
      plain[i] = loadedFields_[i].text;  // a control not built yet shows what was read
    }
  }
  const FieldPlan fieldPlan = PlanFieldWrites(fields_, plain, reading_, &planned, &loadedFields_);
  if (!fieldPlan.ok) {
    *patch = Patch();
    return {false, fieldPlan.message,
            fieldPlan.problem == Problem::OutOfRange ? ErrorNumber::OutOfRange
                                                     : ErrorNumber::NotANumber,
            fieldPlan.failedIndex};
  }
  for (const Action& a : actions_) {
    if (a.afterFields && Armed(armed, a.control)) ApplyWrites(a.writes, image, &planned);
  }
  ApplyWrites(everySave_, image, &planned);
  *patch = std::move(planned);
  return {};
}

Outcome EditSession::update(const std::string& path, bool backup,
                            const std::function<Outcome(const Bytes&, Patch*)>& planner,
                            Bytes* after, Patch* written) {
  Outcome refused;
  FileProblem problem = FileProblem::None;
  // The file is read as far as any write reaches, so a file that has shrunk since the load is
  // refused naming the same length the load asks for.
  const FileResult result = UpdateSaveFile(
      path, lengthNeeded(),
      [&](const Bytes& read, Patch* patch) {
        refused = planner(read, patch);
        if (!refused.ok) return false;
        *written = *patch;
        *after = read;
        return true;
      },
      backup, &problem, &lastWrites_);
  if (!refused.ok) return refused;
  if (!result.ok) return FileFailure(result, problem);
  // What the file now holds (what was read reaches every write).
  written->applyTo(after);
  return {};
}

Outcome EditSession::save(const std::string& path, const ShownTexts& texts,
                          const std::vector<std::string>& armed, bool backup) {
  Bytes after;
  Patch written;
  const Outcome saved = update(
      path, backup,
      [&](const Bytes& read, Patch* patch) { return plan(read, texts, armed, patch); }, &after,
      &written);
  // The file now holds what the controls show.
  if (saved.ok) loadedFields_ = LoadFields(after, fields_);
  return saved;
}

Outcome EditSession::runAction(const std::string& path, const std::string& control, bool backup,
                               std::vector<size_t>* reshow) {
  reshow->clear();
  const Action* a = action(control);
  if (!a) return {false, {}, ErrorNumber::CannotWrite, -1};
  Bytes after;
  Patch written;
  const Outcome done = update(
      path, backup,
      [a](const Bytes& read, Patch* patch) {
        ApplyWrites(a->writes, read, patch);
        return Outcome{};
      },
      &after, &written);
  if (!done.ok || loadedFields_.size() != fields_.size()) return done;
  // Fields whose bytes the action wrote show what the file now holds.
  for (size_t i = 0; i < fields_.size(); ++i) {
    for (const auto& [offset, bytes] : written.writes()) {
      if (offset < fields_[i].end() && fields_[i].offset < offset + bytes.size()) {
        loadedFields_[i] = LoadField(after, fields_[i]);
        reshow->push_back(i);
        break;
      }
    }
  }
  return {};
}

bool EditSession::differs(const std::string& path, const ShownTexts& texts) const {
  Bytes image;
  if (!ReadSaveFile(path, ReadEnd(fields_), &image).ok) return false;
  for (size_t i = 0; i < fields_.size() && i < texts.size(); ++i) {
    if (texts[i] && *texts[i] != ShowField(image, fields_[i])) return true;
  }
  return false;
}

}  // namespace sx

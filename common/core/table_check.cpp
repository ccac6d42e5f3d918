#include "common/core/table_check.h"

#include <algorithm>
#include <map>
#include <set>

namespace sx {

std::vector<std::string> CheckTable(const FieldTable& table, uint64_t fileSize,
                                    const std::vector<CheckedWrites>& actions) {
  std::vector<std::string> problems;
  std::map<uint64_t, std::string> owner;  // byte -> field label
  std::set<std::string> controls;
  auto claim = [&](uint64_t start, int bytes, const Field& f) {
    for (uint64_t b = start; b < start + bytes; ++b) {
      auto [it, fresh] = owner.emplace(b, f.label);
      if (!fresh) {
        problems.push_back(f.label + " and " + it->second + " share byte " + std::to_string(b));
        return;
      }
    }
  };
  for (const Field& f : table) {
    const bool text = f.width.kind == Width::Kind::Text;
    if (f.width.bytes < 1 || (!text && f.width.bytes > 4))
      problems.push_back(f.label + ": odd width");
    if (f.end() > fileSize) problems.push_back(f.label + " lies past the end of the file");
    for (uint32_t c : f.copies) {
      if (uint64_t{c} + f.width.bytes > fileSize) {
        problems.push_back(f.label + ": a copy lies past the end of the file");
      }
    }
    if (f.maximum && (*f.maximum < f.lowest() || *f.maximum > f.highest())) {
      problems.push_back(f.label + ": maximum does not fit its width");
    }
    if (text && !f.codec) problems.push_back(f.label + ": a name without its codec");
    if ((f.shown == Shown::Check || f.shown == Shown::Caption) && !f.flag) {
      problems.push_back(f.label + ": a two-state control without its flag");
    }
    if (f.shown == Shown::Stepper && f.stepTop < 1) problems.push_back(f.label + ": no top step");
    if (!controls.insert(f.control).second) problems.push_back(f.control + " shows two fields");
    claim(f.offset, f.width.bytes, f);
    for (uint32_t c : f.copies) claim(c, f.width.bytes, f);
  }
  for (const CheckedWrites& a : actions) {
    for (const Write& w : a.writes) {
      if (w.end() > fileSize || w.readEnd() > fileSize) {
        problems.push_back(a.name + " writes or reads past the end of the file");
      }
      if (a.overFields) continue;
      for (uint32_t at : w.places()) {
        auto it = owner.find(at);
        if (it != owner.end()) {
          problems.push_back(a.name + " writes over " + it->second + " at byte " +
                             std::to_string(at));
          break;
        }
      }
    }
  }
  return problems;
}

}  // namespace sx

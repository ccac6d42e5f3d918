#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_access.h"

#include "common/core/records.h"

namespace sx::final_fantasy_1 {

namespace {

constexpr uint8_t kNoTile = 0xFF;

// The name box takes any character, four of them typed.
constexpr Input kNameInput{.digitsOnly = false, .clamp = Clamp::Never, .typingLimit = 4};

Field Number(const char* label, uint32_t offset, Width width = kByte) {
  return {.label = label, .offset = offset, .width = width, .input = kFreeInput};
}

std::vector<RecordField> RecordFields() {
  Field level = Number("Level", 0x26);
  level.shownOffset = 1;
  return {
      // A name left as shown keeps its tiles, those without a letter included.
      {.field = {.label = "Name",
                 .offset = 0x02,
                 .width = TextWidth(4),
                 .input = kNameInput,
                 .codec = &NameCodec(),
                 .keepUntouched = true},
       .array = "Text1"},
      {.field = Number("HP", 0x0A, kWordSigned), .array = "Text2"},
      {.field = Number("Max HP", 0x0C, kWordSigned), .array = "Text3"},
      {.field = Number("EXP", 0x07, kWordSigned), .array = "Text4"},
      {.field = level, .array = "Text5"},
      {.field = Number("Next Level", 0x16), .array = "Text6"},
      {.field = Number("Strength", 0x10), .array = "Text7"},
      {.field = Number("Speed", 0x11), .array = "Text8"},
      {.field = Number("Intelligence", 0x12), .array = "Text9"},
      {.field = Number("Stamina", 0x13), .array = "Text10"},
      {.field = Number("Luck", 0x14), .array = "Text11"},
      {.field = Number("Damage", 0x20), .array = "Text12"},
      {.field = Number("Hit %", 0x21), .array = "Text13"},
      {.field = Number("Absorb", 0x22), .array = "Text14"},
      {.field = Number("Evade %", 0x23), .array = "Text15"},
      // A class left as shown keeps its code.
      {.field = {.label = "Class",
                 .offset = 0x00,
                 .width = kByte,
                 .input = kFreeInput,
                 .shown = Shown::List,
                 .names = &ClassNames(),
                 .keepUntouched = true},
       .array = "Combo1"},
  };
}

FieldTable MakeFields() {
  RecordSet records{.slots = SlotsInOrder(CountedNames("Character", kCharacters), 0),
                    .base = kFirstRecord,
                    .stride = kRecordSize,
                    .fields = RecordFields()};
  return ExpandRecords(records);
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const TextCodec& NameCodec() {
  static const TextCodec codec = [] {
    TextCodec c;
    for (int d = 0; d < 10; ++d) c.codes.emplace_back(0x80 + d, std::string(1, char('0' + d)));
    for (int l = 0; l < 26; ++l) {
      c.codes.emplace_back(0x8A + l, std::string(1, char('A' + l)));
      c.codes.emplace_back(0xA4 + l, std::string(1, char('a' + l)));
    }
    c.codes.insert(c.codes.end(), {{0xBE, "'"},
                                   {0xBF, ","},
                                   {0xC0, "."},
                                   {0xC2, "-"},
                                   {0xC3, "**"},
                                   {0xC4, "!"},
                                   {0xC5, "?"}});
    c.unknown.assign(1, ' ');
    c.pad = kNoTile;
    return c;
  }();
  return codec;
}

const NameTable& ClassNames() {
  static const NameTable names{
      .entries = NumberedNames({"Fighter", "Thief", "Monk", "Red Sorceror", "White Sorceror",
                                "Black Sorceror", "Knight", "Ninja", "Super Monk", "Red Mage",
                                "White Mage", "Back Mage"}),
      .unknown = NameTable::Unknown::Number,
      .noMatch = NameTable::NoMatch::Number};
  return names;
}

const NameTable& SpellNames() {
  static const NameTable names{.entries = NumberedNames({"None", "Cure", "Dia", "Protect", "Blink",
                                                         "Fire", "Sleeper", "Shape", "Thunder"})};
  return names;
}

uint8_t EncodeFFINameChar(const std::string& text) {
  for (const auto& [tile, shown] : NameCodec().codes) {
    if (shown == text) return tile;
  }
  return kNoTile;
}

std::string DecodeFFINameChar(uint8_t tile) {
  return NameCodec().decode({tile});
}

std::string FFIClassName(int code) {
  if (code < 0) return std::to_string(code);
  return ClassNames().show(static_cast<uint32_t>(code));
}

std::string FFIClassCode(const std::string& text) {
  if (std::optional<uint32_t> code = ClassNames().codeOf(text)) return std::to_string(*code);
  return text;
}

void FillFFIClassList(std::vector<std::string>* list) {
  const std::vector<std::string> names = ClassNames().list();
  list->insert(list->end(), names.begin(), names.end());
}

void FillFFISpellListLevel1(std::vector<std::string>* list) {
  const std::vector<std::string> names = SpellNames().list();
  list->insert(list->end(), names.begin(), names.end());
}

}  // namespace sx::final_fantasy_1

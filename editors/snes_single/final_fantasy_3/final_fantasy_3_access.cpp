#include "editors/snes_single/final_fantasy_3/final_fantasy_3_access.h"

#include <iterator>

#include "common/core/records.h"

namespace sx::final_fantasy_3 {

namespace {

constexpr uint8_t kNoCode = 255;
constexpr uint32_t kBanon = 17;

TextCodec MakeNameCodec() {
  TextCodec codec;
  for (int i = 0; i < 26; ++i) {
    codec.codes.emplace_back(static_cast<uint8_t>(128 + i), std::string(1, char('A' + i)));
    codec.codes.emplace_back(static_cast<uint8_t>(154 + i), std::string(1, char('a' + i)));
  }
  for (int i = 0; i < 10; ++i) {
    codec.codes.emplace_back(static_cast<uint8_t>(180 + i), std::string(1, char('0' + i)));
  }
  const std::string marks = "!?/:\"'-.";
  for (size_t i = 0; i < marks.size(); ++i) {
    codec.codes.emplace_back(static_cast<uint8_t>(190 + i), std::string(1, marks[i]));
  }
  codec.codes.emplace_back(kNoCode, " ");
  codec.unknown = kPlaceholder;
  codec.pad = kNoCode;
  return codec;  // a name always shows all six letters
}

NameTable MakeCommandNames() {
  NameTable t;
  t.entries = NumberedNames({"Fight",   "Item",    "Magic",   "Morph", "Revert",  "Steal",
                             "Capture", "SwdTech", "Throw",   "Tools", "Blitz",   "Runic",
                             "Lore",    "Sketch",  "Control", "Slot",  "Rage",    "Leap",
                             "Mimic",   "Dance",   "Row",     "Def.",  "Jump",    "X-Magic",
                             "GP Rain", "Summon",  "Health",  "Shock", "Possess", "Magitek"});
  t.unknownText = "NONE!";
  t.noMatch = NameTable::NoMatch::Code;
  t.noMatchCode = kNoCode;
  return t;
}

NameTable MakeSpriteNames() {
  NameTable t;
  t.entries = {{0, "Terra"}, {1, "Locke"}, {2, "Cyan"},   {3, "Shadow"}, {4, "Edgar"},
               {5, "Sabin"}, {6, "Celes"}, {7, "Strago"}, {8, "Relm"},   {9, "Setzer"},
               {10, "Mog"},  {11, "Gau"},  {12, "Gogo"},  {13, "Umaro"}, {14, "Dark Soldier"},
               {15, "Imp"},  {16, "Leo"},  {17, "Banon"}, {21, "Kefka"}};
  t.unknownText = "???";
  // A sprite the table does not know keeps its byte.
  t.noMatch = NameTable::NoMatch::Keep;
  // The list offers every sprite but Banon, who can still be typed.
  for (const auto& [code, name] : t.entries) {
    if (code != kBanon) t.listed.push_back(name);
  }
  return t;
}

void AppendList(const NameTable& table, std::vector<std::string>* list) {
  const std::vector<std::string> names = table.list();
  list->insert(list->end(), names.begin(), names.end());
}

// The same fields for every record, in the order a load reads them.
std::vector<RecordField> CharacterFields() {
  const Input free = kFreeInput;
  Input name = kFreeInput;
  name.typingLimit = kNameLength;
  auto number = [&](const char* array, const char* label, uint32_t offset, Width width) {
    return RecordField{.field = {.label = label, .offset = offset, .width = width, .input = free},
                       .array = array};
  };
  // A slot whose code has no command shows "NONE!" and keeps its code while it does.
  auto command = [&](const char* array, const char* label, uint32_t offset) {
    return RecordField{.field = {.label = label,
                                 .offset = offset,
                                 .input = free,
                                 .shown = Shown::List,
                                 .names = &CommandNames(),
                                 .keepUntouched = true},
                       .array = array};
  };
  return {
      // A name left as shown keeps its letters without a tile of their own.
      {.field = {.label = "Name",
                 .offset = 0x02,
                 .width = TextWidth(kNameLength),
                 .input = name,
                 .codec = &NameCodec(),
                 .keepUntouched = true},
       .array = "Text1"},
      number("Text2", "Level", 0x08, kByte),
      number("Text3", "EXP", 0x11, kWordSigned),
      number("Text4", "HP", 0x09, kWordSigned),
      number("Text5", "Max HP", 0x0B, kWordSigned),
      number("Text6", "MP", 0x0D, kWordSigned),
      number("Text7", "Max MP", 0x0F, kWordSigned),
      number("Text8", "Vigor", 0x1A, kByte),
      number("Text9", "Speed", 0x1B, kByte),
      number("Text10", "Stamina", 0x1C, kByte),
      number("Text11", "Magic Power", 0x1D, kByte),
      // "No" stands for every byte but 255, and keeps that byte while the box shows it.
      {.field = {.label = "Float",
                 .offset = 0x15,
                 .input = free,
                 .shown = Shown::Caption,
                 .flag = &FloatFlag(),
                 .keepUntouched = true},
       .array = "Text12"},
      {.field = {.label = "Sprite",
                 .offset = 0x01,
                 .input = free,
                 .shown = Shown::List,
                 .names = &SpriteNames()},
       .array = "Combo1"},
      command("Combo2", "Skill #1", 0x16),
      command("Combo3", "Skill #2", 0x17),
      command("Combo4", "Skill #3", 0x18),
      command("Combo5", "Skill #4", 0x19),
  };
}

FieldTable MakeFields() {
  FieldTable table = ExpandRecords({.slots = SlotsInOrder(CountedNames("Character", kCharacters),
                                                          /*firstPage=*/0),
                                    .base = kFirstRecord,
                                    .stride = kRecordSize,
                                    .fields = CharacterFields()});
  auto general = [](const char* control, const char* label, uint32_t offset, Width width) {
    return Field{
        .control = control, .label = label, .offset = offset, .width = width, .input = kFreeInput};
  };
  // The money is one four-byte value, read as it is written.
  table.push_back(general("Text13", "Money", kMoney, kLongSigned));
  table.push_back(general("Text14", "Time (first box)", kTime, kByte));
  table.push_back(general("Text15", "Time (second box)", kTime + 1, kByte));
  table.push_back(general("Text16", "Time (third box)", kTime + 2, kByte));
  return table;
}

}  // namespace

const TextCodec& NameCodec() {
  static const TextCodec codec = MakeNameCodec();
  return codec;
}

const NameTable& CommandNames() {
  static const NameTable names = MakeCommandNames();
  return names;
}

const NameTable& SpriteNames() {
  static const NameTable names = MakeSpriteNames();
  return names;
}

std::string DecodeNameChar(int code) {
  if (code < 0 || code > 255) return kPlaceholder;
  return NameCodec().decode({static_cast<uint8_t>(code)});
}

uint8_t EncodeNameChar(const std::string& character) {
  for (const auto& [code, text] : NameCodec().codes) {
    if (text == character) return code;
  }
  return NameCodec().pad;
}

std::string CommandName(int code) {
  return CommandNames().show(static_cast<uint32_t>(code));  // below 0: no command
}

uint8_t CommandCode(const std::string& name) {
  return static_cast<uint8_t>(CommandNames().codeOf(name).value_or(kNoCode));
}

std::string SpriteName(int code) {
  return SpriteNames().show(static_cast<uint32_t>(code));  // below 0: no sprite
}

uint8_t SpriteCode(const std::string& name) {
  return static_cast<uint8_t>(SpriteNames().codeOf(name).value_or(kNoCode));
}

void FillCommandList(std::vector<std::string>* list) {
  AppendList(CommandNames(), list);
}

void FillSpriteList(std::vector<std::string>* list) {
  AppendList(SpriteNames(), list);
}

const Flag& FloatFlag() {
  static const Flag flag{
      .set = 255, .clear = 0, .anyNonZeroIsSet = false, .setText = "Yes", .clearText = "No"};
  return flag;
}

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const Actions& EditFills() {
  auto item = [](const char* control, const char* caption, Writes writes) {
    return Action{.control = control,
                  .caption = caption,
                  .trigger = Trigger::CheckItem,
                  .writes = std::move(writes),
                  .afterFields = true};
  };
  static const Actions actions = {
      item("MenuEditAllBlitzs", "All &Blitzs", {Fill(zsnes::Ram7E(0x1D28), 1, 0xFF)}),
      item("MenuEditAllDances", "All &Dances", {Fill(zsnes::Ram7E(0x1D4D), 1, 0xFF)}),
      item("MenuEditAllEspers", "All &Espers", {Fill(zsnes::Ram7E(0x1A69), 4, 0xFF)}),
      item("MenuEditAllLores", "All &Lores", {Fill(zsnes::Ram7E(0x1D29), 2, 0xFF)}),
      item("MenuEditAllMagic", "All &Magic(1-14)", {Fill(zsnes::Ram7E(0x1A6E), 647, 0xFF)}),
      item("MenuEditAllRage", "All &Rages", {Fill(zsnes::Ram7E(0x1D2B), 34, 0xFF)}),
      item("MenuEditAllSwordTechs", "All &Sword Techs", {Fill(zsnes::Ram7E(0x1CF7), 1, 0xFF)}),
      // Every item in rising order, one a slot, then 99 of each.
      item("MenuEditAllItems", "All &Items",
           {Rising(zsnes::Ram7E(0x1869), 0, 255), Fill(zsnes::Ram7E(0x1969), 256, 99)}),
  };
  return actions;
}

}  // namespace sx::final_fantasy_3

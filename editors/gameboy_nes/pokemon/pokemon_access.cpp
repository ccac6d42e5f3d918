#include "editors/gameboy_nes/pokemon/pokemon_access.h"

namespace sx::pokemon {

namespace {

FieldTable MakeFields() {
  // The play time's second copy is written with each value, never read.
  auto time = [](const char* control, const char* label, uint32_t offset) {
    return Field{.control = control,
                 .label = label,
                 .offset = offset,
                 .width = kByte,
                 .copies = {offset + kTimeCopyDistance}};
  };
  return {
      // A species code without a name keeps its code while the box shows the fallback text.
      {.control = "Combo1",
       .label = "Species",
       .offset = kSpeciesOffset,
       .width = kByte,
       .input = kFreeInput,
       .shown = Shown::List,
       .names = &SpeciesNames(),
       .keepUntouched = true},
      {.control = "Text1", .label = "Level", .offset = 0x3112, .width = kByte, .maximum = 99},
      // Four decimal digits, thousands and hundreds in the first byte; an empty box is 0 coins.
      // Bytes that are no decimal digits show as hexadecimal digits and keep their bytes while
      // the box shows them.
      {.control = "Text3",
       .label = "Coins",
       .offset = 0x36C3,
       .width = kBcdWordHighFirst,
       .maximum = 9999,
       .emptyWrites = 0,
       .keepUntouched = true},
      time("Text4", "Time (hours)", 0x3B60),
      time("Text5", "Time (minutes)", 0x3B62),
      time("Text6", "Time (seconds)", 0x3B63),
  };
}

}  // namespace

const FieldTable& Fields() {
  static const FieldTable table = MakeFields();
  return table;
}

const std::vector<Species>& SpeciesTable() {
  static const std::vector<Species> table = {
      {0, "NOT in battle!"}, {1, "Rhydon"},        {2, "Kangaskhan"},    {3, "Nidoran(m)"},
      {4, "Clefairy"},       {5, "Spearow"},       {6, "Voltorb"},       {7, "NidoKing"},
      {8, "Slowbro"},        {9, "Ivysaur"},       {10, "Exeggutor"},    {11, "Lickitung"},
      {12, "Exeggcute"},     {13, "Grimer"},       {14, "Gengar"},       {15, "Nidoran(f)"},
      {16, "Nidoqueen"},     {17, "Cubone"},       {18, "Rhyhorn"},      {19, "Lapras"},
      {20, "Arcanine"},      {21, "Mew"},          {22, "Gyrados"},      {23, "Shellder"},
      {24, "Tentacool"},     {25, "Gastly"},       {26, "Scyther"},      {27, "Staryu"},
      {28, "Blastoise"},     {29, "Pinsir"},       {30, "Tangela"},      {33, "Growlithe"},
      {34, "Onix"},          {35, "Fearow"},       {36, "Pidgey"},       {37, "Slowpoke"},
      {38, "Kadabra"},       {39, "Graveler"},     {40, "Chansey"},      {41, "Machoke"},
      {42, "Mr. Mime"},      {43, "Hitmonlee"},    {44, "Hitmonchan"},   {45, "Arbok"},
      {46, "Parsect"},       {47, "Psyduck"},      {48, "Drowzee"},      {49, "Golem"},
      {51, "Magmar"},        {53, "Electabuzz"},   {54, "Magneton"},     {55, "Koffing"},
      {57, "Mankey"},        {58, "Seel"},         {59, "Diglett"},      {60, "Tauros"},
      {64, "Farfetch'd"},    {65, "Venonat"},      {66, "Dragonite"},    {70, "Doduo"},
      {71, "Poliwag"},       {72, "Jynx"},         {73, "Moltres"},      {74, "Articuno"},
      {75, "Zapdos"},        {76, "Ditto"},        {77, "Meowth"},       {78, "Krabby"},
      {82, "Vulpix"},        {83, "Ninetales"},    {84, "Pikachu"},      {85, "Raichu"},
      {88, "Dratini"},       {89, "Dragonair"},    {90, "Kabuto"},       {91, "Kabutops"},
      {92, "Horsea"},        {93, "Seadra"},       {96, "Sandshrew"},    {97, "Sandslash"},
      {98, "Omanyte"},       {99, "Omastar"},      {100, "Jigglypuff"},  {101, "Wigglytuff"},
      {102, "Eevee"},        {103, "Flareon"},     {104, "Jolteon"},     {105, "Vaporeon"},
      {106, "Machop"},       {107, "Zubat"},       {108, "Ekans"},       {109, "Paras"},
      {110, "Poliwhirl"},    {111, "Poliwrath"},   {112, "Weedle"},      {113, "Kakuna"},
      {114, "Beedrill"},     {116, "Dodrio"},      {117, "Primeape"},    {118, "Dugtrio"},
      {119, "Venomoth"},     {120, "Dewgong"},     {123, "Caterpie"},    {124, "Metapod"},
      {125, "Butterfree"},   {126, "Machamp"},     {128, "Golduck"},     {129, "Hypno"},
      {130, "Golbat"},       {131, "Mewtwo"},      {132, "Snorlax"},     {133, "Magikarp"},
      {136, "Muk"},          {138, "Kingler"},     {139, "Cloyster"},    {142, "Cleable"},
      {143, "Weezing"},      {144, "Persian"},     {145, "Marowak"},     {147, "Haunter"},
      {148, "Abra"},         {149, "Alakazam"},    {150, "Pidgeotto"},   {151, "Pidgeot"},
      {152, "Starmie"},      {153, "Bulbasaur"},   {154, "Venusaur"},    {155, "Tentacruel"},
      {157, "Goldeen"},      {158, "Seaking"},     {164, "Rapidash"},    {165, "Rattata"},
      {166, "Raticate"},     {167, "Nidorino(m)"}, {168, "Nidorina(f)"}, {169, "Geodude"},
      {170, "Porygon"},      {171, "Aerodactyl"},  {173, "Magnemite"},   {176, "Charmander"},
      {177, "Squirtle"},     {178, "Charmeleon"},  {179, "Wartortle"},   {180, "Charizard"},
      {185, "Oddish"},       {186, "Gloom"},       {187, "Vileplume"},   {188, "Bellsprout"},
      {189, "Weepinbell"},   {190, "Victreebel"},
  };
  return table;
}

const NameTable& SpeciesNames() {
  static const NameTable names = [] {
    NameTable t;
    for (const Species& sp : SpeciesTable()) t.entries.emplace_back(sp.code, sp.name);
    t.unknownText = kUnknownName;
    t.noMatch = NameTable::NoMatch::Code;
    t.noMatchCode = kFallbackCode;
    t.sorted = true;
    return t;
  }();
  return names;
}

void AddList(std::vector<std::string>* list) {
  for (const Species& s : SpeciesTable()) list->emplace_back(s.name);
}

std::string WhichPokemon(int code) {
  return SpeciesNames().show(static_cast<uint32_t>(code));
}

uint8_t SavePokemon(const std::string& text) {
  return static_cast<uint8_t>(SpeciesNames().codeOf(text).value_or(kFallbackCode));
}

const Actions& ToggleActions() {
  static const Actions actions = [] {
    // A click also moves the focus to Save.
    Action a{.control = "Command4",
             .caption = "All Pok\u00e9mon Seen and Caught-Savestate",
             .focusTo = "Command2"};
    for (uint32_t run : kFlagRuns) {
      a.writes.push_back(Fill(run, kFlagRunLength - 1, 0xFF));
      a.writes.push_back(PutBytes(run + kFlagRunLength - 1, {0x7F}));
    }
    return Actions{a};
  }();
  return actions;
}

}  // namespace sx::pokemon

#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_access.h"

namespace sx::pokemon_gold {

const FieldTable& Fields() {
  static const FieldTable table = {
      // A number without a name keeps its code (at both places) while the box shows the fallback
      // text.
      {.control = "Combo1",
       .label = "Pok\u00e9mon Fighting",
       .offset = kSpeciesOffset,
       .width = kByte,
       .copies = {kSpeciesCopy},
       .input = kFreeInput,
       .shown = Shown::List,
       .names = &SpeciesNames(),
       .keepUntouched = true},
      {.control = "Text1",
       .label = "Level",
       .offset = kLevelOffset,
       .width = kByte,
       .input = kFreeInput},
      {.control = "Text2",
       .label = "Money",
       .offset = kMoneyOffset,
       .width = kWordSigned,
       .input = kFreeInput},
  };
  return table;
}

const std::vector<std::string>& SpeciesTable() {
  // Five numbers a line, 1 to 5 first; 1 to 151 carry English names, 152 to 251 romanized
  // Japanese ones.
  // clang-format off
  static const std::vector<std::string> names = {
      "Bulbasaur", "Ivysaur", "Venusaur", "Charmander", "Charmeleon",
      "Charizard", "Squirtle", "Wartortle", "Blastoise", "Caterpie",
      "Metapod", "Butterfree", "Weedle", "Kakuna", "Beedrill",
      "Pidgey", "Pidgeotto", "Pidgeot", "Rattata", "Raticate",
      "Spearow", "Fearow", "Ekans", "Arbok", "Pikachu",
      "Raichu", "Sandshrew", "Sandslash", "Nidoran Female", "Nidorina",
      "Nidoqueen", "Nidoran Male", "Nidorino", "Nidoking", "Clefairy",
      "Clefable", "Vulpix", "Ninetales", "Jigglypuff", "Wigglytuff",
      "Zubat", "Golbat", "Oddish", "Gloom", "Vileplume",
      "Paras", "Parasect", "Venonat", "Venomoth", "Diglett",
      "Dugtrio", "Meowth", "Persian", "Psyduck", "Golduck",
      "Mankey", "Primeape", "Growlithe", "Arcanine", "Poliwag",
      "Poliwhirl", "Poliwrath", "Abra", "Kadabra", "Alakazam",
      "Machop", "Machoke", "Machamp", "Bellsprout", "Weepinbell",
      "Victreebel", "Tentacool", "Tentacruel", "Geodude", "Graveler",
      "Golem", "Ponyta", "Rapidash", "Slowpoke", "Slowbro",
      "Magnemite", "Magneton", "Farfetch'd", "Doduo", "Dodrio",
      "Seel", "Dewgong", "Grimer", "Muk", "Shellder",
      "Cloyster", "Gastly", "Haunter", "Gengar", "Onix",
      "Drowzee", "Hypno", "Krabby", "Kingler", "Voltorb",
      "Electrode", "Exeggcute", "Exeggutor", "Cubone", "Marowak",
      "Hitmonlee", "Hitmonchan", "Lickitung", "Koffing", "Weezing",
      "Rhyhorn", "Rhydon", "Chansey", "Tangela", "Kangaskhan",
      "Horsea", "Seadra", "Goldeen", "Seaking", "Staryu",
      "Starmie", "MrMime", "Scyther", "Jynx", "Electabuzz",
      "Magmar", "Pinsir", "Tauros", "Magikarp", "Gyarados",
      "Lapras", "Ditto", "Eevee", "Vaporeon", "Jolteon",
      "Flareon", "Porygon", "Omanyte", "Omastar", "Kabuto",
      "Kabutops", "Aerodactyl", "Snorlax", "Articuno", "Zapdos",
      "Moltres", "Dratini", "Dragonair", "Dragonite", "Mewtwo",
      "Mew", "Chicorita", "Beiriifu", "Meganiumu", "Hinoarashi",
      "Magumarashi", "Bagufuun", "Waninoko", "Arigeitsu", "Oodairu",
      "Otachi", "Ootachi", "Hoohoo", "Yorunozuku", "Rediba",
      "Redian", "Itomaru", "Ariadosu", "Kurobatto", "Chonchii",
      "Randaan", "Pichuu", "Pi", "Pupurin", "Togepi",
      "Togechikku", "Neiti", "Neitio", "Meriipu", "Mokoko",
      "Denryuu", "Kireihana", "Mariru", "Mariruri", "Usocky",
      "Nyorotono", "Hanekko", "Popokko", "Watakko", "Eipamu",
      "Himanattsu", "Kimawari", "Yanyanma", "Upaa", "Nuoo",
      "Eebi", "Burakki", "Yamikarasu", "Yadoking", "Muuma",
      "Annon", "Soonansu", "Kirinriki", "Kunugidama", "Foretosu",
      "Nokotchi", "Guraiga", "Hagane-Ru", "Buru", "Guranburu",
      "Harisen", "Hassamu", "Tsubotsubo", "Herakurosu", "Nyuura",
      "Himeguma", "Ringuma", "Magumaggu", "Magukarugo", "Urimuu",
      "Inomuu", "Saniigo", "Deppouo", "Okutan", "Deribaado",
      "Mantain", "Eaamudo", "Derubiru", "Herugaa", "Kingudora",
      "Gomazou", "Donfuyan", "Porygon 2", "Oddoshishi", "Doburu",
      "Barugii", "Kapoera", "Machuuru", "Erekiddo", "Bubii",
      "Mirutank", "Happinassu", "Raikou", "Entei", "Suikun",
      "Yookirasu", "Sanagirasu", "Bangirasu", "Lugia", "Houou",
      "Serebi",
  };
  // clang-format on
  return names;
}

const NameTable& SpeciesNames() {
  static const NameTable names{.entries = NumberedNames(SpeciesTable(), 1),
                               .unknownText = kNotInBattle,
                               .noMatch = NameTable::NoMatch::Code,
                               .noMatchCode = 0,
                               .sorted = true};
  return names;
}

void AddGoldList(std::vector<std::string>* list) {
  const std::vector<std::string>& names = SpeciesTable();
  list->insert(list->end(), names.begin(), names.end());
}

std::string WhichGoldPokemon(int number) {
  if (number < 0) return kNotInBattle;
  return SpeciesNames().show(static_cast<uint32_t>(number));
}

std::string SaveGoldPokemon(const std::string& text) {
  return std::to_string(SpeciesNames().codeOf(text).value_or(0));
}

const Actions& ToggleActions() {
  static const Actions actions = {
      {.control = "Command1",
       .caption = "Pok\u00e9Dex Completed!",
       .writes = {Fill(kPokedexOffset, kPokedexLength, 0xFF)}},
  };
  return actions;
}

}  // namespace sx::pokemon_gold

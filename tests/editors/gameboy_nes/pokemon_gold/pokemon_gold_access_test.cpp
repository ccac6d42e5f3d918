#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_access.h"

#include <gtest/gtest.h>

#include <set>

namespace sx::pokemon_gold {
namespace {

TEST(PokemonGoldSpecies, TwoHundredFiftyOneDistinctNamesInNumberOrder) {
  const std::vector<std::string>& names = SpeciesTable();
  ASSERT_EQ(names.size(), 251u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 251u);
  const std::pair<int, const char*> rows[] = {
      {1, "Bulbasaur"},   {25, "Pikachu"},    {29, "Nidoran Female"}, {32, "Nidoran Male"},
      {83, "Farfetch'd"}, {122, "MrMime"},    {151, "Mew"},           {152, "Chicorita"},
      {208, "Hagane-Ru"}, {233, "Porygon 2"}, {250, "Houou"},         {251, "Serebi"},
  };
  for (const auto& [number, name] : rows) {
    EXPECT_EQ(names[static_cast<size_t>(number - 1)], name) << number;
    EXPECT_EQ(WhichGoldPokemon(number), name);
    EXPECT_EQ(SaveGoldPokemon(name), std::to_string(number));
  }
}

TEST(PokemonGoldSpecies, NumbersWithoutASpeciesAreNotInBattle) {
  for (int number : {0, 252, 255}) EXPECT_EQ(WhichGoldPokemon(number), "NOT in Battle") << number;
}

TEST(PokemonGoldSpecies, OnlyAnExactNameHasANumber) {
  for (const char* text :
       {"NOT in Battle", "", "pikachu", "PIKACHU", " Pikachu", "Pikachu ", "Porygon2", "Mr Mime"}) {
    EXPECT_EQ(SaveGoldPokemon(text), "0") << '"' << text << '"';
  }
}

TEST(PokemonGoldSpecies, EveryNameRoundTripsAndTheFallbackGivesZero) {
  for (int n = 1; n <= 251; ++n) EXPECT_EQ(SaveGoldPokemon(WhichGoldPokemon(n)), std::to_string(n));
  EXPECT_EQ(SaveGoldPokemon(WhichGoldPokemon(0)), "0");
}

TEST(PokemonGoldSpecies, TheListIsAppendedInNumberOrder) {
  std::vector<std::string> list;
  AddGoldList(&list);
  ASSERT_EQ(list.size(), 251u);
  EXPECT_EQ(list.front(), "Bulbasaur");
  EXPECT_EQ(list.back(), "Serebi");
  for (size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(SaveGoldPokemon(list[i]), std::to_string(i + 1));
  AddGoldList(&list);
  ASSERT_EQ(list.size(), 502u);
  EXPECT_EQ(list[251], "Bulbasaur");
  // The species box offers the same names, sorted, with "NOT in Battle" shown but not listed.
  EXPECT_TRUE(SpeciesNames().sorted);
  EXPECT_EQ(SpeciesNames().list(), std::vector<std::string>(list.begin(), list.begin() + 251));
}

TEST(PokemonGoldFields, SpeciesLevelAndMoney) {
  const FieldTable& t = Fields();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].control, "Combo1");
  EXPECT_EQ(t[0].offset, 0x9352u);
  EXPECT_EQ(t[0].copies, std::vector<uint32_t>{0x9354});
  EXPECT_EQ(t[0].width, kByte);
  EXPECT_EQ(t[0].shown, Shown::List);
  EXPECT_EQ(t[0].names, &SpeciesNames());
  EXPECT_EQ(t[1].control, "Text1");
  EXPECT_EQ(t[1].offset, 0x9361u);
  EXPECT_EQ(t[1].width, kByte);
  EXPECT_EQ(t[2].control, "Text2");
  EXPECT_EQ(t[2].offset, 0x97DAu);
  EXPECT_EQ(t[2].width, kWordSigned);
  for (const Field& f : t) {
    EXPECT_EQ(f.maximum, std::nullopt) << f.control;
    EXPECT_FALSE(f.input.digitsOnly) << f.control;
    EXPECT_EQ(f.input.clamp, Clamp::Never) << f.control;
  }
}

TEST(PokemonGoldToggle, FillsTheSixtyFourPokedexBytes) {
  ASSERT_EQ(ToggleActions().size(), 1u);
  const Action& a = ToggleActions()[0];
  EXPECT_EQ(a.control, "Command1");
  EXPECT_EQ(a.caption, "Pok\u00e9Dex Completed!");
  EXPECT_EQ(a.trigger, Trigger::Toggle);
  ASSERT_EQ(a.writes.size(), 1u);
  const std::vector<uint32_t> places = a.writes[0].places();
  ASSERT_EQ(places.size(), 64u);
  EXPECT_EQ(places.front(), 0x9DEBu);
  EXPECT_EQ(places.back(), 0x9E2Au);
  EXPECT_EQ(a.writes[0].value, 0xFF);
}

}  // namespace
}  // namespace sx::pokemon_gold

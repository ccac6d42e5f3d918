#include "shell/editor_list.h"

#include "editors/gameboy_nes/final_fantasy_1/final_fantasy_1_window.h"
#include "editors/computer/heroes_2/heroes_2_window.h"
#include "editors/computer/paintbrawl/paintbrawl_window.h"
#include "editors/gameboy_nes/pokemon/pokemon_window.h"
#include "editors/gameboy_nes/pokemon_gold/pokemon_gold_window.h"
#include "editors/genesis/phantasy_star_4/phantasy_star_4_window.h"
#include "editors/genesis/shadowrun/shadowrun_window.h"
#include "editors/genesis/shining_force_2/shining_force_2_window.h"
#include "editors/sailor_moon/sailor_moon/sailor_moon_window.h"
#include "editors/snes_character/final_fantasy_5/final_fantasy_5_window.h"
#include "editors/snes_character/secret_of_mana_2/secret_of_mana_2_window.h"
#include "editors/snes_character/super_mario_rpg/super_mario_rpg_window.h"
#include "editors/snes_single/final_fantasy_3/final_fantasy_3_window.h"
#include "editors/snes_single/illusion_of_gaia/illusion_of_gaia_window.h"
#include "editors/snes_single/king_of_dragons/king_of_dragons_window.h"
#include "editors/snes_single/mega_man_9/mega_man_9_window.h"
#include "editors/snes_single/mega_man_x/mega_man_x_window.h"
#include "editors/snes_single/ogre_battle/ogre_battle_window.h"
#include "editors/snes_single/terranigma/terranigma_window.h"
#include "editors/snes_single/tokimeki_memorial/tokimeki_memorial_window.h"
#include "editors/snes_single/zelda_3/zelda_3_window.h"
#include "editors/snes_tabbed/breath_of_fire_2/breath_of_fire_2_window.h"
#include "editors/snes_tabbed/chrono_trigger/chrono_trigger_window.h"
#include "editors/snes_tabbed/earthbound/earthbound_window.h"
#include "editors/snes_tabbed/lufia_2/lufia_2_window.h"
#include "editors/snes_tabbed/magic_knight_rayearth/magic_knight_rayearth_window.h"
#include "editors/snes_tabbed/secret_of_evermore/secret_of_evermore_window.h"
#include "editors/snes_tabbed/secret_of_mana/secret_of_mana_window.h"
#include "editors/snes_tabbed/seventh_saga/seventh_saga_window.h"
#include "editors/snes_tabbed/tales_of_phantasia/tales_of_phantasia_window.h"

namespace sx {

namespace {

template <class W>
QWidget* Make() {
  return new W;
}

}  // namespace

const std::vector<EditorEntry>& Editors() {
  // clang-format off
  static const std::vector<EditorEntry> editors = {
      {"MenuEditorsComputer", "MenuEditorsComputerHOMMII", "&Heroes of Might and Magic II", "HOMMII", &Make<heroes_2::HOMMII>},
      {"MenuEditorsComputer", "MenuEditorsComputerPaintBrawl", "&PaintBrawl", "PaintBrawl", &Make<paintbrawl::PaintBrawl>},
      {"MenuEditorsGameBoy", "MenuEditorsGameBoyPokemonGold", "Pok\u00e9mon &Gold", "PokemonGold", &Make<pokemon_gold::PokemonGold>},
      {"MenuEditorsGameBoy", "MenuEditorsGameBoyPokemon", "&Pok\u00e9mon - Pikachu", "Pokemon", &Make<pokemon::Pokemon>},
      {"MenuEditorsGenesis", "MenuEditorsGenesisPS4", "&Phantasy Star IV", "PS4", &Make<phantasy_star_4::PS4>},
      {"MenuEditorsGenesis", "MenuEditorsGenesisShadowrun", "&Shadowrun", "Shadowrun", &Make<shadowrun::Shadowrun>},
      {"MenuEditorsGenesis", "MenuEditorsGenesisShiningForceII", "Shining &Force II", "ShiningForceII", &Make<shining_force_2::ShiningForceII>},
      {"MenuEditorsNintendo", "MenuEditorsNintendoFinalFantasyI", "&Final Fantasy I", "FFI", &Make<final_fantasy_1::FFI>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendo7thSaga", "&7th Saga", "SeventhSaga", &Make<seventh_saga::SeventhSaga>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoBreathOfFireII", "&Breath of Fire II", "BOFII", &Make<breath_of_fire_2::BOFII>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoChronoTrigger", "&Chrono Trigger", "CTrigger", &Make<chrono_trigger::CTrigger>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoEarthBound", "&EarthBound", "EarthBound", &Make<earthbound::EarthBound>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoFinalFantasy3", "Final Fantasy &3", "FF3", &Make<final_fantasy_3::FF3>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoFF5", "&Final Fantasy V", "FFV", &Make<final_fantasy_5::FFV>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoIllusionOfGaia", "&Illusion of Gaia", "Illusion", &Make<illusion_of_gaia::Illusion>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoLufia2", "&Lufia II", "LufiaII", &Make<lufia_2::LufiaII>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMagicKnightRayearth", "Magic Knight &Rayearth", "MagicKnightRayearth", &Make<magic_knight_rayearth::MagicKnightRayearth>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMegaMan9", "Me&ga Man 9", "MegaMan9", &Make<mega_man_9::MegaMan9>},
      {"MenuEditorsSuperNintendoPart1", "MenuEditorsSuperNintendoMegaManX", "Mega Man &X", "MegaManX", &Make<mega_man_x::MegaManX>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoOgreBattle", "&Ogre Battle", "OgreBattle", &Make<ogre_battle::OgreBattle>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSailorMoonRPG", "S&ailor Moon: Another Story", "SailorMoon", &Make<sailor_moon::SailorMoon>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOE", "Secret of &Evermore", "SOE", &Make<secret_of_evermore::SOE>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOM", "Secret of &Mana", "SOM", &Make<secret_of_mana::SOM>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSOM2", "&Secret of Mana II", "SOMII", &Make<secret_of_mana_2::SOMII>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoSMRPG", "Super &Mario RPG", "SMRPG", &Make<super_mario_rpg::SMRPG>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTalesofPhantasia", "Tales of &Phantasia", "Tales", &Make<tales_of_phantasia::Tales>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTerranigma", "&Terranigma", "Terranigma", &Make<terranigma::Terranigma>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTheKingOfDragons", "The &King of Dragons", "TKOD", &Make<king_of_dragons::TKOD>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoTokimekiMemorial", "Tok&imeki Memorial", "Tokimeki", &Make<tokimeki_memorial::Tokimeki>},
      {"MenuEditorsSuperNintendoPart2", "MenuEditorsSuperNintendoZelda3", "&Zelda 3", "Zelda3", &Make<zelda_3::Zelda3>},
  };
  // clang-format on
  return editors;
}

const EditorEntry* FindEditor(const QString& menuItem) {
  for (const EditorEntry& e : Editors()) {
    if (QString::fromUtf8(e.menuItem) == menuItem) return &e;
  }
  return nullptr;
}

}  // namespace sx

// Pokemon: the Pokémon (Pikachu edition) editor window.
#pragma once

#include "common/frame/editor_window.h"
#include "editors/gameboy_nes/pokemon/pokemon_access.h"

namespace sx::pokemon {

class Pokemon : public EditorWindow {
  Q_OBJECT
 public:
  Pokemon();

  static QString AboutText();
};

}  // namespace sx::pokemon

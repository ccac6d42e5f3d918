// PokemonGold: the Pokémon Gold editor window.
#pragma once

#include "common/frame/editor_window.h"

namespace sx::pokemon_gold {

class PokemonGold : public EditorWindow {
  Q_OBJECT
 public:
  PokemonGold();

  static QString AboutText();
};

}  // namespace sx::pokemon_gold

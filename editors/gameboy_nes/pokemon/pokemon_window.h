// Pokemon: the Pokémon (Pikachu edition) editor window.
#pragma once

#include <optional>

#include "common/frame/editor_window.h"
#include "editors/gameboy_nes/pokemon/pokemon_access.h"

class QComboBox;
class QPushButton;

namespace sx::pokemon {

class Pokemon : public EditorWindow {
  Q_OBJECT
 public:
  Pokemon();

  static QString AboutText();

 protected:
  uint64_t extraReadEnd() const override { return kSpeciesOffset + 1; }
  void showExtras(const Bytes& image) override;
  void toggleWrites(Patch* patch) override;
  bool extraWrites(Patch* patch, QString* error) override;

 private:
  QComboBox* species_ = nullptr;          // Combo1
  QPushButton* seenAndCaught_ = nullptr;  // Command4
  std::optional<ShownSpecies> loaded_;    // what the last load put into Combo1
};

}  // namespace sx::pokemon

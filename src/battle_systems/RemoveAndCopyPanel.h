// The deck-editing card picker, as far as the scroll inventory needs it: its modes and its opening.
// The picker layer fills this class in.
#pragma once

#include <string>
#include <vector>

#include "battle_systems/Deck.h"
#include "engine/Behaviour.h"

class RemoveAndCopyPanel : public engine::Behaviour {
 public:
  enum class eMode { E_REMOVE = 0, E_COPY = 1, E_COPY_AND_SUMMON = 2, E_DISCOUNT = 3 };

  /// Shows the candidates; the picks are applied on confirmation. The discount is in percent.
  virtual void Open(eMode /*mode*/, std::vector<CardInfoPtr> /*targets*/, int /*maxCount*/,
                    const std::string& /*caption*/, float /*discount*/) {}
};

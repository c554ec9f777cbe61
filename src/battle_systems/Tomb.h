// The battle's graveyard: one record per ant code and star that died, in order of first death, with the
// count shown on its label. Scrolls and relics draw from it and revive out of it.
#pragma once

#include <optional>
#include <vector>

#include "battle_systems/Deck.h"
#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class Tomb : public engine::Behaviour {
 public:
  void Add_Tomb(int _nAntCode, int _nStar, int _nWeaponCode, int _nPopulation, int _nCost);
  void Add_Tomb(CardInfoPtr card);
  void Remove_Tomb(const CardInfoPtr& card);
  void Reset_TombCardCost(int _nCode);
  CardInfoPtr Get_Random_Tomb_Ant() const;
  const std::vector<CardInfoPtr>& Get_TombList() const { return m_listTombAnt; }
  /// The records whose population is at most the given one, in tomb order; nothing (no list) when the
  /// tomb is empty, an empty list when none fits.
  std::optional<std::vector<CardInfoPtr>> Get_Population_Random_TombList(int _nMaxPopulation) const;
  bool IsEmpty() const { return m_listTombAnt.empty(); }
  bool Check_Equal_Ant(int _nCode, int _nStar) const;

  engine::Text* m_numText = nullptr;

 private:
  void Refresh_Text();
  std::vector<CardInfoPtr> m_listTombAnt;
};

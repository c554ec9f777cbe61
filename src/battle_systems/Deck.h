// The battle's draw pile: card records in insertion order, drawn uniformly at random, with the count
// shown on its label. The pile's object is the marker card views fly to and from.
#pragma once

#include <memory>
#include <vector>

#include "battle_systems/CardInfo.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class Text;
}

using CardInfoPtr = std::shared_ptr<CardInfo>;

class Deck : public engine::Behaviour {
 public:
  void Add_Deck_Ant(CardInfoPtr card);
  /// Removes that record object (not an equal one); nothing when the pile does not hold it.
  void Remove_Deck(const CardInfoPtr& card);
  void Remove_Deck_Index(int index);
  void Reset_DeckCardCost(int _nCode);
  void Reset_DeckCardCost();
  CardInfoPtr Get_Deck_Ant(int index) const;
  /// A record chosen uniformly at random; it stays in the pile. Nothing when the pile is empty.
  CardInfoPtr Get_Random_Deck_Ant() const;
  /// The pile's own list; callers that keep or change it take a copy.
  const std::vector<CardInfoPtr>& Get_DeckList() const { return m_listDeckAnt; }
  bool IsEmpty() const { return m_listDeckAnt.empty(); }
  int Get_Count() const { return static_cast<int>(m_listDeckAnt.size()); }
  engine::Vec3 Get_Position() const;
  engine::Vec3 Get_LocalPosition() const;

  engine::Text* m_numText = nullptr;

 private:
  void Refresh_Text();
  std::vector<CardInfoPtr> m_listDeckAnt;
};

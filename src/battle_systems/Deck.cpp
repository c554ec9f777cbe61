/*
 * Keeps the list of card records and its count label in step: the methods that add or remove a
 * record end in Refresh_Text.
 */
#include "battle_systems/Deck.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

void Deck::Add_Deck_Ant(CardInfoPtr card) {
  // Null records are refused here because the cost resets dereference the entries without a check.
  if (!card) return;
  m_listDeckAnt.push_back(std::move(card));
  Refresh_Text();
}

void Deck::Remove_Deck(const CardInfoPtr& card) {
  // Comparing shared pointers matches the same record object, so a second card with the same ant
  // code stays.
  auto it = std::find(m_listDeckAnt.begin(), m_listDeckAnt.end(), card);
  if (it == m_listDeckAnt.end()) return;
  m_listDeckAnt.erase(it);
  Refresh_Text();
}

void Deck::Remove_Deck_Index(int index) {
  if (index < 0 || index >= Get_Count()) return;
  m_listDeckAnt.erase(m_listDeckAnt.begin() + index);
  Refresh_Text();
}

void Deck::Reset_DeckCardCost(int _nCode) {
  for (auto& card : m_listDeckAnt)
    if (card->m_nAntCode == _nCode) card->Reset_Cost();
}

void Deck::Reset_DeckCardCost() {
  for (auto& card : m_listDeckAnt) card->Reset_Cost();
}

CardInfoPtr Deck::Get_Deck_Ant(int index) const {
  return index >= 0 && index < Get_Count() ? m_listDeckAnt[index] : nullptr;
}

CardInfoPtr Deck::Get_Random_Deck_Ant() const {
  if (IsEmpty()) return nullptr;
  // Range leaves out its upper bound, so the count itself is never drawn as an index.
  return m_listDeckAnt[engine::Random::Range(0, Get_Count())];
}

engine::Vec3 Deck::Get_Position() const { return gameObject()->position(); }

engine::Vec3 Deck::Get_LocalPosition() const { return gameObject()->localPosition; }

void Deck::Refresh_Text() {
  if (m_numText) m_numText->text = std::to_string(Get_Count());
}

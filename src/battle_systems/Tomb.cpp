/*
 * Keeps a list of shared card records and rewrites the count label after each add or removal.
 * Additions append without looking for an equal record, so callers that want one per code and star
 * ask Check_Equal_Ant first. The queries hand out the stored records themselves, so a change to
 * one shows in the tomb too.
 */
#include "battle_systems/Tomb.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

void Tomb::Add_Tomb(int _nAntCode, int _nStar, int _nWeaponCode, int _nPopulation, int _nCost) {
  Add_Tomb(std::make_shared<CardInfo>(_nAntCode, _nStar, _nWeaponCode, _nPopulation, _nCost));
}

void Tomb::Add_Tomb(CardInfoPtr card) {
  if (!card) return;
  m_listTombAnt.push_back(std::move(card));
  Refresh_Text();
}

void Tomb::Remove_Tomb(const CardInfoPtr& card) {
  // Compares pointers, not contents: a different record with the same code and star is not found.
  auto it = std::find(m_listTombAnt.begin(), m_listTombAnt.end(), card);
  if (it == m_listTombAnt.end()) {
    engine::Log::Debug("the tomb does not hold the record it was asked to remove");
    return;
  }
  m_listTombAnt.erase(it);
  Refresh_Text();
}

void Tomb::Reset_TombCardCost(int _nCode) {
  for (auto& card : m_listTombAnt)
    if (card->m_nAntCode == _nCode) card->Reset_Cost();
}

CardInfoPtr Tomb::Get_Random_Tomb_Ant() const {
  // An empty list has no valid index to draw.
  if (IsEmpty()) return nullptr;
  return m_listTombAnt[engine::Random::Range(0, static_cast<int>(m_listTombAnt.size()))];
}

std::optional<std::vector<CardInfoPtr>> Tomb::Get_Population_Random_TombList(int _nMaxPopulation) const {
  if (IsEmpty()) return std::nullopt;
  std::vector<CardInfoPtr> out;
  for (const auto& card : m_listTombAnt)
    if (card->m_nPopulation <= _nMaxPopulation) out.push_back(card);
  return out;
}

bool Tomb::Check_Equal_Ant(int _nCode, int _nStar) const {
  return std::any_of(m_listTombAnt.begin(), m_listTombAnt.end(),
                     [&](const CardInfoPtr& c) { return c->m_nAntCode == _nCode && c->m_nStar == _nStar; });
}

void Tomb::Refresh_Text() {
  if (m_numText) m_numText->text = std::to_string(static_cast<int>(m_listTombAnt.size()));
}

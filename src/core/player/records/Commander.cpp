// Commander level from its chart, the experience cap, characteristics and start-card slots.
#include "core/player/records/Commander.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/records/LevelChart.h"
#include "engine/Format.h"

// Stores experience and derives the level from it on every call, so no cached level has to be kept
// in step. Characteristics and start cards sit in optionals, where absent differs from empty. The
// start-card accessors first call Ensure_StartCards, which builds the slots on first use, while an
// array handed over by Init or Set_StartCard_Array is kept as it is.
void Commander::Init(int code, int exp, int levelUpReward, int levelUpRewardBoost,
                     std::optional<CharacteristicMap> characteristic, const std::vector<int>& startCards) {
  m_nCode = code;
  m_nExp = exp;
  m_nLevelUpReward = levelUpReward;
  m_nLevelUpReward_Boost = levelUpRewardBoost;
  m_dicCharacteristic = std::move(characteristic);
  Set_StartCard_Array(startCards);
}

int Commander::Get_Level() const {
  return LevelChart::LevelOfExp("Commander_Level", m_nExp, ItemCodeManager::Get_Commander_MaxLevel());
}

void Commander::Add_Exp(int n) {
  m_nExp += n;
  // The level is read after the addition, so one large gain may cross several levels and still end
  // exactly on the cap.
  if (Get_Level() >= ItemCodeManager::Get_Commander_MaxLevel())
    m_nExp = ItemCodeManager::Get_Commander_MaxExp_ForMaxLevel();
}

int Commander::Get_Characteristic(int level) const {
  if (!m_dicCharacteristic) return -1;
  auto it = m_dicCharacteristic->find(level);
  return it == m_dicCharacteristic->end() ? -1 : it->second;
}

void Commander::Set_Characteristic(int level, int index) {
  if (!m_dicCharacteristic) m_dicCharacteristic.emplace();
  (*m_dicCharacteristic)[level] = index;
}

const Commander::CharacteristicMap* Commander::Get_Dic_Characteristic() const {
  // The pointer leads into this commander's own map and must not outlive it.
  return m_dicCharacteristic ? &*m_dicCharacteristic : nullptr;
}

std::vector<std::string> Commander::Get_Characteristics_ToStringArray() const {
  // An absent map and an empty one give the same text.
  if (!m_dicCharacteristic || m_dicCharacteristic->empty()) return {"null"};
  std::vector<std::string> texts;
  // The map is ordered, so entries come out by rising level: choices 10 to 0 and 5 to 1 give
  // "5/1", "10/0".
  for (const auto& [level, index] : *m_dicCharacteristic) texts.push_back(engine::Format("{0}/{1}", level, index));
  return texts;
}

void Commander::Ensure_StartCards() {
  // Only an absent array is filled; an existing one keeps its length, even when empty.
  if (!m_nArrStartCard) m_nArrStartCard = std::vector<int>(ItemCodeManager::Get_Commander_AddStartCardNum(), -1);
}

const std::vector<int>& Commander::Get_StartCard_Array() {
  Ensure_StartCards();
  return *m_nArrStartCard;
}

int Commander::Get_StartCard(int index) {
  Ensure_StartCards();
  if (index < 0 || index >= static_cast<int>(m_nArrStartCard->size())) return -1;
  return (*m_nArrStartCard)[index];
}

void Commander::Set_StartCard(int index, int antCode) {
  Ensure_StartCards();
  if (index < 0 || index >= static_cast<int>(m_nArrStartCard->size())) return;
  (*m_nArrStartCard)[index] = antCode;
}

/*
 * Spreads one card's chart stats over the stat lines and gives each level tile its level. Open
 * stores the card code that both fill methods read, so after an upgrade they can be run again
 * without passing it. Each stat line works out its own bonus from the key and the base value it
 * receives here.
 */
#include "lobby/card/LobbyCardDetail_Right.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Property.h"
#include "lobby/card/LevelEffectObject.h"
#include "lobby/card/LobbyCardStatsPanel.h"

void LobbyCardDetail_Right::Open(int nAntCode) {
  m_nAntCode = nAntCode;
  Init_AntStats();
  Init_AntLevelEffective();
}

// Panels 2 and 3 are physical and magical attack: the ant's attack counts for its own type only.
void LobbyCardDetail_Right::Init_AntStats() {
  // The lines below index up to 11 unchecked, so with fewer than twelve panels none is filled.
  if (static_cast<int>(m_arrStatsPanel.size()) < kStatsNum) return;
  const int code = m_nAntCode;
  const bool physical = ItemCodeManager::Get_Ant_AttackType(code) == AI_Base::eAttackType::E_AD;
  const float atk = ItemCodeManager::Get_Ant_Stats(code, "Atk");
  auto stat = [code](const char* column, char separator = '\0', int part = 0) {
    return ItemCodeManager::Get_Ant_Stats(code, column, separator, part);
  };
  m_arrStatsPanel[0]->Init(code, "HP", stat("Hp"));
  m_arrStatsPanel[1]->Init(code, "ATKSPD", stat("AtkSpd"));
  if (physical) {
    m_arrStatsPanel[2]->Init(code, "P_ATK", atk);
    // Writing the text directly bypasses the bonus lookup; otherwise the attack bonus would also
    // appear on the type this ant does not use.
    m_arrStatsPanel[3]->Fixed_AbilityText("0");
  } else {
    m_arrStatsPanel[2]->Fixed_AbilityText("0");
    m_arrStatsPanel[3]->Init(code, "M_ATK", atk);
  }
  // Both defences come from the one Def column, split at the comma: part 0 is the physical value,
  // part 1 the magical one.
  m_arrStatsPanel[4]->Init(code, "P_DEF", stat("Def", ',', 0));
  m_arrStatsPanel[5]->Init(code, "M_DEF", stat("Def", ',', 1));
  m_arrStatsPanel[6]->Init(code, "CRIDMG", stat("CriDmg"));
  m_arrStatsPanel[7]->Init(code, "CRIPROB", stat("CriProb"));
  m_arrStatsPanel[8]->Init(code, "MOVESPD", stat("MoveSpd"));
  m_arrStatsPanel[9]->Init(code, "EVASION", stat("Evasion"));
  m_arrStatsPanel[10]->Init(code, "ATKRANGE", stat("AtkRange"));
  // Recovery has no chart column here; with a base of 0 the line shows just the bonus from level
  // effects.
  m_arrStatsPanel[11]->Init(code, "RECOVERY", 0);
}

void LobbyCardDetail_Right::Init_AntLevelEffective() {
  // Levels count from 1 and tiles from 0, so tile 0 shows level 1.
  for (size_t i = 0; i < m_arrLevelEffectObject.size(); ++i)
    m_arrLevelEffectObject[i]->Init(m_nAntCode, static_cast<int>(i) + 1);
}

bool LobbyCardDetail_Right::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_arrStatsPanel") return engine::prop::ReadRefs(value, m_arrStatsPanel);
  if (name == "m_arrLevelEffectObject") return engine::prop::ReadRefs(value, m_arrLevelEffectObject);
  return Behaviour::SetProperty(name, value);
}

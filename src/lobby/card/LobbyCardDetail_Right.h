// The right half of the card detail: twelve stats (base value and the player's bonus) and one tile per
// card level with that level's effect.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class LevelEffectObject;
class LobbyCardStatsPanel;

class LobbyCardDetail_Right : public engine::Behaviour {
 public:
  static constexpr int kStatsNum = 12;

  void Open(int nAntCode);
  void Init_AntStats();
  void Init_AntLevelEffective();
  int Get_AntCode() const { return m_nAntCode; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nAntCode = -1;
  std::vector<LobbyCardStatsPanel*> m_arrStatsPanel;
  std::vector<LevelEffectObject*> m_arrLevelEffectObject;
};

// A handle of one battle unit, as far as the battle hub needs it: initialisation at a spawn, the pool and
// death flags, and the stops. The units layer fills this class in.
#pragma once

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "units/AI_Base.h"

class AI_Info : public engine::Behaviour {
 public:
  /// Takes the unit out of its pool and places it; a later spawn of the same code reuses it once pooled.
  virtual void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 position, int orderInLayer);
  bool Get_IsPool() const { return m_isPool; }
  bool Get_IsDie() const { return m_isDie; }
  /// Neither in its pool nor dead.
  bool Get_IsLive() const { return !m_isPool && !m_isDie; }
  virtual int Get_Code() const { return m_nCode; }
  /// The unit this handle stands for; set in the unit's template.
  AI_Base* Get_AI() const { return m_ai_Base; }
  /// The side the unit was spawned to.
  GameManager::eDirection Get_Direction() const { return m_eDirection; }
  virtual void Stop() {}
  virtual void Stand_Ignore() {}

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  AI_Base* m_ai_Base = nullptr;

 protected:
  int m_nCode = 0;
  bool m_isPool = true;
  bool m_isDie = false;
  GameManager::eDirection m_eDirection = GameManager::eDirection::E_NONE;
  int m_nOrderInLayer = 0;
};

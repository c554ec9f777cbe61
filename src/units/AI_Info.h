// The handle of one battle unit, through which the battle spawns, swaps, sells, stops and inspects it.
// Each call goes to the unit on the same object. A handle whose object carries no unit keeps its own
// code and pool state, so the hub's bookkeeping still works on it.
#pragma once

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "units/AI_Base.h"

class AI_Info : public engine::Behaviour {
 public:
  /// The unit behind the handle: the one set in the template, else the one on the same object.
  AI_Base* Get_AI() const;

  /// Starts a new life of the unit; a later spawn of the same code reuses it once pooled.
  virtual void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 position, int orderInLayer);
  virtual void Swap();
  virtual void Sale();
  virtual void Stop();
  virtual void Stand_Ignore();
  virtual void Set_SkeletonAnimation_TimeScale(float scale);

  virtual int Get_Code() const;
  int Get_Star() const;
  int Get_WeaponCode() const;
  int Get_Cost() const;
  bool Get_IsPool() const;
  bool Get_IsDie() const;
  /// Neither in its pool nor dead.
  bool Get_IsLive() const { return !Get_IsPool() && !Get_IsDie(); }
  bool Get_IsDamageInvalidate_Projectile() const;
  GameManager::eDirection Get_Direction() const;
  AI_Base::eClassType Get_Class() const;
  AI_Base::eAttackType Get_AttackType() const;
  engine::Vec3 Get_Bottom_Pos() const;

  /// "m_nCode" of a template whose object has no unit.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  mutable AI_Base* m_ai_Base = nullptr;  // found on the object at the first call when the template sets none

 protected:
  int m_nCode = 0;
  bool m_isPool = true;
  bool m_isDie = false;
  GameManager::eDirection m_eDirection = GameManager::eDirection::E_NONE;
};

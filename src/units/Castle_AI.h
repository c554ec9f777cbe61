// The castle in the middle of the field: it fires a timed shot at the nearest enemy within range on
// either side (or at both sides at once), takes hits with its own defence and reflection, shows its HP
// on the battle screen with burn marks as it falls, and ends the battle as lost when it falls. Its two
// barriers are part of its template.
#pragma once

#include <array>

#include "units/Tower_AI.h"

class Barrier_AI;

class Castle_AI : public Tower_AI {
 public:
  /// Only the position is used; the barriers start their life with the castle.
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  /// The castle falls: the battle is lost.
  void Release(AI_Base* killer) override;
  void Set_Stats() override;
  void Add_Hp(float amount, bool isCritical, eAttackType attackType) override;
  void Check_IsActive_HpProgress() override;
  engine::Vec3 Get_Center_Pos() const override;
  void Set_Init_Hp(float value) override;

  /// One shot at the target of the side (E_LEFT or E_RIGHT); nothing without one.
  void MissileAttack(GameManager::eDirection direction, int attackOption, float fixedDmg, float addDmg);
  /// Shows the burn marks for the share of HP left.
  void Check_Burning(float progress);

  /// The left barrier for -1, the right one for 1, none otherwise.
  Barrier_AI* Get_Barrier_AI(GameManager::eDirection direction) const;
  int Get_Init_SplashNum() const { return m_nInit_SplashNum; }
  int Get_Curr_SplashNum() const { return m_nCurr_SplashNum; }
  void Set_Curr_SplashNum(int count) { m_nCurr_SplashNum = count; }
  void Set_IsFoolish(bool on) { m_isFoolish = on; }
  void Set_IsAttackOfTwoWay(bool on) { m_isAttackOfTwoWay = on; }
  bool Get_IsAttackOfTwoWay() const { return m_isAttackOfTwoWay; }
  bool Get_IsReloading() const { return m_isAttack; }
  float Get_AtkSpeedElapsed() const { return m_fAtkSpeedElapsed; }
  AI_Base* Get_Target(GameManager::eDirection direction) const;

  float Get_Barrier_Init_Hp(GameManager::eDirection direction) const;
  float Get_Barrier_Init_Defense(GameManager::eDirection direction, eDefenseType type) const;
  void Set_Barrier_Init_Hp(GameManager::eDirection direction, float value);
  void Set_Barrier_Init_Defense(GameManager::eDirection direction, eDefenseType type, float value);
  void Set_Barrier_Resurrection(GameManager::eDirection direction, float hp);
  void Set_Barrier_IsReflection(GameManager::eDirection direction, float percent);

  /// Template values "_nProjectileCode" and "_nProjectileResource", besides the unit's own.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Update() override;
  void Reflect(AI_Base* attacker, const AttackInfo& hit) override;
  void Clamp_FallenHp() override { m_fCurr_Hp = 0; }

 private:
  void Cache_Castle();
  /// The side's ray: its target and distance, or no target and -1.
  float Search_Side(GameManager::eDirection direction);
  void Fire_Ready();
  void Reload();
  float Check_HpProgress();

  std::array<Barrier_AI*, 2> m_arrBarrierAI{};
  engine::Object* m_rayTr = nullptr;
  engine::Object* m_centerTr = nullptr;
  std::array<engine::Object*, 3> m_arrBurnObj{};
  int m_nInit_SplashNum = 1;
  int m_nCurr_SplashNum = 1;
  float m_fLeftDistance = -1;
  float m_fRightDistance = -1;
  float m_fAtkSpeedElapsed = 0;
  bool m_isAttack = false;
  bool m_isAttackOfTwoWay = false;
  bool m_isFoolish = false;
  AI_Base* m_TargetAI_Right = nullptr;
  int _nProjectileCode = 0;
  int _nProjectileResource = 0;
  bool m_isCached = false;
};

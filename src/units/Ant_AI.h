// The behaviour every player's ant shares: it gets a place in its class's area on its side, wanders
// while the battle waits for a wave, walks to its place when the wave starts, guards it, walks out when
// an enemy enters its sensing range, attacks what comes within reach, walks back once its side is clear
// and is put back at its place at each wave end. The numbered ant families change single steps.
#pragma once

#include <map>

#include "units/LiveTargetRay.h"
#include "units/AI_Base.h"

class Ant_AI : public AI_Base {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  /// Dies; a killer (none for a sale or a condition) fires the death relics, synergy and mission.
  void Release(AI_Base* killer) override;
  void Set_Stats() override;
  void Set_Skin() override;
  void Stop() override;
  void Idle() override;
  void Stand() override;
  /// The wave is over: the ant is put back at its place and wanders there.
  void Stand_Ignore() override;
  void Move() override;
  void Add_Hp_Event_Func() override;
  /// Changes sides: a new place on the other side, starting from the ant spawn point.
  void Swap() override;
  void Sale() override;
  bool Search_Enemy() override;

  void AttackEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SoundEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;

  /// Takes up the battle phase: walking out in battle, wandering while the battle waits.
  virtual void Check_StageStatus();
  /// The families' end-of-wave step; nothing here.
  virtual void Wave_Wrap_Up() {}
  virtual void Return_Idle_Area();
  virtual void Move_Return_Area();
  /// Whether anything of the layer "ENEMY" lies within the sensing range ahead; chooses no target.
  virtual bool Search_Enemy_SensingRange();
  void Success_Move_Battle_Pos();

  engine::Vec3 Get_AreaPos() const { return m_vecAreaPos; }
  GameManager::eDirection Get_OnlyIdleDirect() const { return m_eOnlyIdleDirect; }
  const std::map<int, float>& Get_SkillAbility() const { return m_dicSkillAbility; }
  /// The value of a skill ability for the ant's star; 0, logged once, for an index its row lacks.
  float Get_SkillAbility(int index) const;

 protected:
  void Update() override;
  /// Runs when Move has found a target, before the attack starts; answers whether the skill animation
  /// plays. The numbered families turn their skill on here.
  virtual bool Choose_Skill() { return m_isActive_Skill; }
  /// The nearest live unit of the layer "ENEMY" ahead within the length.
  LiveTargetHit Ray_Ahead(float length) const;

  GameManager::eDirection m_eOnlyIdleDirect = GameManager::eDirection::E_NONE;
  std::map<int, float> m_dicSkillAbility;
  GameManager::eDirection m_eOriginPositinoDirect = GameManager::eDirection::E_NONE;
  engine::Vec3 m_vecAreaPos;

 private:
  int ClassIndex() const { return static_cast<int>(m_eClassType); }
  /// The way the body faces, by the sign of its horizontal scale.
  GameManager::eDirection Facing() const;
  void Flip();
  void Face_Side();
  /// Steps along x by the way to its place; true once it has reached or passed its place.
  bool Step_Towards_Area();
  void Walk();
  void Pause_Then_Move();
};

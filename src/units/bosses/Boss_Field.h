// The boss pairs that change how they walk or reach past the target in front of them: the hopping
// healer, the puller and the line strike.
#pragma once

#include <memory>

#include "units/bosses/Boss_Frame.h"

class AI_Info;
namespace engine {
class Object;
}

/// Walks only in the move phases of its walk animation; after every 8 near attacks it heals itself, after
/// every 5 it cleaves; a heal due with a cleave comes first and the cleave at the next walk step.
class Boss_Hopper : public Boss_Frame {
 public:
  static constexpr int kHealEvery = 8;
  static constexpr int kCleaveEvery = 5;
  static constexpr float kHealPercent = 15;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Move() override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;

 protected:
  void Skill_1_Event(const engine::SkeletonEventData& e) override;
  void Skill_1_EndEvent(const engine::SkeletonEventData& e) override;
  void Move_Event(const engine::SkeletonEventData& e) override;

 private:
  std::unique_ptr<AttackInfo> m_splashAttackInfo;
  int m_nSkill_Heal_Count = 0;
  int m_nSkill_Splash_Count = 0;
  bool m_isMove = false;  // follows the walk animation, not the spawn
};
class Boss_4 : public Boss_Hopper {};
class Boss_5 : public Boss_Hopper {};

/// Every 3rd near attack arms a pull: the farthest ant on its side is fainted and brought to it.
class Boss_Puller : public Boss_Frame {
 public:
  static constexpr float kPullTime = 1.2f;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Move() override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;

 private:
  /// The live ants of the boss's side (those facing it), in the battle's map order.
  template <class Visit>
  void For_Ants_Facing(Visit visit) const;

  engine::Object* m_arrivalPos = nullptr;
};
class Boss_14 : public Boss_Puller {};
class Boss_15 : public Boss_Puller {};

/// Every 4th ranged attack arms a 200 % strike with exhaustion on every ant ahead of it that faces it.
class Boss_LineStrike : public Boss_Frame {
 public:
  static constexpr float kShotScale = 3;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Long_AttackEvent() override;
  void Skill() override;

 private:
  bool Is_Ahead(const AI_Info& ant) const;
};
class Boss_20 : public Boss_LineStrike {};
class Boss_21 : public Boss_LineStrike {};

// The common base of the numbered bosses: walks like an enemy, attacks what blocks it with a skill
// instead of the attack whenever a subclass has armed one, plays its sounds, and on death always pays
// both prizes and fires the battle's kill hooks. A boss is never a giant.
#pragma once

#include "units/AI_Base.h"

class Boss_AI : public AI_Base {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Release(AI_Base* killer) override;
  void Set_Stats() override;
  void Set_Skin() override;
  void Stop() override;
  void Move() override;
  bool Search_Enemy() override;
  void AttackEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SoundEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;

  int Get_Priz_RJ() const { return m_nPriz_RJ; }
  int Get_Priz_JP() const { return m_nPriz_JP; }
  /// The boss's sound of the event name ("Boss_6_Sound_1"): the codes of a pair share the even code's.
  std::string Get_SoundName(const std::string& eventName) const;

  /// Template values: "m_nSkinNum", besides the unit base's.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Update() override;

  int m_nSkinNum = 0;
  int m_nPriz_RJ = 0;
  int m_nPriz_JP = 0;
};

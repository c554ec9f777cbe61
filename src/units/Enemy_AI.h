// The ordinary enemy: it walks in from its spawn point, attacks the first ant, barrier or castle in its
// way, and on death pays its prize and fires the battle's kill hooks. One spawn in about twenty is a
// giant: half as large again, stronger, and paying more. Event-driven walkers advance only between
// their walk animation's "Move_Start" and "Move_End".
#pragma once

#include "units/AI_Base.h"

class Enemy_AI : public AI_Base {
 public:
  static constexpr float kGiantScale = 1.5f;
  /// Percent of spawns that are giants.
  static constexpr float kGiantChance = 5.0f;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Release(AI_Base* killer) override;
  void Set_Stats() override;
  void Set_Skin() override;
  void Stop() override;
  void Move() override;
  bool Search_Enemy() override;
  void AttackEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void Move_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);

  int Get_Priz_RJ() const { return m_nPriz_RJ; }
  int Get_Priz_JP() const { return m_nPriz_JP; }
  bool Get_IsMove() const { return m_isMove; }
  /// The size of something the unit carries: half as large again for a giant.
  float Giant_Scaled(float scale) const { return m_isGiant ? scale * kGiantScale : scale; }

  /// Template values: "m_nSkinNum", besides the unit base's.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Update() override;

  int m_nSkinNum = 0;
  int m_nPriz_RJ = 0;
  int m_nPriz_JP = 0;
  bool m_isAddEventMove = false;
  bool m_isMove = false;

 private:
  void Roll_Giant();
  void Pay_Kill_Hooks(AI_Base& killer);
  void Count_Class_Achievement() const;
};

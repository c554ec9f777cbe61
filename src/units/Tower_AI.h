// What the castle and its barriers share: a plain sprite in place of a skeleton, stats from the sub
// stage's tower cells, a hit that the unit's defence may reduce and that it may reflect, the red tint,
// the fade on death, and the conditions they refuse. They never move and have no status machine.
#pragma once

#include "units/AI_Base.h"

namespace engine {
class SpriteRenderer;
}

class Tower_AI : public AI_Base {
 public:
  /// One set of tower stats, as the stat calculator gives them for the castle or a barrier.
  struct stTowerStats {
    float hp = 0, atk = 0, physicalDef = 0, magicalDef = 0, atkSpeed = 0, evasion = 0, atkRange = 0, criProb = 0,
          criDmg = 0;
  };

  /// False once dead; true when the hit landed, also when it killed.
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  /// Pushes, faints, poison and burns never reach a tower.
  bool Check_Possible_BuffDebuff(int buffDebuff) override;
  void Blink_Unit() override;
  void Set_Skeleton_Alpha(float alpha) override;
  engine::Routine Co_Die() override;
  int Get_SortOrder() const override;
  engine::SpriteRenderer* Get_Sprite() const { return m_spriteRenderer; }

 protected:
  /// Sprite, collider and HP bar, taken on the first life.
  void Cache_Tower();
  /// Stats from the calculator (none without one), with the commander's tower characteristics.
  void Apply_TowerStats(const stTowerStats& stats);
  /// The castle stays at 0 HP when it falls; a barrier keeps what the hit left.
  virtual void Clamp_FallenHp() {}
  /// The reflected hit and its effect, in the unit's own order.
  virtual void Reflect(AI_Base* attacker, const AttackInfo& hit) = 0;
  void Play_Reflect_Effect(float scale);
  void Dies();

  engine::SpriteRenderer* m_spriteRenderer = nullptr;
};

// The frame every numbered boss class works in: the attack counter that arms its skill, its own area hit
// aimed at the target's layer, the conditions it hands out, the per-frame part that runs after the common
// boss step, the extra animation-event handlers registered once per boss object, and the battle's death
// counts that some bosses watch.
#pragma once

#include "units/AttackInfo.h"
#include "units/Boss_AI.h"
#include "units/ConditionManager.h"

class Boss_Frame : public Boss_AI {
 public:
  void Release_Event() override;

 protected:
  using eBuffDebuff = ConditionManager::eBuffDebuff;

  void Update() override;
  /// The class's own per-frame part: after the common step, never once the battle is over.
  virtual void Step() {}

  /// Counts one attack; once the count exceeds the limit the skill is armed and the count starts again
  /// (limit 1 arms every 2nd attack, 2 every 3rd).
  void Count_Attack(int limit);
  void Disarm_Skill() { m_isActive_Skill = false; }

  bool Is_Alive(const AI_Base* unit) const { return unit && !unit->Get_IsDie(); }
  /// The castle and its barriers: never poisoned, never answered.
  static bool Is_Tower(const AI_Base* unit);
  /// A condition through the one entry point of hit conditions.
  static void Give(AI_Base* unit, eBuffDebuff type, float duration, float ability, float ignoreAbility = 0,
                   float effectScale = 0);
  /// The boss's own record set to its attack type with the damage and no option.
  AttackInfo& Own_Record(float damage);
  /// Arms the boss's area hit on the current target's layer (the layer "ANT" without one).
  void Arm_Splash(AttackInfo& record, AI_Base* duplicate = nullptr, float duplicateDmg = 0,
                  eBuffDebuff type = eBuffDebuff::None, float duration = 0, float ability = 0);
  void Release_Splash();
  /// Plays the skill animation looping or once, as the attack status.
  void Start_Attack_Animation(const char* name, bool loop);

  /// Registers the extra handlers below once per boss object.
  void Add_SkillEvents();
  virtual void Skill_1_Event(const engine::SkeletonEventData& /*e*/) {}
  virtual void Skill_1_EndEvent(const engine::SkeletonEventData& /*e*/) {}
  virtual void Move_Event(const engine::SkeletonEventData& /*e*/) {}
  /// The end of the timed skills "Skill_1": walking again at once.
  void Walk_On();

  /// The battle's dead ants and dead enemies (bosses included) so far; 0 outside a battle.
  static int Dead_Ants();
  static int Dead_Enemies();
  /// Whether the count moved from the one remembered while the boss is not attacking; it is then
  /// remembered. While the boss attacks a change waits, and several deaths seen at once count once.
  bool Take_Death_Change(int& remembered, int current) const;

  /// With the flag set, a delayed status change that ends while the boss attacks leaves it attacking,
  /// so a timed skill started during the wait is not cut off.
  bool Get_IsKeepStatusOnDelay() const override;

  int m_nAttackCount = 0;
  bool m_isKeepAttackOnDelay = false;
  bool m_isAddSkillEvent = false;
};

// The base of every fighting unit of a battle: identity, side and class, every stat as a pair of an
// initial and a current value, the status the subclasses drive, the conditions it carries, its hit
// record, and the life of a pooled unit (spawn with a fade-in, death with a fade-out, back to the pool).
// Its skeleton's animation events drive the attacks, skills and sounds.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"

class AttackInfo;
class Condition;
class Splash;
namespace engine {
class Image;
class SkeletonAnimation;
struct SkeletonEventData;
struct TrackEntry;
}  // namespace engine
namespace physics {
class BoxCollider2D;
}

class AI_Base : public engine::Behaviour {
 public:
  enum class eStatus { E_NONE = 0, E_IDLE, E_STAND, E_MOVE, E_ATTACK, E_MOVE_RETURN_AREA, E_END_GAME };
  enum class eClassType {
    E_DEFENDER = 0,
    E_ATTACKER = 1,
    E_SUPPORT = 2,
    E_BOSS = 3,
    E_CASTLE = 100,
    E_CASTLE_BARRIER = 101,
    E_TOTAL = 102,
    E_NONE = 103,
  };
  enum class eAttackDistance { E_NEAR = 0, E_LONG_DISTANCE = 1, E_NONE = 2 };
  /// Indexes the two-element attack arrays: physical and magical damage. As an argument E_TOTAL means the
  /// unit's own type.
  enum class eAttackType { E_AD = 0, E_AP = 1, E_TOTAL = 2 };
  enum class eDefenseType { E_PHYSICAL = 0, E_MAGICAL = 1, E_TOTAL = 2 };
  /// Flags given to an attack.
  enum eAttackOption : int { E_NONE = 1, E_ENABLE_CRITICAL = 2, E_ENABLE_IGNORE_DEFENSE = 4 };

  /// Seconds of the hit tint.
  static constexpr float kDamageTime = 0.05f;
  /// Alpha gained or lost per frame by the spawn and death fades.
  static constexpr float kFadeStep = 0.05f;
  /// The slowest attack speed a unit keeps: a pause between attacks always ends.
  static constexpr float kMinAttackSpeed = 0.1f;
  /// The lowest defence the defence formula takes; at -150 its divisor would reach 0.
  static constexpr float kMinDefence = -149.0f;

  AI_Base();
  ~AI_Base() override;

  // ---------------- Life cycle and behaviour ----------------
  /// Starts a new life: faces the direction, stands at the spawn position and fades in.
  virtual void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer);
  /// The unit dies; the killer dealt the last hit, or is nullptr (condition damage, a sale).
  virtual void Release(AI_Base* killer);
  virtual void Release_Event() {}
  virtual void Set_Stats() {}
  virtual void Set_Skin() {}
  /// The battle is over.
  virtual void Stop();
  virtual void Idle() {}
  virtual void Stand() {}
  virtual void Stand_Ignore() {}
  virtual void Init_Faint();
  virtual void Release_Faint(eStatus prevStatus);
  virtual void Move() {}
  virtual void Move_Translate();
  virtual void Attack_End() {}
  virtual void Skill() {}
  virtual void Skill_End() {}
  /// Called after every shown HP change.
  virtual void Add_Hp_Event_Func() {}
  virtual void Swap() {}
  virtual void Sale() {}
  virtual void Die();
  virtual bool Search_Enemy() { return true; }
  virtual void Check_Enable_Collider();
  virtual void Resurrection() {}
  virtual void MoveToSpawnPos();

  // ---------------- Attack, damage and healing ----------------
  /// Fills and returns the unit's own record.
  virtual AttackInfo& Calc_AttackPoint(int attackOption, float fixedDmg, float addDmg, float utilization,
                                       eAttackType attackType);
  /// Fills the given record (the unit's spare one when none is given); the unit's own record is untouched.
  virtual AttackInfo& Calc_AttackPoint(AttackInfo* record, int attackOption, float fixedDmg, float addDmg,
                                       float utilization, eAttackType attackType);
  /// A direct hit on the current target; false without a target, else whether the hit landed.
  virtual bool Attack(int attackOption, float fixedDmg, float addDmg, AttackInfo* addAttackInfo, float utilization,
                      eAttackType attackType);
  /// Fires a projectile at the current target's position. Codes and scale below 0 mean the unit's own.
  virtual void Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg,
                                    float utilization, int splashNum, AttackInfo* addAttackInfo, int buffDebuff,
                                    float buffDebuffDuration, float buffDebuffAbility, float buffDebuffIgnoreAbility,
                                    int projectileCode, int projectileResourceCode, float projectileScale, int skill,
                                    float skillDuration, float skillAbility);
  /// Called on the unit that is hit: true when the hit landed (also when it killed), false when the unit
  /// was already dead or evaded.
  virtual bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo);
  /// Changes HP with the unit's modifiers and shows the change; negative amounts are damage.
  virtual void Add_Hp(float amount, bool isCritical, eAttackType attackType);
  /// Changes HP with no modifier at all; a kill is credited to the attacker, which may be nullptr.
  virtual void Add_Hp_TrueDamage(AI_Base* attacker, float amount);
  /// Sends a share of a landed hit back to its attacker, marked as a reflection; whether the reflection
  /// landed. Nothing for a hit that is itself a reflection (two reflecting units never answer each other)
  /// or that names no attacker.
  bool Reflect_Damage(AI_Base* attacker, const AttackInfo& hit, float percent);
  virtual void Near_AttackEvent(bool /*isLanded*/) {}
  // Steps of Damage that a unit may add to: before the defence reduction of a hit that does not ignore
  // defence, and after a hit that the unit survived (its damage then after the defence reduction).
  virtual void Damage_BeforeDefence(AI_Base* /*attacker*/, const AttackInfo& /*hit*/) {}
  virtual void Damage_Survived(AI_Base* /*attacker*/, const AttackInfo& /*hit*/) {}
  virtual void Long_AttackEvent() {}
  /// Degrees above the horizontal at which a ballistic shot of Attack_Long_Distance leaves.
  virtual float Get_LaunchAngle() const { return 45; }

  // ---------------- Conditions ----------------
  virtual void Calc_BuffDebuff();
  virtual bool Check_Possible_BuffDebuff(int /*buffDebuff*/) { return !m_isDie; }
  /// Takes the condition into the list (replacing one of its type unless its type stacks); false on a
  /// dead unit.
  virtual bool Add_BuffDebuff(std::shared_ptr<Condition> condition);
  virtual void Remove_BuffDebuff(Condition* condition);
  virtual void RemoveAll_BuffDebuff();
  virtual void Check_Duplication_Buff_Debuff(int buffDebuff);
  size_t Get_BuffDebuffCount() const { return m_listBuffDebuff ? m_listBuffDebuff->size() : 0; }

  // ---------------- Display and animation ----------------
  virtual void Check_IsActive_HpProgress();
  virtual void Set_Animation(int track, const std::string& name, bool loop);
  virtual void Set_Animation_Delay(float delay, eStatus status, const std::string& name);
  virtual void Add_Animation(int track, const std::string& name, float delay, bool loop);
  virtual void Blink_Unit();
  virtual void Set_SkeletonAnimation_TimeScale(float scale);
  virtual std::string Get_AnimationName() const;

  // Animation events; each handler receives every event and acts on its own names.
  virtual void AttackEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
  virtual void AttackEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& /*e*/) {}
  virtual void SkillEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& /*e*/) {}
  virtual void SkillEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& /*e*/) {}
  virtual void SoundEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& /*e*/) {}

  // ---------------- Getters ----------------
  virtual int Get_Code() const { return m_nCode; }
  virtual int Get_Star() const { return m_nStar; }
  virtual int Get_WeaponCode() const { return m_nWeaponCode; }
  virtual int Get_Cost() const { return m_nCost; }
  virtual int Get_Population() const { return m_nPopulation; }
  virtual eStatus Get_Status() const { return m_eStatus; }
  virtual float Get_Init_Hp() const { return m_fInit_Hp; }
  virtual float Get_Curr_Hp() const { return m_fCurr_Hp; }
  /// Current over initial HP; 0 while the initial HP is not above 0.
  virtual float Get_Curr_Hp_ForPersent() const { return m_fInit_Hp > 0 ? m_fCurr_Hp / m_fInit_Hp : 0; }
  virtual bool Get_IsFullHp() const { return m_fInit_Hp <= m_fCurr_Hp; }
  virtual float Get_Init_Atk() const { return m_fInit_Atk[Own(m_eAttackType)]; }
  virtual float Get_Curr_Atk() const { return m_fCurr_Atk[Own(m_eAttackType)]; }
  virtual float Get_Curr_Atk(eAttackType type) const { return m_fCurr_Atk[Own(type)]; }
  virtual float Get_Init_Defence(eDefenseType type) const { return At(m_fInit_Defence, type); }
  virtual float Get_Curr_Defense(eDefenseType type) const { return At(m_fCurr_Defence, type); }
  virtual float Get_Init_CriProb() const { return m_fInit_CriProb; }
  virtual float Get_Curr_CriProb() const { return m_fCurr_CriProb; }
  virtual float Get_Init_CriDmg() const { return m_fInit_CriDmg; }
  virtual float Get_Curr_CriDmg() const { return m_fCurr_CriDmg; }
  virtual float Get_Init_AtkSpd() const { return m_fInit_AtkSpeed; }
  virtual float Get_Curr_AtkSpd() const { return m_fCurr_AtkSpeed; }
  /// The pause between two attacks: 1 / current attack speed / the battle time scale.
  virtual float Get_Curr_AtkSpd_To_Seconds() const;
  virtual float Get_Init_MoveSpd() const { return m_fInit_MoveSpeed; }
  virtual float Get_Curr_MoveSpd() const { return m_fCurr_MoveSpeed; }
  virtual float Get_Init_AtkRange() const { return m_fInit_AtkRange; }
  virtual float Get_Curr_AtkRange() const { return m_fCurr_AtkRange; }
  virtual float Get_Init_Evasion() const { return m_fInit_Evasion; }
  virtual float Get_Curr_Evasion() const { return m_fCurr_Evasion; }
  virtual float Get_Init_Recovery() const { return m_fInit_Recovery; }
  virtual float Get_Curr_Recovery() const { return m_fCurr_Recovery; }
  /// Rolls [1, 100]: whether the roll is at most the current evasion.
  virtual bool Get_Calc_Evastion() const;
  virtual float Get_Curr_DmgIncrease() const { return m_fCurr_DmgIncrease; }
  virtual float Get_Curr_SensingRange() const { return m_fSensingRange; }
  virtual bool Get_IsPool() const { return m_isPool; }
  virtual bool Get_IsDie() const { return m_isDie; }
  virtual bool Get_IsGiant() const { return m_isGiant; }
  virtual int Get_ProjectileCode() const { return m_nProjectileCode; }
  virtual int Get_ProjectileResourceCode() const { return m_nProjectileResourceCode; }
  virtual int Get_SortOrder() const;
  virtual engine::Vec3 Get_FirePos() const;
  virtual engine::Vec3 Get_Top_Pos() const;
  virtual engine::Vec3 Get_Center_Pos() const;
  virtual engine::Vec3 Get_Bottom_Pos() const;
  virtual GameManager::eDirection Get_Direction() const { return m_eDirection; }
  virtual eClassType Get_Class() const { return m_eClassType; }
  virtual eAttackType Get_AttackType() const { return m_eAttackType; }
  virtual eAttackDistance Get_AttackDistance() const { return m_eAttackDistance; }
  virtual bool Get_IsBlindness() const { return m_isBlindness; }
  virtual bool Get_IsInvincibility() const { return m_isInvincibility; }
  virtual bool Get_IsFaint() const { return m_isFaint; }
  bool Get_IsActive_Skill() const { return m_isActive_Skill; }
  /// Rolls [1, 100]: whether the roll is at most the current critical chance.
  virtual bool Get_IsCritical() const;
  /// False when the unit is not blind; else a roll of [1, 100] at most 50.
  virtual bool Get_Calc_Blindness() const;
  virtual bool Get_IsReflection() const { return m_isReflection; }
  virtual float Get_Reflection_Ab() const { return m_fReflection_Ab; }
  virtual bool Get_IsDamageInvalidate_Projectile() const { return m_isDamageInvalidate_Projectile; }
  virtual bool Get_IsDamageInvalidate_Melee() const { return m_isDamageInvalidate_Melee; }
  /// Percent of the initial HP.
  virtual float Get_Heal_Hp(float percent) const { return percent * 0.01f * m_fInit_Hp; }
  bool Get_IsBlinkRenderer() const { return m_isBlinkRenderer; }
  AI_Base* Get_Target() const { return m_TargetAI; }
  AttackInfo* Get_AttackInfo() const { return m_attackInfo.get(); }
  float Get_Skeleton_Alpha() const;
  engine::SkeletonAnimation* Get_SkeletonAnimation() const { return m_skeletonAnimation; }
  engine::Object* Get_HpCanvas() const { return m_canvasObj; }

  // ---------------- Setters ----------------
  // An initial-value setter moves the current value by the same difference (80 of 100, set to 120, gives
  // 100 of 120); a current-value setter stores the current value only.
  virtual void Set_Init_Hp(float value);
  virtual void Set_Curr_Hp(float value) { m_fCurr_Hp = value; }
  virtual void Set_Init_Atk(float value) {
    MoveInit(m_fInit_Atk[Own(m_eAttackType)], m_fCurr_Atk[Own(m_eAttackType)], value);
  }
  virtual void Set_Curr_Atk(float value) { m_fCurr_Atk[Own(m_eAttackType)] = value; }
  virtual void Set_Init_Defense(eDefenseType type, float value);
  virtual void Set_Curr_Defense(eDefenseType type, float value);
  virtual void Set_Init_AtkSpd(float value);
  virtual void Set_Curr_AtkSpd(float value) { m_fCurr_AtkSpeed = value; }
  virtual void Set_Init_MoveSpd(float value) { MoveInit(m_fInit_MoveSpeed, m_fCurr_MoveSpeed, value); }
  virtual void Set_Curr_MoveSpd(float value) { m_fCurr_MoveSpeed = value; }
  virtual void Set_Init_CriProb(float value) { MoveInit(m_fInit_CriProb, m_fCurr_CriProb, value); }
  virtual void Set_Init_CriDmg(float value) { MoveInit(m_fInit_CriDmg, m_fCurr_CriDmg, value); }
  virtual void Set_Init_AtkRange(float value) { MoveInit(m_fInit_AtkRange, m_fCurr_AtkRange, value); }
  virtual void Set_Curr_AtkRange(float value) { m_fCurr_AtkRange = value; }
  virtual void Set_Init_Evasion(float value) { MoveInit(m_fInit_Evasion, m_fCurr_Evasion, value); }
  virtual void Set_Curr_Evasion(float value) { m_fCurr_Evasion = value; }
  virtual void Set_Init_Recovery(float value) { MoveInit(m_fInit_Recovery, m_fCurr_Recovery, value); }
  virtual void Set_Curr_DmgIncrease(float value) { m_fCurr_DmgIncrease = value; }
  virtual void Set_IsInvincibility(bool on) { m_isInvincibility = on; }
  virtual void Set_IsBlindness(bool on) { m_isBlindness = on; }
  /// Adds the amount (negative to take it away) to the reflection sum; reflection is on while it is above 0.
  virtual void Set_IsReflection(float amount);
  virtual void Set_IsDamageInvalidate_Projectile(bool on) { m_isDamageInvalidate_Projectile = on; }
  virtual void Set_IsDamageInvalidate_Melee(bool on) { m_isDamageInvalidate_Melee = on; }
  /// Clamped to 0..1.
  virtual void Set_Skeleton_Alpha(float alpha);
  void Set_Target(AI_Base* target) { m_TargetAI = target; }
  void Set_Status(eStatus status) { m_eStatus = status; }
  void Set_AttackDistance(eAttackDistance distance) { m_eAttackDistance = distance; }
  void Set_Class(eClassType type) { m_eClassType = type; }
  void Set_AttackType(eAttackType type) { m_eAttackType = type; }

  // ---------------- Timed routines ----------------
  engine::Routine Co_ChangeStatus_Delay(float delay, eStatus status, std::string name, int track, bool loop);
  /// Asked when a delayed status change comes due: true leaves the unit's status and animation as they are.
  virtual bool Get_IsKeepStatusOnDelay() const { return false; }
  virtual engine::Routine Co_Spawn();
  virtual engine::Routine Co_Die();

  /// Template values: "m_nCode" and "m_isUseEventMove".
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  /// The per-frame handler: unless the battle is over, the conditions tick and then the hit tint.
  void Update() override;

  /// The battle hub, or nullptr outside a battle scene.
  static GameManager* Hub() { return GameManager::Instance(); }
  void Cache_References();
  void Classify();
  void Face_Direction();
  void Show_DmgText(float amount, int options) const;
  void Start_Blink();
  void Hide_And_Pool();
  void OnSkeletonEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e);

  static size_t Own(eAttackType type) { return type == eAttackType::E_AP ? 1 : 0; }
  static float At(const std::array<float, 2>& values, eDefenseType type) {
    return type == eDefenseType::E_TOTAL ? 0 : values[static_cast<size_t>(type)];
  }
  static void MoveInit(float& init, float& curr, float value) {
    curr += value - init;
    init = value;
  }

  int m_nCode = 0;
  int m_nStar = 0;
  int m_nWeaponCode = 0;
  int m_nCost = 0;
  int m_nPopulation = 0;
  GameManager::eDirection m_eDirection = GameManager::eDirection::E_NONE;
  engine::Vec3 m_spawnPos;
  eClassType m_eClassType = eClassType::E_NONE;
  eAttackType m_eAttackType = eAttackType::E_AD;
  eAttackDistance m_eAttackDistance = eAttackDistance::E_NONE;
  int m_eDmgOption = 0;  // DamageController::eDmgOption: E_ANT or E_ENEMY
  eStatus m_eStatus = eStatus::E_NONE;
  AI_Base* m_TargetAI = nullptr;
  int m_nProjectileCode = 0;
  int m_nProjectileResourceCode = 0;
  float m_fProjectileScale = 1;

  engine::Object* m_canvasObj = nullptr;
  engine::Image* m_hpProgress = nullptr;
  engine::Object* m_fireTr = nullptr;
  Splash* m_splash = nullptr;
  engine::SkeletonAnimation* m_skeletonAnimation = nullptr;
  physics::BoxCollider2D* m_boxCollider = nullptr;
  std::unique_ptr<AttackInfo> m_attackInfo;
  std::unique_ptr<AttackInfo> m_spareAttackInfo;  // filled when a caller asks for a record and gives none

  float m_fInit_Hp = 0, m_fCurr_Hp = 0;
  std::array<float, 2> m_fInit_Atk{}, m_fCurr_Atk{};
  std::array<float, 2> m_fInit_Defence{}, m_fCurr_Defence{};
  float m_fInit_AtkSpeed = 0, m_fCurr_AtkSpeed = 0;
  float m_fInit_Evasion = 0, m_fCurr_Evasion = 0;
  float m_fSensingRange = 0;
  float m_fInit_AtkRange = 0, m_fCurr_AtkRange = 0;
  float m_fInit_CriProb = 0, m_fCurr_CriProb = 0;
  float m_fInit_CriDmg = 0, m_fCurr_CriDmg = 0;
  float m_fInit_MoveSpeed = 0, m_fCurr_MoveSpeed = 0;
  float m_fInit_Recovery = 0, m_fCurr_Recovery = 0;
  float m_fCurr_DmgIncrease = 0;

  // Shared so that a condition being ticked or replaced outlives its own removal from the list.
  std::unique_ptr<std::vector<std::shared_ptr<Condition>>> m_listBuffDebuff;
  bool m_isFaint = false;
  bool m_isInvincibility = false;
  bool m_isBlindness = false;
  float m_fReflection_Ab = 0;
  bool m_isReflection = false;
  bool m_isGiant = false;
  bool m_isPool = true;
  bool m_isDie = false;
  bool m_isBlinkRenderer = false;
  float m_fDamageTime = 0;
  bool m_isDamageInvalidate_Projectile = false;
  bool m_isDamageInvalidate_Melee = false;
  bool m_isActive_Skill = false;
  bool m_isUseEventMove = false;
  int m_eAttackInfoOption = 1;  // AttackInfo::eOption of the last computed hit

 private:
  bool m_isSubscribed = false;
};

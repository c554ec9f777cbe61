// The battle's projectile pool: the description of one ranged shot, the launch, and a pool per projectile
// code whose free shots are reused before a new one is made from the code's template.
#pragma once

#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "units/AI_Base.h"
#include "units/ConditionManager.h"
#include "units/Skill_Base.h"

class AttackInfo;
class Projectile;

class ProjectileManager : public engine::Behaviour {
 public:
  enum class eProjectileType {
    E_ARROW_WITZER = 0,
    E_ARROW_DIRECT = 1,
    E_BALL_WITZER = 2,
    E_BALL_DIRECT = 3,
    E_ENERGY_BALL = 4,
    E_BOOMERANG = 5
  };
  enum class eProjectileOption { E_NONE = 0, E_HOWITZER = 1, E_DIRECT = 2 };

  /// One ranged shot, rebuilt by the shooter for each shot.
  struct stProjectleInfo {
    eProjectileOption m_eProjectileOption = eProjectileOption::E_NONE;
    AI_Base::eClassType m_eSpecificTarget = AI_Base::eClassType::E_NONE;
    int nFiredManLayer = 0;
    int nTargetLayer = 0;
    int nProjectleCode = 0;
    int nProjectleResource = 0;
    int nSplashNum = 1;
    float fScale = 1;
    ConditionManager::eBuffDebuff eBuffDebuff = ConditionManager::eBuffDebuff::None;
    float fBuffDebuffDuration = 0;
    float fBuffDebuffAbility = 0;
    float m_fAngle = 45;  // degrees of a ballistic launch
    Skill_Base::eSkill m_eSkill = Skill_Base::eSkill::NONE;
    float m_fSkillDuration = 0;
    float m_fSkillAbility = 0;

    /// Note the order: target layer before the firer's, the hit count after the condition. An option of
    /// E_NONE becomes ballistic for codes 0 and 2 and straight for the others.
    void Init(eProjectileOption option, int targetLayer, int firedManLayer, AI_Base::eClassType specificTarget,
              int code, int resource, float scale, ConditionManager::eBuffDebuff buffDebuff, float duration,
              float ability, int splashNum, Skill_Base::eSkill skill, float skillDuration, float skillAbility) {
      if (option == eProjectileOption::E_NONE)
        option = (code == 0 || code == 2) ? eProjectileOption::E_HOWITZER : eProjectileOption::E_DIRECT;
      m_eProjectileOption = option;
      nTargetLayer = targetLayer;
      nFiredManLayer = firedManLayer;
      m_eSpecificTarget = specificTarget;
      nProjectleCode = code;
      nProjectleResource = resource;
      fScale = scale;
      eBuffDebuff = buffDebuff;
      fBuffDebuffDuration = duration;
      fBuffDebuffAbility = ability;
      nSplashNum = splashNum;
      m_fAngle = 45;
      m_eSkill = skill;
      m_fSkillDuration = skillDuration;
      m_fSkillAbility = skillAbility;
    }
  };

  /// The pool of the scene being played, or nullptr.
  static ProjectileManager* Instance() { return s_instance; }
  ~ProjectileManager() override;

  /// Launches one shot from the firer's fire point at the target position, carrying the firer's record
  /// (by reference) and an optional extra record. A code without a kind launches nothing.
  virtual void Spawn_Projectile(AI_Base* firer, const stProjectleInfo& info, engine::Vec3 targetPos,
                                AttackInfo* attackInfo, AttackInfo* addAttackInfo);
  /// Every busy projectile back to its pool.
  virtual void AllPooling();
  /// The projectiles made for a code, in creation order; empty for a code never asked for.
  const std::vector<Projectile*>& Get_Projectiles(int code) const;
  /// The template of a code's kind, or "" for a code without one.
  static const char* TemplateName(int code);

  /// Degrees a ball's picture turns per fixed step.
  float m_fRotAngle = 12;
  engine::Object* m_projectileFolder = nullptr;

  /// "m_fRotAngle".
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Awake() override;

 private:
  Projectile* Create(int code);

  static inline ProjectileManager* s_instance = nullptr;
  std::map<int, std::vector<Projectile*>> m_dicProjectile;
};

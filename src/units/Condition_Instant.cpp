/*
 * Carries out the two conditions whose whole work happens in Use. The heal raises HP and shows its
 * effect, while the push starts a tween to a spot worked out by Pushed_X.
 */
#include "units/Condition_Instant.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "units/AI_Base.h"

using eDirection = GameManager::eDirection;

void Condition_Heal::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  // A positive ignore-ability is the heal amount itself; otherwise the unit works it out from the
  // ability.
  m_fBuffDebuff = ignoreAbility > 0 ? ignoreAbility : ai->Get_Heal_Hp(ability);
  ai->Add_Hp(m_fBuffDebuff, false, AI_Base::eAttackType::E_AD);
  Show_Effect(EffectManager::eEffectType::HEAL, ai->Get_Bottom_Pos(),
              Effect_Scale(effectScale, Unit_VerticalScale() * 0.5f), false, 0);
  Play_Sound();
}

void Condition_Knock_Back::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  engine::Object* body = ai->gameObject();
  engine::Vec3 to = body->position();
  to.x = Pushed_X(*ai);
  // Only x changes, and the move takes kPushTime whatever the condition's duration is.
  engine::Tween::Move(body, to, kPushTime);
}

// The push stops at the spawn point behind the unit: the one it entered from.
float Condition_Knock_Back::Pushed_X(const AI_Base& ai) {
  // A unit facing right at x 2 is pushed to 1, but with the left spawn point at 1.5 the max stops
  // it there. Facing left mirrors this with min.
  const float x = ai.gameObject()->position().x;
  const GameManager* hub = GameManager::Instance();
  switch (ai.Get_Direction()) {
    case eDirection::E_RIGHT:
      return hub ? std::max(x - kDistance, hub->Get_EnemySpawnPos(eDirection::E_LEFT).x) : x - kDistance;
    case eDirection::E_LEFT:
      return hub ? std::min(x + kDistance, hub->Get_EnemySpawnPos(eDirection::E_RIGHT).x) : x + kDistance;
    case eDirection::E_NONE: break;
  }
  return 0;
}

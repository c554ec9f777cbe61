// The battle's pooled sprite effects by type: the first free effect of the type plays again, and a new
// one is made from the package template "Effect_{TYPE}" only when none is free. Nothing is destroyed.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Effect.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"

class EffectManager : public engine::Behaviour, public engine::SceneSingleton<EffectManager> {
 public:
  enum class eEffectType {
    HEAL = 0, FAINT, INVINCIBILITY, REFLECT, BOTTOM_DUST, SUMMON, SUMMON_DUST, POISON, PROTECT,
    METEOR_EXPLOSION, BLINDNESS, BURN, ANT_SUMMON, UPGRADE, TOTAL
  };
  static constexpr int kTypeCount = static_cast<int>(eEffectType::TOTAL);
  static const char* TypeName(eEffectType type);

  /// The effect that plays, or nullptr when the type's template is missing from the package.
  Effect* Spawn_Effect(eEffectType type, float x, float y, int sortingOrder, bool isFollow, engine::Object* followTr,
                       float scale, bool flipX, bool isLoop, float loopTime);

  engine::Object* m_effectFolderTr = nullptr;
  std::array<std::shared_ptr<const engine::ObjectTemplate>, kTypeCount> m_arrEffectPrefab;
  std::map<eEffectType, std::vector<Effect*>> m_dicEffect;

 protected:
  void Awake() override;
};

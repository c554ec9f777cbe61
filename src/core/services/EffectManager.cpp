/*
 * Hands out battle effects from one list per type. Spawn_Effect restarts a free effect, or else
 * loads the type's template on first need, instantiates it and adds the result to the list. The
 * returned pointer stays in the pool, so after the effect's release it may already stand for a
 * later spawn.
 */
#include "core/services/EffectManager.h"

#include "core/services/AssetBundleManager.h"
#include "engine/Format.h"
#include "engine/Log.h"

const char* EffectManager::TypeName(eEffectType type) {
  // The order must match eEffectType, since the value is the index: BURN is 11 and leads to
  // "Effect_BURN".
  static const char* const kNames[] = {"HEAL",    "FAINT",  "INVINCIBILITY",    "REFLECT",   "BOTTOM_DUST",
                                       "SUMMON",  "SUMMON_DUST", "POISON",      "PROTECT",   "METEOR_EXPLOSION",
                                       "BLINDNESS", "BURN", "ANT_SUMMON",       "UPGRADE"};
  int index = static_cast<int>(type);
  return index >= 0 && index < kTypeCount ? kNames[index] : "TOTAL";
}

void EffectManager::Awake() {
  if (!m_effectFolderTr) m_effectFolderTr = gameObject();
}

Effect* EffectManager::Spawn_Effect(eEffectType type, float x, float y, int sortingOrder, bool isFollow,
                                    engine::Object* followTr, float scale, bool flipX, bool isLoop, float loopTime) {
  int index = static_cast<int>(type);
  // TOTAL is 14, equal to kTypeCount, so it is refused too.
  if (index < 0 || index >= kTypeCount) return nullptr;
  auto& list = m_dicEffect[type];
  for (Effect* effect : list) {
    if (effect->Get_IsPool()) {
      effect->Init(x, y, sortingOrder, isFollow, followTr, scale, flipX, isLoop, loopTime);
      return effect;
    }
  }
  auto& prefab = m_arrEffectPrefab[static_cast<size_t>(index)];
  // A loaded template is kept for later spawns; a failed load leaves the slot empty, so the next
  // spawn tries again.
  if (!prefab) prefab = AssetBundleManager::Instance().LoadGameObject(engine::Format("Effect_{0}", TypeName(type)));
  if (!prefab) {
    engine::Log::Error("Effect template Effect_{0} is missing", TypeName(type));
    return nullptr;
  }
  engine::Object* made = prefab->Instantiate(m_effectFolderTr ? m_effectFolderTr : gameObject());
  if (!made) return nullptr;
  Effect* effect = made->GetComponent<Effect>();
  if (!effect) effect = made->AddComponent<Effect>();
  effect->Init(x, y, sortingOrder, isFollow, followTr, scale, flipX, isLoop, loopTime);
  list.push_back(effect);
  return effect;
}

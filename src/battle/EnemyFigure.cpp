/*
 * Creates the preview object when the reference holds none, then points its skeleton at the data
 * and skin for the code. Later calls restyle the same object.
 */
#include "battle/EnemyFigure.h"

#include <string>

#include "battle/UnitSkeletons.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Format.h"
#include "engine/ObjectTemplate.h"
#include "engine/SkeletonAnimation.h"

namespace enemy_view {

void Show_Figure(engine::ObjectRef& figure, engine::Object* holder, const char* kind, int nCode, engine::Vec2 scale) {
  if (!figure.live() && holder)
    if (auto tpl = AssetBundleManager::Instance().LoadGameObject("UI_Enemy")) figure = tpl->Instantiate(holder)->ref();
  engine::Object* made = figure.live();
  auto* skeleton = made ? made->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton) return;
  // Integer division rounds down to the even code: 7 gives "Enemy_6" with skin "Level_1", and 6
  // gives "Enemy_6" with "Level_0".
  const std::string name = engine::Format("{0}_{1}", kind, nCode / 2 * 2);
  Register_UnitSkeleton(name);
  skeleton->skeletonDataName = name + "_SkeletonData";
  skeleton->initialSkinName = engine::Format("Level_{0}", nCode % 2);
  skeleton->Initialize(true);
  made->localScale = {scale.x, scale.y, 1};
}

}  // namespace enemy_view

/*
 * Puts one ant figure on screen and dresses it. The caller owns the reference to the figure, so
 * repeated calls reuse one object and only swap its skeleton, skin and scale.
 */
#include "lobby/card/CardFigure.h"

#include "battle/UnitSkeletons.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"

namespace card_view {

engine::SkeletonAnimation* Show_Figure(engine::ObjectRef& figure, engine::Object* holder, const std::string& templateName,
                                       int nAntCode, int nStar, int nWeaponGrade, float fScaleDivisor) {
  // A figure that was destroyed is no longer live and is made again here. Without a live figure or
  // a holder, the function ends in null.
  if (!figure.live() && holder) {
    auto tpl = AssetBundleManager::Instance().LoadGameObject(templateName);
    if (tpl) figure = tpl->Instantiate(holder)->ref();
  }
  engine::Object* made = figure.live();
  auto* skeleton = made ? made->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton) return nullptr;
  const std::string name = engine::Format("Ant_{0}", nAntCode);
  Register_UnitSkeleton(name);
  skeleton->skeletonDataName = name + "_SkeletonData";
  skeleton->Initialize(true);
  if (const engine::SkeletonData* data = skeleton->skeleton().data()) {
    engine::Skin skin("Custom Skin");
    // Star 1 with weapon grade 0 combines "Level/Level_1" and "Weapon/Weapon_0"; a part the
    // skeleton lacks is left out.
    for (const std::string& part : {engine::Format("Level/Level_{0}", nStar), engine::Format("Weapon/Weapon_{0}", nWeaponGrade)})
      if (const engine::SkinData* found = data->FindSkin(part)) skin.AddSkin(found);
    skeleton->skeleton().SetSkin(std::move(skin));
  }
  // A divisor of 2 halves the chart's scale; it must not be 0.
  const float scale = ItemCodeManager::Get_Ant_Card_UI_Scale(nAntCode) / fScaleDivisor;
  made->localScale = {scale, scale, scale};
  return skeleton;
}

}  // namespace card_view

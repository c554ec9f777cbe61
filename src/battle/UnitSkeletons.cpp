/*
 * Turns a unit template name into the name of its skeleton data, then loads, parses and registers
 * that skeleton if it is not registered yet.
 */
#include "battle/UnitSkeletons.h"

#include "core/data/ChartCell.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/SkeletonData.h"

void Register_UnitSkeleton(const std::string& templateName) {
  const size_t cut = templateName.rfind('_');
  if (cut == std::string::npos) return;
  const std::string kind = templateName.substr(0, cut);
  int code = 0;
  if (!ChartCell::ParseInt(templateName.substr(cut + 1), code)) return;
  // Integer division rounds an odd code down to the even one: "Enemy_7" and "Enemy_6" both lead to
  // "Enemy_6_SkeletonData".
  if (kind == "Enemy" || kind == "Boss") code = code / 2 * 2;
  const std::string stem = kind + "_" + std::to_string(code);
  const std::string name = stem + "_SkeletonData";
  if (engine::SkeletonDataRegistry::Has(name)) return;
  auto json = AssetBundleManager::Instance().Load_SkeletonDataAsset(stem);
  std::string error;
  auto data = json ? engine::SkeletonData::FromJson(*json, &error) : nullptr;
  // A failed load registers nothing, so the next call for this unit tries again and logs again.
  if (!data) {
    engine::Log::Warning("the skeleton {0} is not usable: {1}", name, json ? error : "not in the asset package");
    return;
  }
  engine::SkeletonDataRegistry::Register(name, data);
}

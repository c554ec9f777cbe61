// Skeleton data for unit tests: registers a skeleton by name with the given clips (events written as
// {name, time}) and skins, and hands it back for variants.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SkeletonData.h"

namespace hgtest {

inline std::shared_ptr<engine::SkeletonData> Register_Skeleton(const std::string& name,
                                                               std::vector<engine::SkeletonAnimationClip> animations,
                                                               std::vector<engine::SkinData> skins = {{"default", {"body"}}}) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->name = name;
  data->animations = std::move(animations);
  data->skins = std::move(skins);
  engine::SkeletonDataRegistry::Register(name, data);
  return data;
}

}  // namespace hgtest

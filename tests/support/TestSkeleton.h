// Skeleton data for unit tests: registers a skeleton by name with the given clips (each event written as
// {name, time}) and skins, and hands it back for variants.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SkeletonData.h"

namespace hgtest {

/// One clip as a test writes it: name, length, looping and its events as name and time.
struct TestClip {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<std::pair<std::string, float>> events;
};

inline std::shared_ptr<engine::SkeletonData> Register_Skeleton(const std::string& name, const std::vector<TestClip>& clips,
                                                               std::vector<engine::SkinData> skins = {{"default", {"body"}}}) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->name = name;
  for (const TestClip& clip : clips) {
    engine::SkeletonAnimationClip made{clip.name, clip.duration, clip.loop, {}};
    for (const auto& [event, time] : clip.events) {
      engine::SkeletonEventData e;
      e.name = event;
      e.time = time;
      made.events.push_back(std::move(e));
    }
    data->animations.push_back(std::move(made));
  }
  data->skins = std::move(skins);
  engine::SkeletonDataRegistry::Register(name, data);
  return data;
}

}  // namespace hgtest

// Skeletal animation data by name: animations with their length, default looping and named events
// at given times, and skins of named attachments. Loaded from JSON (the asset package supplies it):
//
//   {"name": "Ant_1002", "size": [1.2, 1.6],
//    "animations": [{"name": "Attack", "duration": 0.8, "loop": false,
//                    "events": [{"name": "Attack", "time": 0.4}, {"name": "Attack_End", "time": 0.8}]}],
//    "skins": [{"name": "default", "attachments": ["body"]}, {"name": "Level/Level_1", "attachments": ["star1"]}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/NamedRegistry.h"
#include "engine/Vector.h"

namespace engine {

struct SkeletonEventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAnimationClip {
  std::string name;
  float duration = 0;
  bool loop = false;
  /// Sorted by time.
  std::vector<SkeletonEventData> events;
};

struct SkinData {
  std::string name;
  std::vector<std::string> attachments;
};

class SkeletonData {
 public:
  std::string name;
  /// The drawn size in world units, for the presenter's placeholder.
  Vec2 size{1, 1};
  std::vector<SkeletonAnimationClip> animations;
  std::vector<SkinData> skins;

  const SkeletonAnimationClip* FindAnimation(std::string_view animation) const;
  const SkinData* FindSkin(std::string_view skin) const;

  /// Reads and checks skeleton data; nullptr and a message on bad input.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

/// Skeleton data loaded by name ("{0}_SkeletonData" from the asset package).
using SkeletonDataRegistry = NamedRegistry<SkeletonData>;

}  // namespace engine

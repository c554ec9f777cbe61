// A skeleton on an object: its data by name, the skin (one of the data's, or one combined from named
// attachment skins), its colour and alpha, and the tracks that play its animations. The tracks advance
// in Update by the frame time × timeScale (real time when unscaledTime is set).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/Behaviour.h"
#include "engine/SkeletonData.h"
#include "engine/Vector.h"

namespace engine {

/// A set of attachments under a name: a data skin, or several combined ("Custom Skin").
class Skin {
 public:
  explicit Skin(std::string name = "default") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// Adds the attachments of a data skin (nothing for nullptr).
  void AddSkin(const SkinData* skin);
  const std::vector<std::string>& attachments() const { return attachments_; }
  const std::vector<std::string>& parts() const { return parts_; }

 private:
  std::string name_;
  std::vector<std::string> attachments_;
  std::vector<std::string> parts_;  // names of the data skins combined
};

class Skeleton {
 public:
  Color color = Color::White();
  bool flipX = false;

  const Skin& skin() const { return skin_; }
  void SetSkin(Skin skin) { skin_ = std::move(skin); }
  /// One of the data's skins by name; false (skin unchanged) for a name the data lacks.
  bool SetSkin(std::string_view name);
  /// Kept for callers that reset the pose after a skin change; poses are not simulated.
  void SetSlotsToSetupPose() {}
  const SkeletonData* data() const { return data_.get(); }

 private:
  friend class SkeletonAnimation;
  std::shared_ptr<const SkeletonData> data_;
  Skin skin_;
};

class SkeletonAnimation : public Behaviour {
 public:
  /// The registry name of the data; Initialize loads it.
  std::string skeletonDataName;
  std::string initialSkinName = "default";
  /// Played looping (or as startingLoop says) on track 0 when the skeleton initialises.
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  bool unscaledTime = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  /// Loads the named data from the registry (again, when overwrite); false when the name is unknown.
  bool Initialize(bool overwrite = false);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return skeleton_.data_ != nullptr; }

  AnimationState& state() { return state_; }
  Skeleton& skeleton() { return skeleton_; }
  /// The animation playing on track 0, or "".
  std::string currentAnimationName() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Awake() override { Initialize(); }
  void Update() override;

 private:
  Skeleton skeleton_;
  AnimationState state_;
};

/// A skeleton drawn inside the UI tree (unit previews in panels).
class SkeletonGraphic : public SkeletonAnimation {};

}  // namespace engine

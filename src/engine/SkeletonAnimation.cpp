/*
 * Connects named skeleton data to an object's skin and animation tracks. Initialize finds the data
 * in the registry and passes it to SetSkeletonData, which applies the initial skin and starting
 * animation; Update then advances the tracks each time it runs.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/Log.h"
#include "engine/Property.h"
#include "engine/Time.h"

namespace engine {

// Appends without removing duplicates, so an attachment found in two combined skins is listed
// twice.
void Skin::AddSkin(const SkinData* skin) {
  if (!skin) return;
  parts_.push_back(skin->name);
  attachments_.insert(attachments_.end(), skin->attachments.begin(), skin->attachments.end());
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkinData* found = data_ ? data_->FindSkin(name) : nullptr;
  if (!found) return false;
  // Built afresh, so parts combined earlier do not carry over into the chosen skin.
  Skin skin(found->name);
  skin.AddSkin(found);
  skin_ = std::move(skin);
  return true;
}

bool SkeletonAnimation::Initialize(bool overwrite) {
  if (valid() && !overwrite) return true;
  if (skeletonDataName.empty()) return false;
  auto data = SkeletonDataRegistry::Find(skeletonDataName);
  if (!data) {
    Log::Error("Skeleton data '{0}' is not loaded", skeletonDataName);
    return false;
  }
  SetSkeletonData(std::move(data));
  return true;
}

// The data goes in before the skin and animation are chosen, because SetSkin searches data_. Null
// data leaves an empty default skin and makes valid() false.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  skeleton_.data_ = data;
  skeleton_.skin_ = Skin();
  state_.SetData(data);
  if (!data) return;
  if (!initialSkinName.empty()) skeleton_.SetSkin(initialSkinName);
  if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

std::string SkeletonAnimation::currentAnimationName() const {
  auto e = state_.GetCurrent(0);
  return e ? e->animationName() : std::string();
}

void SkeletonAnimation::Update() {
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Both scales multiply: a global scale of 0.5 and a timeScale of 2 play at normal speed.
  state_.Update(dt * timeScale);
}

// These only store values: a new skeletonDataName, skin or starting animation takes effect at the
// next Initialize that loads data.
bool SkeletonAnimation::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "skeletonDataName") return prop::Read(value, skeletonDataName);
  if (name == "initialSkinName") return prop::Read(value, initialSkinName);
  if (name == "startingAnimation") return prop::Read(value, startingAnimation);
  if (name == "startingLoop") return prop::Read(value, startingLoop);
  if (name == "timeScale") return prop::Read(value, timeScale);
  if (name == "unscaledTime") return prop::Read(value, unscaledTime);
  if (name == "sortingOrder") return prop::Read(value, sortingOrder);
  if (name == "sortingLayerName") return prop::Read(value, sortingLayerName);
  if (name == "color") return prop::Read(value, skeleton_.color);
  return false;
}

}  // namespace engine

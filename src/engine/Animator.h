// Frame animations: a controller names states, each a row of sprite frames with a frame time and a
// loop flag; an Animator plays one state, counts its normalised time (1 = played through once; it
// keeps counting loops) and shows the current frame on the object's SpriteRenderer or Image.
//
//   {"name": "Effect_HEAL", "defaultState": "Play",
//    "states": [{"name": "Play", "frames": ["heal_0", "heal_1"], "frameTime": 0.05, "loop": false}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/NamedRegistry.h"

namespace engine {

struct AnimatorStateData {
  std::string name;
  std::vector<std::string> frames;
  float frameTime = 0.1f;
  bool loop = false;
  float length() const { return frameTime * static_cast<float>(frames.size()); }
};

class AnimatorController {
 public:
  std::string name;
  std::string defaultState;
  std::vector<AnimatorStateData> states;

  const AnimatorStateData* FindState(std::string_view state) const;
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

using AnimatorControllers = NamedRegistry<AnimatorController>;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
 public:
  /// The registry name of the controller, loaded on first need.
  std::string controllerName;
  float speed = 1;
  bool unscaledTime = false;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller();
  /// Starts a state by name at a normalised time; an unknown name is logged and changes nothing.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  /// The sprite of the current frame, or "".
  std::string currentFrame() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  /// Showing the object starts its default state again, as a pooled effect expects.
  void OnEnable() override;
  void Update() override;

 private:
  void ShowFrame();
  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorStateData* state_ = nullptr;
  float normalizedTime_ = 0;
};

}  // namespace engine

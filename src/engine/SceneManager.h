// Scenes by name: each has a builder that creates its objects. Loading replaces every non-persistent
// root; it happens at the end of the frame (synchronous) or over frames with progress (asynchronous).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

/// The progress of an asynchronous load, as the loading screen reads it.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  /// When false, the load stops at 0.9 and waits until it is set.
  bool allowSceneActivation = true;
  std::string sceneName;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  /// The registered names, in order.
  static std::vector<std::string> Names();
  /// Replaces the current scene at the end of this frame.
  static void LoadScene(const std::string& name);
  /// Loads over the next frames; the returned operation reports progress and completion.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, int framesToLoad = 3);
  /// Replaces the scene now; for tests and the runner's first scene, never from inside a behaviour.
  static void LoadSceneImmediate(const std::string& name);
  static const std::string& ActiveSceneName();
  /// Counts scene loads since start, so tests can see that one happened.
  static int LoadCount();

 private:
  friend class Engine;
  static void ApplyPending();
  static void ResetState();
};

}  // namespace engine

/*
 * Keeps a table of named builders and swaps scenes by emptying the scene root and running a
 * builder. LoadScene and LoadSceneAsync only record a request, which ApplyPending carries out
 * later, the synchronous one first; LoadSceneImmediate swaps on the spot. Each path ends in
 * Replace, and the state they share is the one SceneState behind S().
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::string active;
  std::string pending;
  std::shared_ptr<AsyncOperation> async;
  int asyncFrames = 0, asyncFramesDone = 0;
  int loads = 0;
};

SceneState& S() {
  static SceneState* s = new SceneState;
  return *s;
}

// An unregistered name is logged and leaves the current scene standing. Otherwise the old objects
// are flushed and the active name set before the builder runs, so a builder that asks for the
// active name gets its own.
void Replace(const std::string& name) {
  auto& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("Scene '{0}' is not registered", name);
    return;
  }
  Object& root = Engine::SceneRoot();
  for (size_t i = 0; i < root.childCount(); ++i) Engine::MarkForDestroy(root.child(i));
  Engine::FlushDestroyed();
  s.active = name;
  ++s.loads;
  SceneManager::Builder builder = it->second;  // the builder may register scenes
  builder();
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : S().builders) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) { S().pending = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, int framesToLoad) {
  auto& s = S();
  s.async = std::make_shared<AsyncOperation>();
  s.async->sceneName = name;
  // At least 1, as ApplyPending divides by it.
  s.asyncFrames = framesToLoad < 1 ? 1 : framesToLoad;
  s.asyncFramesDone = 0;
  return s.async;
}

void SceneManager::LoadSceneImmediate(const std::string& name) {
  S().pending.clear();
  Replace(name);
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

int SceneManager::LoadCount() { return S().loads; }

void SceneManager::ApplyPending() {
  auto& s = S();
  if (!s.pending.empty()) {
    // Taken out before Replace, so a LoadScene call made by the builder stays pending for the next
    // pass.
    std::string name = std::move(s.pending);
    s.pending.clear();
    Replace(name);
  }
  if (s.async && !s.async->isDone) {
    auto op = s.async;
    if (s.asyncFramesDone < s.asyncFrames) ++s.asyncFramesDone;
    // With 3 frames the passes give 0.3, 0.6 and 0.9; 1.0 is set only after Replace returns.
    op->progress = 0.9f * static_cast<float>(s.asyncFramesDone) / static_cast<float>(s.asyncFrames);
    if (s.asyncFramesDone >= s.asyncFrames && op->allowSceneActivation) {
      // Cleared before Replace, so an async load started by the builder is kept; op holds the
      // finished operation meanwhile.
      s.async.reset();
      Replace(op->sceneName);
      op->progress = 1.0f;
      op->isDone = true;
    }
  }
}

// The registered builders stay.
void SceneManager::ResetState() {
  auto& s = S();
  s.active.clear();
  s.pending.clear();
  s.async.reset();
  s.loads = 0;
}

}  // namespace engine

// The frame loop: advances time, runs fixed steps, updates, routines and late updates, then
// destroys what was marked and applies a pending scene change. Tests and the runner call Step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Behaviour;

class Engine {
 public:
  /// Runs one frame of the given real seconds.
  static void Step(float unscaledDelta);
  /// Runs frames of a fixed delta until the given real seconds have passed.
  static void Run(float seconds, float delta = 1.0f / 60.0f);
  /// Runs frames until the predicate holds or the frame limit is reached; true when it held.
  static bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float delta = 1.0f / 60.0f);

  /// The hidden parents of the current scene's roots and of the objects that persist across loads.
  static Object& SceneRoot();
  static Object& PersistentRoot();

  /// Destroys every object, routine, service and scene state and zeroes time: a clean start for tests.
  static void Reset();
  /// Registers an action that Reset runs (class-wide tables of game services clear themselves here).
  static void OnReset(std::function<void()> action);
  /// Registers an action run once per frame before the behaviours' Update (tweens, animation, input).
  static void OnFrame(std::function<void()> action);
  /// Registers an action run once per frame after LateUpdate (the presenter draws here).
  static void OnEndOfFrame(std::function<void()> action);

  /// Asks the program to end after this frame.
  static void RequestQuit();
  static bool QuitRequested();

  static void MarkForDestroy(Object* object);
  /// Frees the objects marked for destruction, each parent's children in one pass.
  static void FlushDestroyed();

 private:
  friend class Object;
  friend class Behaviour;

  // The frame calls behaviours from lists, one per callback, kept in tree order and rebuilt at the next
  // frame phase after anything that may change them: a behaviour added, enabled or disabled, an object
  // activated, deactivated, destroyed, moved or reordered.
  static void BehavioursChanged() { listsStale_ = true; }
  /// Takes a behaviour that is being freed out of the lists.
  static void Forget(Behaviour* behaviour);
  static void RebuildLists();
  static void CollectBehaviours(Object& root);
  static std::unique_ptr<Object> MakeHiddenRoot(const char* name);
  static inline bool listsStale_ = true;
};

}  // namespace engine

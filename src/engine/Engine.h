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

  /// Destroys every object, routine, service and scene state, zeroes time and forgets the lines logged
  /// once (LogOnce): a clean start for tests.
  static void Reset();
  /// Registers an action that Reset runs (class-wide tables of game services clear themselves here).
  static void OnReset(std::function<void()> action);
  /// Registers an action run in every fixed step after the behaviours' FixedUpdate and before the routines
  /// that wait for the fixed step (the physics world steps here).
  static void OnFixedStep(std::function<void()> action);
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
  static void FreeBatch(const std::vector<Object*>& batch);
  static std::unique_ptr<Object> MakeHiddenRoot(const char* name);
};

}  // namespace engine

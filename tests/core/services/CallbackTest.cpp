// Handlers bound to a behaviour outlive it safely: once its object is destroyed (marked, or freed with
// its scene) the handler does nothing, while a handler on a living object, or a plain function, runs.
#include "core/services/Callback.h"

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace {

struct Counter : engine::Behaviour {
  int runs = 0;
  std::string last;
  void Bump() { ++runs; }
  void Take(std::string text) { last = std::move(text); }
};

class CallbackTest : public hgtest::EngineTest {
 protected:
  Counter* Make() { return engine::Object::Create("Window")->AddComponent<Counter>(); }
};

TEST_F(CallbackTest, AHandlerOnADestroyedBehaviourIsSkippedWhetherMemberOrLambda) {
  // (how the object goes, freed at once or only marked until the end of the frame)
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "freed" : "marked");
    int lambdaRuns = 0;
    Counter* window = Make();
    Callback<> member(window, &Counter::Bump);
    Callback<> lambda(window, [window, &lambdaRuns] { window->Bump(), ++lambdaRuns; });
    // Held as the save driver holds a completion.
    std::function<void()> held = member;
    member();
    lambda();
    EXPECT_EQ(window->runs, 2);
    EXPECT_EQ(lambdaRuns, 1);

    if (immediate) engine::Object::DestroyImmediate(window->gameObject());
    else engine::Object::Destroy(window->gameObject());
    member();
    lambda();
    held();
    if (!immediate) {
      EXPECT_EQ(window->runs, 2);
    }
    EXPECT_EQ(lambdaRuns, 1);
    Frames(1);
  }
}

TEST_F(CallbackTest, AHandlerWithArgumentsRunsOnItsLivingObjectAndCopiesStillCompare) {
  Counter* window = Make();
  Callback<std::string> take(window, &Counter::Take);
  Callback<std::string> copy = take;
  take("gold");
  EXPECT_EQ(window->last, "gold");
  EXPECT_TRUE(copy == take);
  EXPECT_TRUE(copy == Callback<std::string>(window, &Counter::Take));
  EXPECT_FALSE(copy == Callback<std::string>(Make(), &Counter::Take));
  engine::Object::DestroyImmediate(window->gameObject());
  EXPECT_TRUE(copy == take);  // the back-key chain still recognises a handler whose window is gone
}

TEST_F(CallbackTest, AFunctionOrABehaviourOnNoObjectIsNotGuarded) {
  int runs = 0;
  Callback<> plain([&runs] { ++runs; });
  Counter loose;  // not on an object: nothing can outlive it
  Callback<> onLoose(&loose, &Counter::Bump);
  plain();
  onLoose();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(loose.runs, 1);
}

}  // namespace

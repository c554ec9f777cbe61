#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Owner : public Behaviour {
 public:
  std::vector<std::string> events;
  Routine Waits(float seconds, std::string tag) {
    events.push_back(tag + ":begin");
    co_await WaitSeconds(seconds);
    events.push_back(tag + ":end");
  }
  Routine Real(float seconds) {
    co_await WaitRealtime(seconds);
    events.push_back("real");
  }
  Routine Child() {
    events.push_back("child:begin");
    co_await NextFrame();
    events.push_back("child:end");
  }
  Routine Parent() {
    events.push_back("parent:begin");
    co_await Child();
    events.push_back("parent:end");
  }
  Routine Fixed(int* count) {
    for (;;) {
      co_await NextFixedStep();
      ++*count;
    }
  }
};

class RoutineTest : public hgtest::EngineTest {
 protected:
  Owner* MakeOwner() { return Object::Create("owner")->AddComponent<Owner>(); }
};

TEST_F(RoutineTest, ScaledWaitHoldsWhilePausedAndRealWaitDoesNot) {
  Owner* o = MakeOwner();
  o->StartCoroutine(o->Waits(0.5f, "scaled"));
  o->StartCoroutine(o->Real(0.5f));
  EXPECT_EQ(o->events, std::vector<std::string>{"scaled:begin"});
  Time::setTimeScale(0);
  Frames(60);
  EXPECT_EQ(o->events, (std::vector<std::string>{"scaled:begin", "real"}));
  Time::setTimeScale(2);
  Frames(15);  // 0.25 s real at scale 2 covers the 0.5 s wait
  EXPECT_EQ(o->events.back(), "scaled:end");
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
  Owner* o = MakeOwner();
  o->StartCoroutine(o->Parent());
  EXPECT_EQ(o->events, (std::vector<std::string>{"parent:begin", "child:begin"}));
  Frames(1);
  EXPECT_EQ(o->events, (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:end"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
  Owner* o = MakeOwner();
  o->StartCoroutine(o->Waits(0.1f, "a"));
  o->gameObject()->SetActive(false);
  o->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_EQ(o->events, std::vector<std::string>{"a:begin"});

  o->StartCoroutine(o->Waits(0.1f, "b"));
  Object::Destroy(o->gameObject());
  Frames(30);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, FixedStepsFollowScaledTime) {
  Owner* o = MakeOwner();
  int count = 0;
  o->StartCoroutine(o->Fixed(&count));
  Frames(1, 0.1f);
  EXPECT_EQ(count, 5);
  Time::setTimeScale(0);
  Frames(10, 0.1f);
  EXPECT_EQ(count, 5);
}

class Lifecycle : public Behaviour {
 public:
  std::vector<std::string>* log;
  explicit Lifecycle(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("Awake"); }
  void OnEnable() override { log->push_back("OnEnable"); }
  void Start() override { log->push_back("Start"); }
  void Update() override { log->push_back("Update"); }
  void OnDisable() override { log->push_back("OnDisable"); }
  void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST_F(RoutineTest, LifecycleOrderAcrossActivationAndDestroy) {
  std::vector<std::string> log;
  Object* parent = Object::Create("p");
  parent->SetActive(false);
  Object* child = Object::Create("c", parent);
  child->AddComponent<Lifecycle>(&log);
  EXPECT_TRUE(log.empty());  // nothing runs on an inactive object
  parent->SetActive(true);
  Frames(1);
  parent->SetActive(false);
  Frames(1);
  Object::Destroy(parent);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
  EXPECT_EQ(Object::Find("p"), nullptr);
}

}  // namespace

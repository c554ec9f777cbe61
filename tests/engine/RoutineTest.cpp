/*
 * Steps coroutines and behaviour callbacks through frames of known length and compares the order
 * in which they ran. A routine runs inside StartCoroutine up to its first wait; later frames
 * resume it when that wait is over, unless its owner was deactivated or destroyed, or it was
 * stopped by its handle. The behaviours here write to a list at each point of interest. The
 * scheduler tests add the frame number, so a list shows both order and timing.
 */
#include <functional>
#include <string>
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
  // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary would dangle after the first wait.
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
    // The parent goes on in the same frame in which the child ends, with no extra frame between
    // them.
    co_await Child();
    events.push_back("parent:end");
  }
  // Has no end of its own and runs until its owner stops it. The counter must outlive the last
  // step that resumes it.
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
  // A default frame is 1/60 s, so this is one real second: enough for the real wait of 0.5 s,
  // while scaled time does not move.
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
  // Deactivating drops the routine for good. Activating again does not bring it back, so "a:end"
  // is missing even after 30 frames, far more than the 0.1 s wait.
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
  // One frame can hold several fixed steps, and the routine resumes for each: 0.1 s gives five
  // steps of 0.02 s.
  Frames(1, 0.1f);
  EXPECT_EQ(count, 5);
  Time::setTimeScale(0);
  Frames(10, 0.1f);
  EXPECT_EQ(count, 5);
}

class Lifecycle : public Behaviour {
 public:
  // Points to a list outside the behaviour, because the list is still read after the behaviour has
  // been destroyed.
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
  // Start and Update share the single active frame. OnDisable appears once, since the object was
  // already inactive when it was destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
  EXPECT_EQ(Object::Find("p"), nullptr);
}

// Buckets and timer heaps: due routines resume in start order, whatever they wait for.
using Log = std::vector<std::string>;

class RoutineOwner : public Behaviour {
 public:
  Log* log = nullptr;
  // The callback runs inside the scheduler's pass, right after the log entry, so it can start,
  // stop or destroy things while other due routines are still waiting their turn.
  Routine After(float seconds, std::string tag, std::function<void()> then = nullptr) {
    co_await WaitSeconds(seconds);
    log->push_back(tag + "@" + std::to_string(Time::frameCount()));
    if (then) then();
  }
  Routine AfterReal(float seconds, std::string tag) {
    co_await WaitRealtime(seconds);
    log->push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
  Routine Next(std::string tag) {
    co_await NextFrame();
    log->push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
  Routine Until(std::function<bool()> predicate, std::string tag) {
    co_await WaitUntil(std::move(predicate));
    log->push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
  Routine Nested(float seconds, std::string tag) {
    co_await After(seconds, tag + ".child");
    log->push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
};

class SchedulerTest : public hgtest::EngineTest {
 protected:
  Log log;
  RoutineOwner* Owner(const std::string& name = "owner") {
    auto* o = Object::Create(name)->AddComponent<RoutineOwner>();
    // All owners write to the fixture's one list, which makes the order between different owners
    // visible.
    o->log = &log;
    return o;
  }
};

TEST_F(SchedulerTest, ATimerThatEndsExactlyOnAFrameResumesInThatFrame) {
  RoutineOwner* o = Owner();
  // 0.25, 0.5 and 0.75 are exact in binary, so the frames add up to the deadline without rounding
  // and the test meets the exact boundary.
  o->StartCoroutine(o->After(0.5f, "scaled"));
  o->StartCoroutine(o->AfterReal(0.75f, "real"));
  Frames(1, 0.25f);
  EXPECT_TRUE(log.empty());
  Frames(1, 0.25f);
  EXPECT_EQ(log, (Log{"scaled@2"}));
  Frames(1, 0.25f);
  EXPECT_EQ(log, (Log{"scaled@2", "real@3"}));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(SchedulerTest, DueRoutinesResumeInTheOrderTheyStartedWhateverTheyWaitFor) {
  RoutineOwner* o = Owner();
  bool flag = false;
  o->StartCoroutine(o->Until([&] { return flag; }, "until-before"));  // polled before the timer sets the flag
  o->StartCoroutine(o->After(0.5f, "later-timer"));
  o->StartCoroutine(o->After(0.25f, "timer", [&] { flag = true; }));
  o->StartCoroutine(o->Next("next"));
  o->StartCoroutine(o->Until([&] { return flag; }, "until-after"));  // polled after it
  // One frame makes both timers due. The 0.5 s timer still comes before the 0.25 s one, because
  // start order decides and not the deadline. "until-before" was asked while the flag was still
  // false and has to wait for frame 2.
  Frames(1, 0.5f);
  EXPECT_EQ(log, (Log{"later-timer@1", "timer@1", "next@1", "until-after@1"}));
  Frames(1, 0.5f);
  EXPECT_EQ(log.back(), "until-before@2");
}

TEST_F(SchedulerTest, RoutinesOfADestroyedOwnerLeaveTheTimerHeap) {
  RoutineOwner* doomed = Owner("doomed");
  RoutineOwner* kept = Owner("kept");
  for (int i = 0; i < 50; ++i) doomed->StartCoroutine(doomed->After(0.1f * static_cast<float>(i + 1), "doomed"));
  kept->StartCoroutine(kept->After(1.0f, "kept"));
  doomed->StartCoroutine(doomed->Nested(0.2f, "nested"));
  // 50 timers, "kept" and "nested" make 52; the child that "nested" waits for is not counted on
  // its own.
  EXPECT_EQ(RoutineScheduler::Count(), 52u);
  Object::Destroy(doomed->gameObject());
  // Checked before any frame runs: destroying the owner removes its routines at once, the nested
  // one included, not when their timers would end.
  EXPECT_EQ(RoutineScheduler::Count(), 1u);
  Frames(12, 0.1f);
  EXPECT_EQ(log, (Log{"kept@10"}));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(SchedulerTest, ARoutineStoppedByOneDueBeforeItInTheSameFrameDoesNotResume) {
  RoutineOwner* first = Owner("first");
  RoutineOwner* second = Owner("second");
  RoutineOwner* third = Owner("third");
  // The callback below captures this by reference, as the handle is filled only after "first" has
  // started. By the time the callback runs, a frame later, it names the third routine.
  RoutineHandle victim;
  first->StartCoroutine(first->After(0.25f, "first", [&] {
    Object::Destroy(second->gameObject());
    third->StopCoroutine(victim);
  }));
  second->StartCoroutine(second->After(0.25f, "second"));
  victim = third->StartCoroutine(third->Next("third"));
  EXPECT_TRUE(RoutineScheduler::IsRunning(victim));
  // All three routines are due in this frame. "first" started earliest, so it runs first and takes
  // away the other two before their turn.
  Frames(1, 0.25f);
  EXPECT_EQ(log, (Log{"first@1"}));
  EXPECT_FALSE(RoutineScheduler::IsRunning(victim));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(SchedulerTest, ARoutineStartedDuringAPassWaitsForTheNextOne) {
  RoutineOwner* o = Owner();
  // Even a wait of zero ends no sooner than the next pass. Otherwise a routine that keeps starting
  // others with no wait could hold one pass open forever.
  o->StartCoroutine(o->After(0.25f, "a", [&] { o->StartCoroutine(o->After(0.0f, "b")); }));
  Frames(1, 0.25f);
  EXPECT_EQ(log, (Log{"a@1"}));
  Frames(1, 0.25f);
  EXPECT_EQ(log, (Log{"a@1", "b@2"}));
}

TEST_F(SchedulerTest, ManyRoutinesStopWithTheirOwnersAndTheRestGoOn) {
  std::vector<RoutineOwner*> owners;
  for (int i = 0; i < 200; ++i) {
    owners.push_back(Owner("o" + std::to_string(i)));
    for (int k = 0; k < 3; ++k) owners.back()->StartCoroutine(owners.back()->After(0.5f, std::to_string(i)));
  }
  // Stops the even-numbered owners: 100 owners with three routines each leave 300 of 600. The rest
  // must keep their start order, from owner 1 to owner 199.
  for (int i = 0; i < 200; i += 2) owners[static_cast<size_t>(i)]->gameObject()->SetActive(false);
  EXPECT_EQ(RoutineScheduler::Count(), 300u);
  Frames(1, 0.5f);
  ASSERT_EQ(log.size(), 300u);
  EXPECT_EQ(log.front(), "1@1");
  EXPECT_EQ(log.back(), "199@1");
}

}  // namespace

// The frame's behaviour lists kept between frames: changes during a frame and between frames, callbacks
// found through any class path, and teardown of many objects.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Logs its callbacks under a name; an optional hook runs inside Update.
class Logger : public Behaviour {
 public:
  // The log is held as a bare pointer and each callback appends to it, so it has to outlive the
  // logger, including the lines written on disable and destroy. Loggers that share one log leave
  // their calls in it in the order they were made.
  Logger(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> onUpdate;
  void OnEnable() override { log_->push_back(name_ + ".OnEnable"); }
  void Start() override { log_->push_back(name_ + ".Start"); }
  void Update() override {
    log_->push_back(name_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { log_->push_back(name_ + ".LateUpdate"); }
  void OnDisable() override { log_->push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { log_->push_back(name_ + ".OnDestroy"); }

 private:
  Log* log_;
  std::string name_;
};

class EngineFrameTest : public hgtest::EngineTest {
 protected:
  Log log;
  // Adding the component to an active object runs OnEnable at once, before any frame. That is why
  // most tests step one frame and clear the log before the part they check.
  Logger* Make(const std::string& name, Object* parent = nullptr) {
    return Object::Create(name, parent)->AddComponent<Logger>(&log, name);
  }
};

// OnEnable runs inside the setEnabled call, but the newcomer gets no Start, Update or LateUpdate
// in that frame. In the next one b.Start comes ahead of a.Update, so pending starts are run before
// the first Update.
TEST_F(EngineFrameTest, ABehaviourEnabledDuringUpdateStartsNextFrame) {
  Logger* a = Make("a");
  Logger* b = Make("b");
  b->setEnabled(false);
  a->onUpdate = [&] { b->setEnabled(true); };
  Frames(1);
  a->onUpdate = nullptr;
  Frames(1);
  EXPECT_EQ(log, (Log{"a.OnEnable", "b.OnEnable", "b.OnDisable", "a.Start", "a.Update", "b.OnEnable", "a.LateUpdate",
                      "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Here c has already started, which sets it apart from a behaviour enabled for the first time: it
// may rejoin the running frame. What counts is its state when its turn comes, not its state when
// the frame began.
TEST_F(EngineFrameTest, ABehaviourDisabledDuringUpdateIsSkippedUnlessEnabledAgainBeforeItsTurn) {
  Logger* a = Make("a");
  Logger* b = Make("b");
  Logger* c = Make("c");
  Frames(1);
  log.clear();
  a->onUpdate = [&] { c->setEnabled(false); };
  Frames(1);
  EXPECT_EQ(log, (Log{"a.Update", "c.OnDisable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

  log.clear();
  c->setEnabled(true);
  // The hook on a from the first half is still set, so c is switched off again in this frame
  // before b switches it on.
  b->onUpdate = [&] { c->setEnabled(true); };  // a disables c, b enables it again before its turn
  Frames(1);
  EXPECT_EQ(log, (Log{"c.OnEnable", "a.Update", "c.OnDisable", "b.Update", "c.OnEnable", "c.Update", "a.LateUpdate",
                      "b.LateUpdate", "c.LateUpdate"}));
}

// Switching off an object reaches its whole subtree, the child before its parent. Neither of them
// gets the Update or LateUpdate still to come in this frame.
TEST_F(EngineFrameTest, AnObjectDeactivatedDuringUpdateGetsNoMoreCallsThisFrame) {
  Logger* a = Make("a");
  Logger* b = Make("b");
  Make("b.child", b->gameObject());
  Frames(1);
  log.clear();
  a->onUpdate = [&] { b->gameObject()->SetActive(false); };
  Frames(1);
  EXPECT_EQ(log, (Log{"a.Update", "b.child.OnDisable", "b.OnDisable", "a.LateUpdate"}));
}

// DestroyImmediate runs OnDisable and OnDestroy on the spot, while the frame is still going
// through its behaviours. The frame must step over the freed entry without touching it and still
// reach c, in Update and LateUpdate alike.
TEST_F(EngineFrameTest, AnObjectFreedDuringUpdateIsNotCalled) {
  Logger* a = Make("a");
  Logger* b = Make("b");
  Make("c");
  Frames(1);
  log.clear();
  a->onUpdate = [&] { Object::DestroyImmediate(b->gameObject()); };
  Frames(1);
  EXPECT_EQ(log, (Log{"a.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

// Calls go depth first: a parent, then its children, then its next sibling. Moving b to the front
// therefore gives b, a, c, and moving c under b gives b, c, a.
TEST_F(EngineFrameTest, CallbacksFollowTheTreeAfterItsOrderChanges) {
  Logger* a = Make("a");
  Logger* b = Make("b");
  Logger* c = Make("c", a->gameObject());
  Frames(1);
  log.clear();
  b->gameObject()->SetAsFirstSibling();
  Frames(1);
  EXPECT_EQ(log, (Log{"b.Update", "a.Update", "c.Update", "b.LateUpdate", "a.LateUpdate", "c.LateUpdate"}));
  log.clear();
  c->gameObject()->SetParent(b->gameObject());
  Frames(1);
  EXPECT_EQ(log, (Log{"b.Update", "c.Update", "a.Update", "b.LateUpdate", "c.LateUpdate", "a.LateUpdate"}));
}

// Updates of the frame after the setup, as names.
Log UpdatesOfNextFrame(Log& log) {
  // Lines from the setup are dropped, so the result holds this one frame only.
  log.clear();
  engine::Engine::Step(1.0f / 60.0f);
  Log updates;
  // The dot in the suffix matters: "a.LateUpdate" does not end with ".Update" and is left out. The
  // 7 characters cut off are that suffix, so "a.Update" becomes "a".
  for (auto& line : log)
    if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.size() - 7));
  return updates;
}

// Position in the tree decides the order, not the time of joining: e gets its behaviour after f
// and is still called before it.
TEST_F(EngineFrameTest, BehavioursJoiningBetweenFramesTakeTheirPlaceInTheTree) {
  Logger* a = Make("a");
  Make("b");
  Frames(1);
  Make("a.child", a->gameObject());  // in the middle of the tree
  Make("d");                         // at its end
  Object* e = Object::Create("e");
  Object* f = Object::Create("f");
  f->AddComponent<Logger>(&log, "f");  // added before the object above it gets one
  e->AddComponent<Logger>(&log, "e");
  Frames(1);
  EXPECT_EQ(UpdatesOfNextFrame(log), (Log{"a", "a.child", "b", "d", "e", "f"}));

  Object* kept = Object::Create("kept", &engine::Engine::PersistentRoot());  // persistent objects come first
  kept->AddComponent<Logger>(&log, "kept");
  Make("g");
  Frames(1);
  EXPECT_EQ(UpdatesOfNextFrame(log), (Log{"kept", "a", "a.child", "b", "d", "e", "f", "g"}));
}

// Behaviours leave in two ways, 1 by its own switch and 4 through its object, and both must return
// to their old place. Number 2 goes off and on with no frame between, and must then be called
// once, not twice.
TEST_F(EngineFrameTest, BehavioursLeavingAndComingBackKeepTheirPlace) {
  std::vector<Logger*> all;
  for (int i = 0; i < 6; ++i) all.push_back(Make(std::to_string(i)));
  Frames(1);
  all[1]->setEnabled(false);
  all[4]->gameObject()->SetActive(false);
  EXPECT_EQ(UpdatesOfNextFrame(log), (Log{"0", "2", "3", "5"}));
  all[1]->setEnabled(true);
  all[4]->gameObject()->SetActive(true);
  all[2]->setEnabled(false);
  all[2]->setEnabled(true);  // off and on again between frames
  EXPECT_EQ(UpdatesOfNextFrame(log), (Log{"0", "1", "2", "3", "4", "5"}));
}

// Each frame removes the 10 oldest objects and adds 7, a net loss of 3. After 30 frames 100 - 90 =
// 10 are left, the ones named 300 to 309.
TEST_F(EngineFrameTest, ObjectsComingAndGoingEveryFrameKeepTheOrder) {
  // Spawned objects join at the end and destroyed ones leave holes that are closed up from time to time.
  std::vector<Logger*> live;
  int made = 0;
  for (; made < 100; ++made) live.push_back(Make(std::to_string(made)));
  for (int frame = 0; frame < 30; ++frame) {
    for (int i = 0; i < 10; ++i) {
      // Destroy only queues the object, and the frame below carries it out. The pointer leaves the
      // list in the same pass, so nothing freed is read later.
      Object::Destroy(live.front()->gameObject());
      live.erase(live.begin());
    }
    for (int i = 0; i < 7; ++i, ++made) live.push_back(Make(std::to_string(made)));
    Frames(1);
  }
  Log expected;
  for (Logger* l : live) expected.push_back(l->gameObject()->name());
  EXPECT_EQ(expected.size(), 10u);
  EXPECT_EQ(UpdatesOfNextFrame(log), expected);
}

// Callbacks reach behaviours that override them through any path of classes.
class OnlyLate : public Behaviour {
 public:
  int late = 0;
  void LateUpdate() override { ++late; }
};
class OnlyFixed : public Behaviour {
 public:
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};
class MidUpdate : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
// It overrides nothing itself. Its Update comes from the class between it and Behaviour, so a
// check of the leaf class alone would miss it.
class LeafOfMid : public MidUpdate {};
// This base has virtual functions and data of its own, so that in Mixed the Behaviour part need
// not lie at the start of the object.
class OtherBase {
 public:
  virtual ~OtherBase() = default;
  virtual int Value() { return 1; }
  int padding = 0;
};
class Mixed : public OtherBase, public Behaviour {
 public:
  int updates = 0, late = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++late; }
};
// With no callback that repeats each frame, it must still be noticed for its single Start.
class StartOnly : public Behaviour {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

// All five behaviours sit on one object. Start and the first Update fall in the same frame, so
// three frames give three updates.
TEST_F(EngineFrameTest, EachOverriddenCallbackIsCalledWhateverTheClassPath) {
  Object* o = Object::Create("o");
  auto* late = o->AddComponent<OnlyLate>();
  auto* fixed = o->AddComponent<OnlyFixed>();
  auto* leaf = o->AddComponent<LeafOfMid>();
  auto* mixed = o->AddComponent<Mixed>();
  auto* start = o->AddComponent<StartOnly>();
  Frames(3, 0.02f);
  EXPECT_EQ(late->late, 3);
  EXPECT_EQ(fixed->fixed, 2);  // the first frame's fixed step comes before Start
  EXPECT_EQ(leaf->updates, 3);
  EXPECT_EQ(mixed->updates, 3);
  EXPECT_EQ(mixed->late, 3);
  EXPECT_EQ(start->starts, 1);
}

// The child deep is queued by itself and is also inside k3, which is queued after it. Its
// callbacks must still appear once each. The loop takes out k0, k3, k6 and k9, and the rest close
// up without changing places.
TEST_F(EngineFrameTest, DestroyingManyChildrenKeepsTheOthersInOrder) {
  Object* parent = Object::Create("parent");
  std::vector<Object*> kids;
  for (int i = 0; i < 10; ++i) kids.push_back(Object::Create("k" + std::to_string(i), parent));
  Logger* deep = Make("deep", kids[3]);
  Object::Destroy(deep->gameObject());  // queued before its ancestor: goes with it
  for (int i = 0; i < 10; i += 3) Object::Destroy(kids[static_cast<size_t>(i)]);
  Frames(1);
  std::vector<std::string> names;
  for (auto& c : parent->children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"k1", "k2", "k4", "k5", "k7", "k8"}));
  EXPECT_EQ(log, (Log{"deep.OnEnable", "deep.OnDisable", "deep.OnDestroy"}));
  EXPECT_EQ(Object::Find("k3"), nullptr);
}

// The first and last lines show that the newest object goes first and the oldest last.
TEST_F(EngineFrameTest, ResetDestroysEveryObjectOnce) {
  for (int i = 0; i < 100; ++i) Make("o" + std::to_string(i));
  Frames(1);
  log.clear();
  engine::Engine::Reset();
  EXPECT_EQ(log.size(), 200u);  // OnDisable and OnDestroy each
  EXPECT_EQ(log.front(), "o99.OnDisable");
  EXPECT_EQ(log.back(), "o0.OnDestroy");
  EXPECT_EQ(engine::Engine::SceneRoot().childCount(), 0u);
}

}  // namespace

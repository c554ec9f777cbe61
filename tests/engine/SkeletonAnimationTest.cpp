/*
 * Plays small animations written as JSON and checks which events reach the listeners, in what
 * order and at what track time. The fixture parses the data, registers it under a name, lets a
 * SkeletonAnimation find it by that name, and attaches listeners that write events and completions
 * to one log. Tests then set or queue animations on track 0 and advance frames, from short ones to
 * some that span a whole animation. The last tests cover combined skins and data that must be
 * refused.
 */
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The times sit on the edges: two events share 0.4, so their listed order shows, "Attack_End"
// falls exactly on the duration, and "Move_Start" lies at 0, where each loop begins.
const char* kAnt = R"({
  "name": "Ant_1002",
  "animations": [
    {"name": "Attack", "duration": 1.0, "events": [{"name": "Attack", "time": 0.4}, {"name": "Sound", "time": 0.4},
                                                   {"name": "Attack_End", "time": 1.0}]},
    {"name": "Walk", "duration": 0.5, "loop": true, "events": [{"name": "Move_Start", "time": 0}, {"name": "Move_End", "time": 0.25}]},
    {"name": "Idle", "duration": 2.0, "loop": true}
  ],
  "skins": [{"name": "default", "attachments": ["body"]}, {"name": "Level/Level_2", "attachments": ["star"]},
            {"name": "Weapon/Weapon_3", "attachments": ["spear"]}]
})";

class SkeletonAnimationTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    auto data = SkeletonData::Parse(kAnt, &error);
    ASSERT_TRUE(data) << error;
    // Has to come before Initialize, which is given only the name.
    SkeletonDataRegistry::Register("Ant_1002_SkeletonData", data);
    Object* o = Object::Create("Ant");
    skel = o->AddComponent<SkeletonAnimation>();
    skel->skeletonDataName = "Ant_1002_SkeletonData";
    ASSERT_TRUE(skel->Initialize());
    // Logs the track time in hundredths of a second, with 0.5 added to round. This is the time the
    // track has reached in the frame, not the event's own time: an event at 0.4 sent by a 1.5 s
    // frame is logged as 150.
    skel->state().onEvent.AddListener([this](TrackEntry& e, const SkeletonEventData& ev) {
      log.push_back(ev.name + "@" + e.animationName() + ":" + std::to_string(static_cast<int>(e.trackTime * 100 + 0.5)));
    });
    skel->state().onComplete.AddListener([this](TrackEntry& e) { log.push_back("complete:" + e.animationName()); });
  }
  SkeletonAnimation* skel = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, EventsArriveOnceAtTheirTimesAlsoWhenOneFrameSpansSeveral) {
  skel->state().SetAnimation(0, "Attack", false);
  Frames(3, 0.1f);
  EXPECT_TRUE(log.empty());
  Frames(1, 0.1f);  // the frame that reaches 0.4 sends both events at 0.4
  EXPECT_EQ(log, (std::vector<std::string>{"Attack@Attack:40", "Sound@Attack:40"}));
  Frames(1, 0.1f);
  EXPECT_EQ(log.size(), 2u);

  log.clear();
  // Setting the animation that is already on the track starts it from zero, so its events are sent
  // again.
  skel->state().SetAnimation(0, "Attack", false);
  Frames(1, 1.5f);  // one long frame covers the whole animation, in order, then completes once
  EXPECT_EQ(log, (std::vector<std::string>{"Attack@Attack:150", "Sound@Attack:150", "Attack_End@Attack:150",
                                           "complete:Attack"}));
  log.clear();
  // A finished animation that does not loop stays quiet: no events and no second completion.
  Frames(5, 0.5f);
  EXPECT_TRUE(log.empty());
}

TEST_F(SkeletonAnimationTest, LoopsRepeatEventsEveryCycleAndFollowTheTimeScale) {
  skel->state().SetAnimation(0, "Walk", true);
  skel->timeScale = 2;
  Frames(1, 0.45f);  // 0.9 s of track time: the first loop and most of the second
  // The loop ends at 0.5, so its completion stands between the two rounds. The second "Move_End"
  // is due at 0.5 + 0.25 = 0.75, within the 0.9 s covered.
  EXPECT_EQ(log, (std::vector<std::string>{"Move_Start@Walk:90", "Move_End@Walk:90", "complete:Walk",
                                           "Move_Start@Walk:90", "Move_End@Walk:90"}));
  log.clear();
  skel->timeScale = 0;  // a frozen skeleton (a dying unit) sends nothing
  Time::setTimeScale(1);
  Frames(10, 0.1f);
  EXPECT_TRUE(log.empty());
}

TEST_F(SkeletonAnimationTest, ListenerThatSwitchesAnimationDropsTheRestOfTheOldOne) {
  // Added after the fixture's listener, so "Attack" is already logged when this one switches the
  // animation in the middle of the frame's events.
  skel->state().onEvent.AddListener([this](TrackEntry&, const SkeletonEventData& ev) {
    if (ev.name == "Attack") skel->state().SetAnimation(0, "Idle", true);
  });
  skel->state().SetAnimation(0, "Attack", false);
  Frames(1, 2.0f);
  // Both listeners hear "Attack"; "Sound" and "Attack_End" of the replaced animation never come.
  EXPECT_EQ(log, std::vector<std::string>{"Attack@Attack:200"});
  EXPECT_EQ(skel->currentAnimationName(), "Idle");
  // The rest of the 2 s frame is not carried over to an animation set by a listener; it begins at
  // 0.
  EXPECT_EQ(skel->state().GetCurrent(0)->trackTime, 0.0);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsAndSkinsCombine) {
  auto& state = skel->state();
  state.SetAnimation(0, "Attack", false);
  // With a delay of 0, the queued animation begins where the current one ends. Attack's time stops
  // at 1.0, hence 100 in the log and not 120, and the remaining 0.2 s go to Walk.
  state.AddAnimation(0, "Walk", true, 0);
  Frames(1, 1.2f);  // Attack ends at 1.0 and Walk plays its first 0.2 seconds
  EXPECT_EQ(log, (std::vector<std::string>{"Attack@Attack:100", "Sound@Attack:100", "Attack_End@Attack:100",
                                           "complete:Attack", "Move_Start@Walk:20"}));
  EXPECT_EQ(skel->currentAnimationName(), "Walk");
  EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.2, 1e-6);
  EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr);  // unknown: the track keeps playing
  EXPECT_EQ(skel->currentAnimationName(), "Walk");

  Skin custom("Custom Skin");
  custom.AddSkin(skel->skeleton().data()->FindSkin("Level/Level_2"));
  custom.AddSkin(skel->skeleton().data()->FindSkin("Weapon/Weapon_3"));
  custom.AddSkin(skel->skeleton().data()->FindSkin("Weapon/Weapon_99"));  // missing: adds nothing
  skel->skeleton().SetSkin(custom);
  // The combined skin lists attachments in the order its parts were added.
  EXPECT_EQ(skel->skeleton().skin().attachments(), (std::vector<std::string>{"star", "spear"}));
  // An unknown name gives false and leaves the current skin in place.
  EXPECT_FALSE(skel->skeleton().SetSkin("Level_9"));
  EXPECT_EQ(skel->skeleton().skin().name(), "Custom Skin");
}

TEST(SkeletonDataTest, RejectsBrokenData) {
  // The less obvious faults are an animation without a name, an event at 2 in an animation that
  // lasts 1, and an attachment that is a number. Each must give null and an error text.
  for (const char* text : {"[", "[]", R"({"animations": {}})", R"({"animations": [{"duration": 1}]})",
                           R"({"animations": [{"name": "A", "duration": 1, "events": [{"name": "E", "time": 2}]}]})",
                           R"({"skins": [{"name": "s", "attachments": [1]}]})"}) {
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace

// Positional sources: how far and to which side of the main camera a sound stands, as the driver is
// told it when the sound starts and while a stream plays.
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace hgtest {
namespace {

TEST(AudioPlacementTest, VolumeFallsLinearlyToSilenceAndTheSideFollowsTheOffset) {
  struct Case {
    engine::Vec2 offset;
    float blend;
    float gain, pan;
  } cases[] = {
      {{0, 0}, 1, 1, 0},
      {{5, 0}, 1, 1, 5 / 11.0f},          // at the least distance: full volume, already to the right
      {{8, 0}, 1, 0.5f, 8 / 11.0f},       // halfway from 5 to 11
      {{-8, 0}, 1, 0.5f, -8 / 11.0f},     // the same on the left
      {{0, 8}, 1, 0.5f, 0},               // straight above: ahead
      {{11, 0}, 1, 0, 1},
      {{30, 0}, 1, 0, 1},                 // far beyond: silent, wholly right
      {{8, 0}, 0, 1, 0},                  // no blend: a plain sound
      {{8, 0}, 0.5f, 0.75f, 4 / 11.0f},   // half of each
      {{30, 0}, 2, 0, 1},                 // a blend past 1 counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << " blend " << c.blend);
    const engine::AudioPlacement p = engine::AudioPlacement::At(c.offset, 5, 11, c.blend);
    EXPECT_NEAR(p.gain, c.gain, 1e-6);
    EXPECT_NEAR(p.pan, c.pan, 1e-6);
  }
  EXPECT_EQ(engine::AudioPlacement::At({3, 0}, 4, 4, 1).gain, 1);  // no room between the distances
  EXPECT_EQ(engine::AudioPlacement::At({5, 0}, 4, 4, 1).gain, 0);
}

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = engine::Object::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->localPosition = {0, 0, -10};  // its depth does not count
    camera->AddComponent<engine::Camera>();
    source = engine::Object::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->minDistance = 5;
    source->maxDistance = 11;
    source->spatialBlend = 1;
  }
  engine::SilentAudioDriver& D() { return *engine::Audio::Silent(); }
  const engine::SilentAudioDriver::Call& Last(const std::string& kind) {
    for (auto it = D().calls().rbegin(); it != D().calls().rend(); ++it)
      if (it->kind == kind) return *it;
    static const engine::SilentAudioDriver::Call none;
    ADD_FAILURE() << "no " << kind;
    return none;
  }
  engine::Object* camera = nullptr;
  engine::AudioSource* source = nullptr;
  engine::AudioClipPtr hit = std::make_shared<engine::AudioClip>(engine::AudioClip{"Hit", nullptr, ""});
};

TEST_F(AudioSourceTest, AOneShotIsHeardFromWhereItStandsAgainstTheCamera) {
  source->worldPosition = engine::Vec3{8, 0, 0};
  source->PlayOneShot(hit);
  EXPECT_NEAR(Last("PlayOneShot").placement.gain, 0.5f, 1e-6);
  EXPECT_GT(Last("PlayOneShot").placement.pan, 0);

  camera->localPosition.x = 8;  // the camera moved over to it
  source->PlayOneShot(hit);
  EXPECT_EQ(Last("PlayOneShot").placement, engine::AudioPlacement{});

  camera->localPosition.x = -4;  // 12 units away
  source->PlayOneShot(hit);
  EXPECT_EQ(Last("PlayOneShot").placement.gain, 0);

  // Without a set world point the sound stands at its object.
  source->worldPosition.reset();
  source->gameObject()->localPosition = {-9.5f, 0, 0};
  source->PlayOneShot(hit);
  EXPECT_NEAR(Last("PlayOneShot").placement.gain, 1 - 0.5f / 6, 1e-6);
  EXPECT_LT(Last("PlayOneShot").placement.pan, 0);
}

TEST_F(AudioSourceTest, AStreamIsPlacedAgainWhileItPlaysAndAPlainSourceIsNeverPlaced) {
  source->clip = hit;
  source->loop = true;
  source->gameObject()->localPosition = {3, 0, 0};
  source->Play();
  EXPECT_EQ(Last("Play").placement.gain, 1);
  const int placed = D().Count("Place");
  Frames(2);
  EXPECT_EQ(D().Count("Place"), placed) << "an unchanged placement is told again";
  source->gameObject()->localPosition.x = 8;
  Frames(1);
  EXPECT_NEAR(Last("Place").placement.gain, 0.5f, 1e-6);
  source->Stop();
  source->gameObject()->localPosition.x = 0;
  Frames(1);
  EXPECT_NEAR(Last("Place").placement.gain, 0.5f, 1e-6);  // a stopped stream is left where it was

  auto* plain = engine::Object::Create("Music")->AddComponent<engine::AudioSource>();
  plain->gameObject()->localPosition = {40, 0, 0};
  plain->clip = hit;
  plain->Play();
  plain->PlayOneShot(hit);
  Frames(1);
  for (const auto& c : D().calls())
    if (c.source == plain->id()) {
      EXPECT_EQ(c.placement, engine::AudioPlacement{}) << c.kind;
    }
  EXPECT_EQ(D().Count("Place"), placed + 1);
}

}  // namespace
}  // namespace hgtest

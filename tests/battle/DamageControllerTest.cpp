/*
 * Checks the numbers that float up over a hit: their style, their motion and their sound. The
 * first fixture builds a camera, a canvas and a controller; the second adds a package with one
 * sound clip and reads what the silent audio driver was told to play. The tests go in through
 * Spawn_DmgText, or Get_Style for the style table, and look at the DamageText objects that the
 * controller keeps and reuses. Those objects return to the pool as frames pass, so which one a
 * spawn uses depends on the time played before.
 */
#include "battle/DamageController.h"

#include <gtest/gtest.h>

#include "battle/DamageText.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SoundManager.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/ShippedTexts.h"

namespace hgtest {
namespace {

using D = DamageController;

class DamageControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseShippedTexts();
    engine::Random::InitState(engine::Random::kDefaultSeed);
    engine::Object* camera = engine::Object::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();
    engine::Object* canvas = engine::UI::CreateCanvas("BattleCanvas");
    engine::Object* container = engine::UI::CreateObject("DamageTexts", canvas);
    // The container fills the canvas, so a number's local position counts from the canvas centre,
    // as the position check below assumes.
    engine::RectTransform::Of(container)->Stretch();
    damage = engine::Object::Create("DamageController")->AddComponent<DamageController>();
    damage->m_container = container;
  }
  DamageController* damage = nullptr;
};

TEST_F(DamageControllerTest, EachKindOfChangeHasItsOwnStyle) {
  const engine::Color black = engine::Color::Black();
  struct Case {
    int options;
    float amount;
    std::string text;
    engine::Color color, outline;
    std::string sound;  // a prefix: hit sounds are "Hit_0" to "Hit_3"
    float scale;
  };
  // The amount is cut, not rounded, so 2500.9 reads "2,500", and 0 or -3 gives an empty text. A
  // miss ignores its amount of 50, and the gains have no sound.
  const Case cases[] = {
      {D::E_MISS, 50, "MISS", {1, 200 / 255.0f, 200 / 255.0f, 1}, {1, 0, 0, 1}, "Hit_Miss", 1.4f},
      {D::E_ENEMY | D::E_MINUS | D::E_CRITICAL | D::E_AD, 1234, "CRITICAL\n1,234", {1, 0, 0, 1}, {1, 0.92f, 0.016f, 1},
       "Hit_Critical", 1.5f},
      {D::E_ANT | D::E_PLUS | D::E_AP, 0, "", {100 / 255.0f, 1, 100 / 255.0f, 1}, black, "", 1.2f},
      {D::E_ANT | D::E_MINUS | D::E_AD, 12, "12", {1, 100 / 255.0f, 100 / 255.0f, 1}, black, "Hit_", 1.2f},
      {D::E_ENEMY | D::E_PLUS, 7, "7", {100 / 255.0f, 1, 100 / 255.0f, 1}, black, "", 1.2f},
      {D::E_ENEMY | D::E_MINUS | D::E_AD, 2500.9f, "2,500", engine::Color::White(), black, "Hit_", 1.2f},
      {D::E_ENEMY | D::E_MINUS | D::E_AP, 40, "40", {100 / 255.0f, 100 / 255.0f, 1, 1}, black, "Hit_", 1.2f},
      {D::E_ENEMY | D::E_MINUS | D::E_AP, -3, "", {100 / 255.0f, 100 / 255.0f, 1, 1}, black, "Hit_", 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const DamageText::Style s = DamageText::Get_Style(c.amount, c.options);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.color, c.color);
    EXPECT_EQ(s.outline, c.outline);
    EXPECT_EQ(s.sound.rfind(c.sound, 0), 0u) << s.sound;
    // An empty prefix matches any string, so this line is what catches a sound where none is
    // expected.
    EXPECT_EQ(s.sound.empty(), c.sound.empty());
    EXPECT_FLOAT_EQ(s.scale, c.scale);
  }
}

TEST_F(DamageControllerTest, ANumberGrowsRisesAndReturnsToThePoolAfterTwoSeconds) {
  TimeManager::Set_TimeScale(2.0f);
  damage->Spawn_DmgText({1, 2, 0}, 1234, D::E_CRITICAL | D::E_ENEMY | D::E_MINUS);
  ASSERT_EQ(damage->Get_DmgTexts().size(), 1u);
  DamageText* text = damage->Get_DmgTexts()[0];
  engine::Object* o = text->gameObject();
  EXPECT_FALSE(text->Get_IsPool());
  EXPECT_FLOAT_EQ(o->localScale.x, 0.5f);
  EXPECT_EQ(text->m_text->text, "CRITICAL\n1,234");
  EXPECT_TRUE(text->m_text->outline);
  Frames(4, 0.1f);
  // 0.4 s is past the 0.3 s of growth, so the number has gone from 0.5 to the full 1.5 of a
  // critical hit.
  EXPECT_FLOAT_EQ(o->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(o->localScale.z, 0);
  EXPECT_NEAR(text->Get_WorldPos().y, 2 + 0.4f * 2 * 0.4f, 1e-4);  // rise speed x battle speed x time
  // Over the world point on the canvas, within 20 units either side.
  const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(text->Get_WorldPos());
  // Dividing by the scale factor turns pixels into canvas units; taking off half the size then
  // moves the origin to the centre.
  const float k = engine::RectTransform::Of(o)->rootCanvas()->scaleFactor();
  const engine::Vec2 size = engine::RectTransform::Of(o)->rootCanvas()->size();
  EXPECT_NEAR(o->localPosition.x, screen.x / k - size.x / 2, 20.01f);
  EXPECT_NEAR(o->localPosition.y, screen.y / k - size.y / 2, 0.01f);

  damage->Spawn_DmgText({0, 0, 0}, 5, D::E_ENEMY | D::E_MINUS | D::E_AD);
  EXPECT_EQ(damage->Get_DmgTexts().size(), 2u);
  EXPECT_EQ(damage->Get_DmgTexts()[1]->gameObject()->GetSiblingIndex(), 0);  // beneath the earlier number
  Frames(20, 0.1f);  // 2.4 s after the first, past its 0.3 + 2 s
  EXPECT_TRUE(text->Get_IsPool());
  EXPECT_FALSE(text->m_text->enabled());
  // The first number is 2.4 s old and pooled, the second only 2.0 s old and still showing, so the
  // miss can reuse nothing but the first object.
  damage->Spawn_DmgText({0, 0, 0}, 0, D::E_MISS);
  EXPECT_EQ(damage->Get_DmgTexts().size(), 2u);  // the pooled one came back
  EXPECT_EQ(text->m_text->text, "MISS");
  TimeManager::Set_TimeScale(1.0f);
}

}  // namespace
}  // namespace hgtest

namespace hgtest {
namespace {

class DamageSoundTest : public DamageControllerTest {
 protected:
  void SetUp() override {
    DamageControllerTest::SetUp();
    folders_ = std::make_unique<TempFolders>();
    const std::vector<PackedAsset> sounds{{"Sound_Hit_Miss", "AudioClip", "miss"}};
    WritePackage(folders_->Data() + "/Bundle/pack.db", sounds);
    // The digest is taken from the same list that was written, so chart and package agree.
    SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1", PackageDigest(sounds));
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
    SoundManager::Instance().Init();
  }
  void TearDown() override {
    // The package is unloaded while its file still exists; the folders go last.
    AssetBundleManager::Instance().UnLoad();
    EngineTest::TearDown();
    folders_.reset();
  }
  /// What the sound driver was told as the miss at the point began to play.
  engine::AudioPlacement HeardAt(engine::Vec3 at) {
    damage->Spawn_DmgText(at, 0, D::E_MISS);
    const auto& calls = engine::Audio::Silent()->calls();
    EXPECT_FALSE(calls.empty());
    // ASSERT_ macros need a void function, so the line above reports an empty list and this one
    // leaves before back() would read from it.
    if (calls.empty()) return {};
    EXPECT_EQ(calls.back().kind, "PlayOneShot");
    EXPECT_EQ(calls.back().clip, "Sound_Hit_Miss");
    return calls.back().placement;
  }
  std::unique_ptr<TempFolders> folders_;
};

TEST_F(DamageSoundTest, ANumbersSoundIsHeardFromItsHitAgainstTheBattleCamera) {
  // Depth does not count: the camera is 10 in front of the plane, yet (1, 3) is taken as about 3.2
  // away. Pan is x over the maximum distance, 1 / 11.
  const engine::AudioPlacement near = HeardAt({1, 3, 0});  // within 5 of the camera: at full volume
  EXPECT_EQ(near.gain, 1);
  EXPECT_NEAR(near.pan, 1 / 11.0f, 1e-6);
  engine::AudioSource* source = damage->Get_DmgTexts()[0]->Get_AudioSource();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->spatialBlend, 1);
  EXPECT_EQ(source->minDistance, 5);
  EXPECT_EQ(source->maxDistance, 11);

  const engine::AudioPlacement right = HeardAt({8, 0, 0});
  // Between the distances 5 and 11 the volume falls evenly: at 8 it is (11 - 8) / (11 - 5) = 0.5.
  EXPECT_NEAR(right.gain, 0.5f, 1e-6);
  EXPECT_GT(right.pan, 0.5f);
  const engine::AudioPlacement left = HeardAt({-10, 0, 0});
  EXPECT_LT(left.gain, right.gain);
  EXPECT_LT(left.pan, -0.5f);
  EXPECT_EQ(HeardAt({11.5f, 0, 0}).gain, 0);

  // The camera scrolled to the far hit: now it is heard in front at full volume.
  engine::Camera::main()->gameObject()->localPosition.x = 11.5f;
  // A default AudioPlacement means full volume with no pan, which the moved camera must give for
  // the same point that was silent before.
  EXPECT_EQ(HeardAt({11.5f, 0, 0}), engine::AudioPlacement{});
}

}  // namespace
}  // namespace hgtest

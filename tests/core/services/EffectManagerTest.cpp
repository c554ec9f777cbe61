/*
 * Checks effects spawned from templates in a small asset package: how they are pooled and reused,
 * when they end, and how they scale and follow a target. The fixture writes the package, opens it
 * through AssetBundleManager and puts an EffectManager on an object. The tests then spawn effects,
 * step frames of a chosen length and read Get_IsPool to see whether an effect is free again.
 */
#include "core/services/EffectManager.h"

#include "core/services/AssetBundleManager.h"
#include "support/AssetPackageFixture.h"
#include "core/services/ClickEffectManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

const char* const kHeal = R"({"name": "Effect_HEAL", "scale": [2, 2, 1], "behaviours": [
  {"type": "SpriteRenderer"},
  {"type": "AnimationController", "properties": {"m_fSpeed": 0.1, "m_arrSprite": ["h0", "h1", "h2"]}},
  {"type": "Effect"}]})";

class EffectManagerTest : public hgtest::EngineTest {
 protected:
  // The order matters: the behaviours are registered before a template that names them by type is
  // built, and the package file and its chart are in place before Check_AssetBundles and Load are
  // called.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    folders_ = std::make_unique<hgtest::TempFolders>();
    hgtest::WritePackage(folders_->Data() + "/Bundle/pack.db", {{"Effect_HEAL", "GameObject", kHeal},
                                                                {"Effect_BURN", "GameObject", kHeal}});
    hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
    manager_ = engine::Object::Create("EffectManager")->AddComponent<EffectManager>();
    Frames(1);
  }
  // The folder holding the package goes last, so the file is still there while the base class
  // tears the engine down.
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  // The defaults give a single run at (1, 2), flipped in x, in sorting order 5. A scale of 0
  // leaves the template's own scale, and a null follow also turns the follow flag off.
  Effect* Spawn(EffectManager::eEffectType type, bool loop = false, float time = 0, float scale = 0,
                engine::Object* follow = nullptr) {
    return manager_->Spawn_Effect(type, 1, 2, 5, follow != nullptr, follow, scale, true, loop, time);
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
  EffectManager* manager_ = nullptr;
};

using Type = EffectManager::eEffectType;

TEST_F(EffectManagerTest, FreeEffectsAreReusedInOrder) {
  Effect* a = Spawn(Type::HEAL);
  Effect* b = Spawn(Type::HEAL);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(EffectManager::Instance(), manager_);
  EXPECT_EQ(a->gameObject()->parent(), manager_->gameObject());
  EXPECT_EQ(a->gameObject()->position(), engine::Vec3(1, 2, 0));
  EXPECT_TRUE(a->m_spriteRenderer->flipX);
  EXPECT_EQ(a->m_spriteRenderer->sortingOrder, 5);

  Frames(30, 0.02f);  // three frames of 0.1 s have played through
  EXPECT_TRUE(a->Get_IsPool());
  EXPECT_TRUE(b->Get_IsPool());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(Spawn(Type::HEAL), a);
  EXPECT_EQ(manager_->m_dicEffect[Type::HEAL].size(), 2u);
  EXPECT_NE(Spawn(Type::BURN), a);  // kinds keep their own lists
  // These 0.2 s are short of the 0.3 s a full run takes, so the effect is still busy only if its
  // animation was rewound on reuse.
  Frames(10, 0.02f);
  EXPECT_FALSE(a->Get_IsPool());  // a reused effect plays its animation from the start
}

TEST_F(EffectManagerTest, LoopTimeIgnoresPausesAndBattleSpeed) {
  Effect* e = Spawn(Type::HEAL, true, 3);
  Frames(100, 0.02f);  // 2 s
  engine::Time::setTimeScale(0);
  // Had the pause counted, the total would be 6 s, well past the limit of 3 s, and the effect
  // would be free at the check below.
  Frames(200, 0.02f);  // paused for 4 s
  engine::Time::setTimeScale(1);
  Frames(45, 0.02f);  // 2.9 s in all
  EXPECT_FALSE(e->Get_IsPool());
  Frames(10, 0.02f);
  EXPECT_TRUE(e->Get_IsPool());
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EffectManagerTest, ScaleReleaseAndFollow) {
  Effect* keep = Spawn(Type::HEAL, true, 10, 0);
  EXPECT_EQ(keep->gameObject()->localScale.x, 2.0f);  // the template's scale
  Effect* scaled = Spawn(Type::HEAL, true, 10, 1.5f);
  EXPECT_EQ(scaled->gameObject()->localScale.y, 1.5f);

  keep->Relase();
  keep->Relase();  // a second release does nothing
  EXPECT_TRUE(keep->Get_IsPool());
  EXPECT_EQ(Spawn(Type::HEAL, true, 10), keep);

  auto* unit = engine::Object::Create("Unit");
  unit->setPosition({7, 9, 0});
  Effect* follow = Spawn(Type::HEAL, true, 10, 0, unit);
  Frames(1);
  EXPECT_EQ(follow->gameObject()->position().x, 7.0f);
  // Only x follows the target: y stays at the 2 it was spawned with, though the unit stands at 9.
  EXPECT_EQ(follow->gameObject()->position().y, 2.0f);
  unit->setPosition({-3, 0, 0});
  Frames(1);
  EXPECT_EQ(follow->gameObject()->position().x, -3.0f);
  engine::Object::Destroy(unit);
  Frames(2);  // the target gone: the effect stays where it was
  EXPECT_EQ(follow->gameObject()->position().x, -3.0f);

  EXPECT_EQ(Spawn(Type::POISON), nullptr);  // no template in the package
}

TEST_F(EffectManagerTest, TapEffectOnlyForTheFirstTouchAndOnRealTime) {
  auto& taps = ClickEffectManager::Instance();
  taps.Init(nullptr, {"t0", "t1"});
  // The manager is reached through Instance(), so its list is emptied to make the sizes below
  // count this test's taps alone.
  taps.m_listClickEffect.clear();
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {10, 10});
  Frames(1);
  ASSERT_EQ(taps.m_listClickEffect.size(), 1u);
  EXPECT_FALSE(taps.m_listClickEffect[0]->Get_IsPool());

  engine::Input::InjectTouch(1, engine::TouchPhase::Began, {50, 50});  // a second finger, the first still down
  Frames(1);
  EXPECT_EQ(taps.m_listClickEffect.size(), 1u);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {10, 10});
  engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {50, 50});

  engine::Time::setTimeScale(0);  // tap effects play on while paused
  Frames(10, 0.02f);
  EXPECT_TRUE(taps.m_listClickEffect[0]->Get_IsPool());
  taps.Play_Click_Effect({1, 1, 0});
  taps.Play_Click_Effect({2, 2, 0});
  EXPECT_EQ(taps.m_listClickEffect.size(), 2u);  // the free one was reused first
}

TEST_F(EffectManagerTest, EveryShippedEffectPlaysAndEnds) {
  AssetBundleManager::Instance().UnLoad();
  hgtest::WritePackage(folders_->Data() + "/Bundle/pack.db", hgtest::ShippedAssets());
  AssetBundleManager::Instance().Load();
  std::vector<Effect*> played;
  for (int t = 0; t < EffectManager::kTypeCount; ++t) {
    Effect* e = Spawn(static_cast<Type>(t));
    ASSERT_NE(e, nullptr) << EffectManager::TypeName(static_cast<Type>(t));
    played.push_back(e);
  }
  // The effects are spawned first and then share these 2 s, so each one has to end within that
  // time.
  Frames(100, 0.02f);
  for (Effect* e : played) EXPECT_TRUE(e->Get_IsPool());
}

}  // namespace

// The HP bars of a stage battle as a player meets them: over a hurt ant, enemy and barrier, and the castle's
// on the battle screen with its picture, each filled by the HP left.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "battle/GameSceneFixture.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using GameSceneHpBarsTest = hgtest::GameSceneFixture;
using Dir = GameManager::eDirection;

AI_Info* FirstOf(GameManager::Registry& registry) {
  for (auto& [code, units] : registry)
    for (AI_Info* unit : units) return unit;
  return nullptr;
}

// The bar over a unit: its canvas shows once the unit is hurt, its fill the HP left, with art of its own.
void ExpectUnitBar(AI_Base& unit, float fraction) {
  engine::Object* canvas = unit.gameObject()->FindChild("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::Object* bar = canvas->FindChild("HpProgress");
  ASSERT_NE(bar, nullptr);
  auto* fill = bar->GetComponent<engine::Image>();
  ASSERT_NE(fill, nullptr) << "the bar has no image to fill";
  EXPECT_EQ(fill->sprite, "HpBar_Fill");
  EXPECT_EQ(fill->type, engine::Image::Type::Filled);
  ASSERT_NE(canvas->FindChild("HpFrame"), nullptr);
  EXPECT_EQ(canvas->FindChild("HpFrame")->GetComponent<engine::Image>()->sprite, "HpBar_Frame");
  EXPECT_EQ(canvas->activeSelf(), fraction < 1);
  EXPECT_FLOAT_EQ(fill->fillAmount(), fraction);
  EXPECT_FLOAT_EQ(fill->fillAmount(), unit.Get_Curr_Hp() / unit.Get_Init_Hp());
}

TEST_F(GameSceneHpBarsTest, AHurtAntEnemyAndBarrierFillTheirBarsByTheHpLeft) {
  Open_Stage();
  hub->Spawn_Enemy_OnlySkill(Dir::E_LEFT, 0, hub->Get_EnemySpawnPos(Dir::E_RIGHT));
  Summon("LeftSpawnBtn");
  Frames(5, kSceneStep);
  AI_Info* enemy = FirstOf(hub->Get_Dictionary_EnemyAI());
  AI_Info* ant = FirstOf(hub->Get_Dictionary_AntAI());
  Barrier_AI* barrier = hub->m_castleController->Get_Barrier_AI(Dir::E_RIGHT);
  ASSERT_TRUE(enemy && ant && barrier);
  struct Case {
    const char* who;
    AI_Base* unit;
    float lost;  // of its HP
  };
  for (const Case& c : {Case{"enemy", enemy->Get_AI(), 0.25f}, Case{"ant, sent left", ant->Get_AI(), 0.6f},
                        Case{"barrier", barrier, 0.5f}}) {
    SCOPED_TRACE(c.who);
    ExpectUnitBar(*c.unit, 1);  // whole: no bar
    c.unit->Add_Hp(-c.lost * c.unit->Get_Init_Hp(), false, AI_Base::eAttackType::E_AD);
    ExpectUnitBar(*c.unit, 1 - c.lost);
  }
}

TEST_F(GameSceneHpBarsTest, TheBattleScreenShowsTheCastleAndOnceItIsHurtItsBarAndHp) {
  Open_Stage();
  CastleController* owner = hub->m_castleController;
  Castle_AI* castle = owner->Get_Castle_AI();
  ASSERT_NE(castle, nullptr);
  auto* picture = engine::UI::Find<engine::Image>("BattleCanvas/CastleHp/Castle");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, "Castle_" + std::to_string(owner->Get_CastleCode()));
  engine::Object* bar = engine::UI::FindObject("BattleCanvas/CastleHp/HpBar", true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->activeSelf()) << "a whole castle shows no bar";
  auto* fill = engine::UI::Find<engine::Image>("BattleCanvas/CastleHp/HpBar/Fill", true);
  auto* text = engine::UI::Find<engine::Text>("BattleCanvas/CastleHp/HpBar/Text", true);
  ASSERT_TRUE(fill && text);

  // Each hit leaves the share of HP below; the fill follows it, green, then yellow at 0.6 and red at 0.3.
  struct Step {
    float left;
    engine::Color color;
  };
  const float init = castle->Get_Init_Hp();
  for (const Step& s : {Step{0.8f, {0, 1, 0, 1}}, Step{0.6f, {1, 1, 0, 1}}, Step{0.3f, {1, 0, 0, 1}}}) {
    SCOPED_TRACE(s.left);
    castle->Add_Hp(s.left * init - castle->Get_Curr_Hp(), false, AI_Base::eAttackType::E_AD);
    Frames(1, kSceneStep);
    EXPECT_TRUE(bar->activeInHierarchy());
    EXPECT_FLOAT_EQ(fill->fillAmount(), castle->Get_Curr_Hp() / init);
    EXPECT_NEAR(fill->fillAmount(), s.left, 1e-5f);
    EXPECT_EQ(fill->color.r, s.color.r);
    EXPECT_EQ(fill->color.g, s.color.g);
    EXPECT_EQ(fill->color.b, s.color.b);
    EXPECT_EQ(text->text, std::to_string(static_cast<long long>(castle->Get_Curr_Hp())) + " / " +
                              std::to_string(static_cast<long long>(init)));
  }
  // Healed whole, the bar goes again.
  castle->Add_Hp(init, false, AI_Base::eAttackType::E_AD);
  EXPECT_FALSE(bar->activeSelf());
}

}  // namespace

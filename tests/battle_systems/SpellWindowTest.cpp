// In the battle window: the scroll list, a scroll's detail and its use with its effect, and a commander
// skill fired by a touch on its button.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/GameSceneFixture.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/ScrollController.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using SpellWindowTest = hgtest::GameSceneFixture;
constexpr float kStep = 1.0f / 64;

std::string TextAt(const std::string& path) { return engine::UI::Find<engine::Text>(path)->text; }

TEST_F(SpellWindowTest, APersonUsesAScrollFromTheListAndFiresACommanderSkill) {
  ChartManager::Instance().SetChart(
      "Scroll_Info",
      engine::ParseJson(hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/Scroll_Info.json")).value);
  ASSERT_TRUE(Open_Battle());
  GameManager* hub = GameManager::Instance();
  MoneyController* money = hub->m_moneyController;

  hub->m_scrollController->Add_Scroll(0);  // a scroll of brood: the population cap rises by its ability
  const int cap = money->Get_Max_Population();
  EXPECT_EQ(TextAt("AidButtonCanvas/ScrollBtn/Alarm"), "1");
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ScrollBtn"));
  Frames(30, kStep);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollInfoPanel/Box/List/ScrollInfoContent"));
  Frames(30, kStep);
  EXPECT_EQ(TextAt("ScrollCanvas/ScrollDetailPanel/Name"), ItemCodeManager::Get_Scroll_Name(0));
  EXPECT_EQ(TextAt("ScrollCanvas/ScrollDetailPanel/Exp"), ItemCodeManager::Get_Scroll_Exp(0));
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollDetailPanel/UseBtn"));
  EXPECT_EQ(money->Get_Max_Population(), cap + 1);
  EXPECT_EQ(TextAt("AidButtonCanvas/ScrollBtn/Alarm"), "0");
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollInfoPanel/Box/CloseBtn"));
  Frames(1, kStep);

  // Commander 0's second skill rerolls the hand for its red jelly.
  const int redJelly = money->Get_RedJelly();
  engine::Object* skill = engine::UI::FindObject("CommanderSkillCanvas/CommanderSkill_1");
  ASSERT_NE(skill, nullptr);
  const engine::Vec2 at = engine::RectTransform::Of(skill)->ScreenRect().center();
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
  Frames(1, kStep);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
  Frames(1, kStep);
  EXPECT_TRUE(hub->m_cardController->Get_IsCardReroll());
  EXPECT_EQ(money->Get_RedJelly(), redJelly - 30);
  EXPECT_EQ(TextAt("CommanderSkillCanvas/CommanderSkill_1/RemainCount"), "0 / 1");
}

}  // namespace

// The battle screen's aids on the shipped battle: the between-wave replacement, the unit information
// panel with the coming wave's preview and the front line, and the option panel with the battle speed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/AI_InfoController.h"
#include "battle/AI_InfoPanel.h"
#include "battle/EnemyInfoContent.h"
#include "battle/GameManager.h"
#include "battle/GameSceneFixture.h"
#include "battle/InGameOptionController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/ReplaceController.h"
#include "battle/ReplacementObject.h"
#include "battle_systems/CardInfo.h"
#include "battle_systems/InGameRelicController.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"

namespace {

using Dir = GameManager::eDirection;
// 1/64 is a power of two and so exact in a float: 32 steps add up to exactly 0.5 s, with no
// rounding to blur the cool-down and play-time checks.
constexpr float kStep = 1.0f / 64;

// Notes each trigger with its context instead of acting on it. The answer is always false, so the
// caller is told that no relic took effect.
struct RecordingRelics : InGameRelicController {
  std::vector<std::pair<int, std::string>> fired;
  bool Check_UseRelic(int trigger, const std::string& context) override {
    fired.emplace_back(trigger, context);
    return false;
  }
};

class BattleAidsTest : public hgtest::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    LanguageManager::m_nNationCode = 1;
    // Both texts get a pattern with {0}, so a toast shows which text was chosen and which argument
    // was filled in. Text 3064 with 4 reads "text 3064 4", while 3045, shown without an argument,
    // keeps its {0}.
    for (int text : {3045, 3064}) LanguageManager::m_dicLanguage["Eng"][text] = "text " + std::to_string(text) + " {0}";
  }
  // The options set the engine's scale to 0 and the speed button changes the one in TimeManager.
  // Both would carry over into the next test, so they go back to 1 here even when a test stopped
  // at a failed assertion.
  void TearDown() override {
    TimeManager::Set_TimeScale(1);
    engine::Time::setTimeScale(1);
    GameSceneFixture::TearDown();
  }
  void Open() {
    ASSERT_TRUE(Open_Battle());
    engine::Object* canvas = engine::UI::CreateCanvas("NoticeCanvas", 40);
    canvas->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
    // The recorder replaces the hub's controller after the battle has opened, so triggers fired
    // during the opening are not in its list.
    relics = hub->gameObject()->AddComponent<RecordingRelics>();
    hub->m_relicController = relics;
  }
  // Spawns through the hub, then returns the last live unit listed under the code, or null if
  // there is none. With two live units of one code the result would depend on list order, so each
  // test uses a code once.
  AI_Info* Spawn(Dir side, int code, int cost) {
    hub->Spawn_Ant(side, CardInfo(code, 0, 0, 1, cost));
    AI_Info* last = nullptr;
    for (AI_Info* unit : hub->Get_Dictionary_AntAI()[code])
      if (unit->Get_IsLive()) last = unit;
    return last;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (NoticeObject* n : NoticeController::Instance()->m_listNoticeObj)
      if (!n->Get_IsPool() && n->m_sNoticeText) out.push_back(n->m_sNoticeText->text);
    return out;
  }
  static std::string TextAt(const std::string& path) { return engine::UI::Find<engine::Text>(path)->text; }

  RecordingRelics* relics = nullptr;
};

// ---------------- Replacement ----------------

TEST_F(BattleAidsTest, ReplacementListsLiveAntsBySideSwapsAndSellsForThirtyPercent) {
  Open();
  ReplaceController* replace = hub->m_replaceController;
  ASSERT_NE(replace, nullptr);
  replace->Enable_Replacement(true);
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ReplaceBtn"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"text 3045 {0}"}) << "no ant on the field";
  EXPECT_FALSE(replace->Get_IsOpen());

  Spawn(Dir::E_LEFT, 1, 10);
  // Code 1 is spawned before code 0, so the ascending order checked below cannot come from the
  // order of spawning.
  Spawn(Dir::E_LEFT, 0, 20);
  AI_Info* right = Spawn(Dir::E_RIGHT, 2, 7);
  AI_Info* dead = Spawn(Dir::E_RIGHT, 3, 3);
  dead->Get_AI()->Die();
  Frames(2, kStep);
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ReplaceBtn"));
  Frames(30, kStep);
  ASSERT_TRUE(replace->Get_IsOpen());
  std::vector<std::pair<int, int>> shown;  // code, sale price of the rows in use, in list order
  for (ReplacementObject* row : replace->Get_Rows())
    if (!row->Get_IsPool()) shown.emplace_back(row->Get_Code(), row->Get_SalePrice());
  // The sale price is 30 percent of the cost with the fraction dropped: 20 gives 6, 10 gives 3,
  // and 7 gives 2.1, shown as 2.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 6}, {1, 3}, {2, 2}})) << "ascending codes, no dead ant";
  EXPECT_EQ(TextAt("ReplaceCanvas/ReplacePanel/Box/LeftPopulation"), "2");
  EXPECT_EQ(TextAt("ReplaceCanvas/ReplacePanel/Box/RightPopulation"), "1");
  EXPECT_FALSE(hub->m_moveCamera->Get_CanMove());
  EXPECT_FALSE(hub->m_aiInfoController->Get_IsCanShowUnitInfo());

  // A swap moves the right ant to the left and both population texts follow.
  ReplacementObject* rightRow = replace->Get_Rows()[2];
  // Row 2 is the right ant, code 2, by the order checked above. Three taps leave it selected for
  // the swap: on, off, on.
  rightRow->OnClick_Select();
  rightRow->OnClick_Select();
  EXPECT_EQ(replace->Get_SelectNum(), 0) << "a second tap unselects";
  rightRow->OnClick_Select();
  ASSERT_TRUE(engine::UI::Click("ReplaceCanvas/ReplacePanel/Box/SwapBtn"));
  EXPECT_EQ(right->Get_Direction(), Dir::E_LEFT);
  EXPECT_EQ(TextAt("ReplaceCanvas/ReplacePanel/Box/LeftPopulation"), "3");
  EXPECT_EQ(TextAt("ReplaceCanvas/ReplacePanel/Box/RightPopulation"), "0");
  EXPECT_EQ(replace->Get_SelectNum(), 0);

  // Selling the ants of costs 10 and 20: one notice of 9, red jelly +9, triggers 9 then 108.
  const int jelly = hub->m_moneyController->Get_RedJelly();
  for (ReplacementObject* row : replace->Get_Rows())
    if (!row->Get_IsPool() && (row->Get_Cost() == 10 || row->Get_Cost() == 20)) row->OnClick_Select();
  EXPECT_EQ(TextAt("ReplaceCanvas/ReplacePanel/Box/SalePrice"), "+ 9");
  relics->fired.clear();
  ASSERT_TRUE(engine::UI::Click("ReplaceCanvas/ReplacePanel/Box/SaleBtn"));
  EXPECT_EQ(hub->m_moneyController->Get_RedJelly(), jelly + 9);
  // Two ants sold at once fire trigger 9 one time with the total as its text, 6 + 3 = 9, and then
  // 108 with no context. A call for each ant would give two entries for trigger 9 and fail here.
  EXPECT_EQ(relics->fired, (std::vector<std::pair<int, std::string>>{{9, "9"}, {108, ""}}));
  Frames(2, kStep);
  int listed = 0;
  for (ReplacementObject* row : replace->Get_Rows()) listed += row->Get_IsPool() ? 0 : 1;
  EXPECT_EQ(listed, 1) << "the sold ants leave the list";

  // The next wave's start closes the panel and hides the button.
  replace->Enable_Replacement(false);
  EXPECT_FALSE(replace->Get_IsOpen());
  EXPECT_TRUE(hub->m_moveCamera->Get_CanMove());
}

// ---------------- Options and speed ----------------

TEST_F(BattleAidsTest, OptionsPauseTheBattleAndTheSpeedCyclesWithItsCoolDown) {
  Open();
  InGameOptionController* options = hub->m_InGameOptionController;
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/OptionBtn"));
  // The pause acts on the engine's time scale; the battle speed is a separate value in
  // TimeManager, which the speed button changes below.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const float played = hub->Get_PlayTime();
  Frames(10, kStep);
  EXPECT_EQ(hub->Get_PlayTime(), played) << "play time stands still while the options are open";
  EXPECT_FALSE(hub->m_aiInfoController->Get_IsCanShowUnitInfo());
  ASSERT_TRUE(engine::UI::Click("OptionCanvas/OptionPanel/Box/CloseBtn"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(hub->m_aiInfoController->Get_IsCanShowUnitInfo());

  // Without a subscription: 1, 1.5, 1; a tap inside the 5-s cool-down is refused with the whole seconds left.
  EXPECT_EQ(TextAt("AidButtonCanvas/SpeedBtn/Text"), "x1.0");
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/SpeedBtn"));
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.5f);
  EXPECT_EQ(TextAt("AidButtonCanvas/SpeedBtn/Text"), "x1.5");
  // 32 steps of 1/64 s use up 0.5 of the 5 s, leaving 4.5, which the notice gives as 4. The
  // refused tap leaves the speed at 1.5.
  for (int i = 0; i < 32; ++i) Frames(1, kStep);  // half a second
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/SpeedBtn"));
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.5f);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"text 3064 4"});
  // 320 steps are 5 s, more than the 4.5 s left, so the next tap counts again. It goes from 1.5
  // back to 1, since 2 is not in the cycle without a subscription.
  Frames(5 * 64, kStep);
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/SpeedBtn"));
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.0f);
  EXPECT_FALSE(options->Get_IsOpen());
}

TEST_F(BattleAidsTest, SpeedTextsAndSurrenderDuringTheTutorial) {
  EXPECT_EQ(InGameOptionController::SpeedText(1), "x1.0");
  EXPECT_EQ(InGameOptionController::SpeedText(1.5f), "x1.5");
  EXPECT_EQ(InGameOptionController::SpeedText(2), "<color=#ff5050>x2.0</color>");

  Open();
  InGameOptionController* options = hub->m_InGameOptionController;
  auto* tutorial = InGameTutorialController::Instance();
  ASSERT_NE(tutorial, nullptr);
  Player::Instance().Set_Tutorial_Level(0);
  tutorial->Check_Tutorial();
  // -1 asks whether any step of the tutorial is running. Without this assertion the surrender
  // below could be tried outside the tutorial and would prove nothing.
  ASSERT_TRUE(tutorial->Get_IsTutorial(-1));
  options->OnClick_Open_Option();
  options->OnClick_Open_SurrenderPanel();
  options->OnClick_Surrender();
  EXPECT_TRUE(options->Get_IsOpen()) << "surrender does nothing in the tutorial";
  EXPECT_NE(hub->Get_StageStatus(), GameManager::eStatus::E_GAMEOVER);
}

TEST_F(BattleAidsTest, TheOptionsShowTheEquippedRelicsAndTheirDetailGivesTheBackKeyBack) {
  Load_AllDefaultCharts();
  Hold_Relic(117);
  Player::Instance().Set_Array_EquippedRelic({117, -1, -1, -1, -1, -1});
  Open();
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/OptionBtn"));
  const std::string rows = "OptionCanvas/OptionPanel/Box/Relics/";
  EXPECT_FALSE(TextAt(rows + "Slot_0/Name").empty());
  EXPECT_FALSE(engine::UI::FindObject(rows + "Slot_1/MoreInfoBtn", true)->activeSelf()) << "an empty slot";
  EXPECT_TRUE(engine::UI::FindObject(rows + "Slot_5/Lock", true)->activeSelf()) << "a slot the level has not opened";

  ASSERT_TRUE(engine::UI::Click(rows + "Slot_0/MoreInfoBtn"));
  engine::Object* popup = engine::UI::FindObject("OptionCanvas/OptionPanel/RelicMoreInformation", true);
  ASSERT_TRUE(popup->activeSelf());
  EXPECT_EQ(TextAt("OptionCanvas/OptionPanel/RelicMoreInformation/Name"), TextAt(rows + "Slot_0/Name"));
  // The back key closes what was opened last. The popup takes the key from the options and must
  // hand it back when it closes, or the second press would not reach them.
  UtilManager::Instance().OnCurrEscape();  // the popup first
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(hub->m_InGameOptionController->Get_IsOpen());
  UtilManager::Instance().OnCurrEscape();  // then the options, which let the battle run again
  EXPECT_FALSE(hub->m_InGameOptionController->Get_IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleAidsTest, ClosingTheOptionsDuringTheCommanderChoiceLeavesTheFieldHeld) {
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  // Waits at most 60 frames of 0.125 s, 7.5 s in all, and stops as soon as the hub exists and has
  // its option controller.
  for (int i = 0; i < 60 && (!GameManager::Instance() || !GameManager::Instance()->m_InGameOptionController); ++i)
    Frames(1, 0.125f);
  hub = GameManager::Instance();
  ASSERT_NE(hub, nullptr);
  Frames(4, 0.125f);
  ASSERT_EQ(hub->Get_StageStatus(), GameManager::eStatus::E_SELECT_COMMANDER);
  // Camera and unit information are switched off before the options open. A close during the
  // battle switches the unit information on again, as the pause test shows; during the commander
  // choice it must leave both off and still bring the time scale back to 1.
  hub->Set_CameraAndUnitInfo(false);
  hub->m_InGameOptionController->OnClick_Open_Option();
  hub->m_InGameOptionController->OnClick_Close_Option();
  EXPECT_FALSE(hub->m_moveCamera->Get_CanMove());
  EXPECT_FALSE(hub->m_aiInfoController->Get_IsCanShowUnitInfo());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---------------- Unit information, preview, front line ----------------

TEST_F(BattleAidsTest, ATapOnAUnitOpensItsLiveStatsAndADeathClosesThem) {
  Open();
  AI_Info* first = Spawn(Dir::E_LEFT, 0, 10);
  AI_Info* second = Spawn(Dir::E_RIGHT, 1, 10);
  // Up in the sky, clear of the hand's cards.
  first->gameObject()->setPosition({-4, 1, 0});
  second->gameObject()->setPosition({4, 1, 0});
  Frames(2, kStep);
  // Aims half a unit above the unit's bottom, so that the point lies on its body, and turns that
  // world point into the screen position a touch carries.
  auto screenOf = [](AI_Info* unit) {
    const engine::Vec3 at = unit->Get_Bottom_Pos() + engine::Vec3{0, 0.5f, 0};
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(at);
    return engine::Vec2{s.x, s.y};
  };
  // Began and Ended go into separate frames, so the press and the release are seen one after the
  // other, as with a real finger.
  auto touch = [this](engine::Vec2 began, engine::Vec2 ended) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, began);
    Frames(1, kStep);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, ended);
    Frames(1, kStep);
  };
  AI_InfoPanel* panel = hub->m_aiInfoController->m_aiInfoPanel;
  touch(screenOf(first), screenOf(second));
  EXPECT_EQ(panel->Get_AI(), nullptr) << "a touch that ends on another unit opens nothing";

  touch(screenOf(first), screenOf(first));
  ASSERT_EQ(panel->Get_AI(), first->Get_AI());
  const AI_Base* ai = first->Get_AI();
  EXPECT_EQ(TextAt("AI_InfoCanvas/AI_InfoPanel/Hp"),
            "HP " + std::to_string(static_cast<int>(ai->Get_Curr_Hp())) + " / " +
                std::to_string(static_cast<int>(ai->Get_Init_Hp())));
  first->Get_AI()->Die();
  Frames(1, kStep);
  EXPECT_EQ(panel->Get_AI(), nullptr) << "a dead unit closes its panel";
}

TEST_F(BattleAidsTest, ThePreviewCountsTheComingWaveBySideAndTheFrontLineFollowsTheAnts) {
  Open();
  AI_InfoController* info = hub->m_aiInfoController;
  const int stage = hub->Get_MainStage();
  GameManager::WaveInfo bosses, enemies;
  // Codes are built from the stage number, so the test does not depend on which stage is open. In
  // stage 0 the bosses are 1, 1, 3 and 9 and the enemies 4, 2 and -1; 9 and -1 lie outside the
  // stage's ranges and get no row.
  bosses[Dir::E_LEFT] = {{6 * stage + 1, 0}, {6 * stage + 1, 0}, {6 * stage + 3, 0}, {6 * stage + 9, 0}};
  enemies[Dir::E_LEFT] = {{10 * stage + 4, 0}, {10 * stage + 2, 0}, {10 * stage - 1, 0}};
  info->Show_ComingWave(enemies, bosses, -1);
  std::vector<std::string> rows;  // type, code and count of the rows shown, top first
  for (EnemyInfoContent* row : info->Get_Rows())
    if (row->gameObject()->activeSelf())
      rows.push_back(std::to_string(static_cast<int>(row->Get_AIType())) + ":" + std::to_string(row->Get_Code()) + ":" +
                     row->m_countText->text);
  const std::string boss1 = std::to_string(6 * stage + 1), boss3 = std::to_string(6 * stage + 3);
  const std::string enemy2 = std::to_string(10 * stage + 2), enemy4 = std::to_string(10 * stage + 4);
  // Bosses, type 2, come first with the higher code on top, then enemies, type 1, with the lower
  // code on top. The boss listed twice becomes one row with x2.
  EXPECT_EQ(rows, (std::vector<std::string>{"2:" + boss3 + ":x1", "2:" + boss1 + ":x2", "1:" + enemy2 + ":x1",
                                            "1:" + enemy4 + ":x1"}))
      << "codes outside the stage's ranges are skipped";
  info->OnClick_Open_EnemyInfo(-1);
  EXPECT_FALSE(info->Get_IsCanShowUnitInfo());
  info->OnClick_Close_EnemyInfoPanel();
  EXPECT_TRUE(info->Get_IsCanShowUnitInfo());

  // With no ant on a side the camera goes to its barrier; else to the outermost ant of that side.
  info->OnClick_FrontLine(1);
  const float barrier = hub->m_castleController->Get_Barrier_AI(Dir::E_RIGHT)->Get_Bottom_Pos().x;
  EXPECT_EQ(info->Get_FrontLineX(), barrier);
  AI_Info* near = Spawn(Dir::E_RIGHT, 0, 10);
  AI_Info* far = Spawn(Dir::E_RIGHT, 1, 10);
  // No frame runs between placing the ants and the tap, so they still stand at 3 and 6. On the
  // right side the larger x is the outermost.
  near->gameObject()->setPosition({3, -3, 0});
  far->gameObject()->setPosition({6, -3, 0});
  info->OnClick_FrontLine(1);
  EXPECT_EQ(info->Get_FrontLineX(), far->Get_Bottom_Pos().x);
}

}  // namespace

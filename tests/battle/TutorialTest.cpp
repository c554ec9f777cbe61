// The first-battle tutorial on the shipped battle, played by a fresh player through the screen's hit test
// and injected touches: every step's messages, the raised controls over the overlay, the reports of the
// battle's parts and the victory that ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/GameSceneFixture.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/UnitSkeletons.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkillButton.h"
#include "battle_systems/InGameStoreController.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "units/AI_Info.h"

namespace {

using Dir = GameManager::eDirection;
constexpr const char* kNickname = "Ari<b>";

engine::Vec2 Centre(engine::Object* o) { return engine::RectTransform::Of(o)->ScreenRect().center(); }

bool Overlap(engine::Object* a, engine::Object* b) {
  const engine::Rect p = engine::RectTransform::Of(a)->ScreenRect(), q = engine::RectTransform::Of(b)->ScreenRect();
  return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

class TutorialTest : public hgtest::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Load_AllDefaultCharts();
    Player::Instance().Set_Tutorial_Level(0);  // a player who has not played the first battle
    Player::Instance().Set_Name(kNickname);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
    engine::Random::InitState(7);
  }

  InGameTutorialController* Tutorial() const { return InGameTutorialController::Instance(); }
  int Step() const { return Tutorial() ? Tutorial()->Get_Tutorial_Index() : -1; }

  /// Loads the battle and waits for the first message.
  void Open() {
    engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
    ASSERT_TRUE(RunUntil([this] { return Tutorial() && Tutorial()->Get_IsShowingMessage(); }));
    hub = GameManager::Instance();
    chart = ChartManager::Instance().GetChart("Tutorial");
  }

  /// Taps each message of the step as the chart gives it, through the hit test; then the step's controls are up.
  void Read_Messages(int step) {
    ASSERT_EQ(Step(), step);
    const int count = ChartCell::Int(chart, row, "MsgNum_0");
    for (int i = 0; i < count; ++i, ++row) {
      ASSERT_TRUE(Tutorial()->Get_IsShowingMessage()) << "step " << step << " message " << i;
      std::string want = ChartCell::Text(chart, row, "Msg_0_" + LanguageManager::Get_Nation_Name());
      if (row == 0) want.replace(want.find("{0}"), 3, "Ari&lt;b>");
      EXPECT_EQ(engine::UI::Find<engine::Text>("TutorialCanvas/MessagePanel/Text")->text, want);
      EXPECT_EQ(Tutorial()->Get_OverlayAlpha(), InGameTutorialController::kOverlayAlpha) << "step " << step;
      ASSERT_TRUE(engine::UI::Click("TutorialCanvas/MessagePanel"));
      Frames(1, kSceneStep);
    }
    if (count == 0) ++row;
    EXPECT_FALSE(Tutorial()->Get_IsShowingMessage()) << "step " << step;
  }
  /// The step's raised controls, with the overlay's alpha behind them.
  void Expect_Raised(int step, const std::vector<engine::Object*>& controls, int alpha = InGameTutorialController::kOverlayAlpha) {
    EXPECT_EQ(Tutorial()->Get_RaisedControls(), controls) << "step " << step;
    EXPECT_EQ(Tutorial()->Get_OverlayAlpha(), alpha) << "step " << step;
    EXPECT_FALSE(engine::UI::FindObject("TutorialCanvas/MessagePanel")) << "step " << step;
  }
  /// A step without a control: the overlay is gone and the last message stays without taking touches.
  void Expect_Open(int step) {
    EXPECT_TRUE(Tutorial()->Get_RaisedControls().empty()) << "step " << step;
    EXPECT_EQ(Tutorial()->Get_OverlayAlpha(), 0) << "step " << step;
    engine::Object* panel = engine::UI::FindObject("TutorialCanvas/MessagePanel");
    ASSERT_NE(panel, nullptr) << "step " << step;
    for (engine::Object* o = engine::UI::Raycast(Centre(panel)).object; o; o = o->parent())
      EXPECT_NE(o, panel) << "step " << step << ": the message takes no touch";
  }
  /// A press of the widget's centre through the presenter's hit test; false when something else took it.
  static bool Tap(engine::Object* widget) {
    engine::Selectable* hit = engine::UI::ClickAt(Centre(widget));
    return hit && hit->gameObject() == widget;
  }
  /// A finger's touch on the widget, for those that read touches themselves (cards, skill buttons).
  void Touch(engine::Object* widget) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, Centre(widget));
    Frames(1, kSceneStep);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Centre(widget));
    Frames(1, kSceneStep);
  }
  bool Reach(int step, float seconds = 10) {
    return RunUntil([this, step] { return Step() == step; }, seconds);
  }
  static engine::Object* Path(const char* path) { return engine::UI::FindObject(path, true); }

  const nlohmann::json* chart = nullptr;
  int row = 0;
};

TEST_F(TutorialTest, AFreshPlayerIsLedThroughAllStepsToTheTutorialVictory) {
  Open();
  CardController* hand = hub->m_cardController;
  CommanderController* commander = hub->m_commanderController;
  // The controls as the screen builds them, found before any of them is raised.
  engine::Object* reroll = Path("AidButtonCanvas/RerollBtn");
  engine::Object* storeButton = Path("AidButtonCanvas/StoreBtn");
  engine::Object* refresh = Path("StoreCanvas/StorePanel/Box/ItemUpdateBtn");
  engine::Object* storeClose = Path("StoreCanvas/StorePanel/Box/CloseBtn");
  engine::Object* scrollButton = Path("AidButtonCanvas/ScrollBtn");
  engine::Object* use = Path("ScrollCanvas/ScrollDetailPanel/UseBtn");
  engine::Object* synergyButton = Path("AidButtonCanvas/SynergyBtn");

  // The arrow under the message pulses: 5 of 255 a frame down to 50, then up to 255 and down again.
  engine::Text* arrow = engine::UI::Find<engine::Text>("TutorialCanvas/MessagePanel/Arrow");
  ASSERT_NE(arrow, nullptr);
  std::vector<int> alphas;
  for (int i = 0; i < 90; ++i, Frames(1, kSceneStep)) alphas.push_back(static_cast<int>(std::lround(arrow->color.a * 255)));
  int turns = 0;
  for (size_t i = 1; i < alphas.size(); ++i) {
    const int step = std::abs(alphas[i] - alphas[i - 1]);
    EXPECT_TRUE(step == 5 || (step == 0 && alphas[i] == 50)) << "frame " << i << ": " << alphas[i - 1] << " to " << alphas[i];
    EXPECT_TRUE(alphas[i] >= 50 && alphas[i] <= 255) << alphas[i];
    if (i > 1) turns += (alphas[i] - alphas[i - 1]) * (alphas[i - 1] - alphas[i - 2]) < 0 ? 1 : 0;
  }
  EXPECT_GE(turns, 1) << "the pulse turns at its ends";

  // 0: the first tile's detail button; nothing else takes a touch.
  Read_Messages(0);
  engine::Object* detail = Tutorial()->m_commanderDetailBtnTr;
  ASSERT_NE(detail, nullptr);
  Expect_Raised(0, {detail});
  EXPECT_EQ(engine::UI::ClickAt(Centre(commander->m_okBtnObj)), nullptr) << "the overlay holds the rest";
  ASSERT_TRUE(Tap(detail));
  EXPECT_EQ(detail->parent()->path(), "CommanderCanvas/CommanderSelectPanel/CommandList/Tiles/CommandPanel")
      << "back under its tile";

  // 1: the message that asks for a look at the skills lies clear of them, read and then as a reminder.
  auto clearOfSkills = [](const char* when) {
    engine::Object* message = engine::UI::FindObject("TutorialCanvas/MessagePanel");
    ASSERT_NE(message, nullptr) << when;
    for (const char* skill : {"Skill_0", "Skill_1"})
      EXPECT_FALSE(Overlap(message, Path((std::string("CommanderCanvas/CommanderSelectPanel/DetailPanel/") + skill).c_str())))
          << when << ": the message covers " << skill;
  };
  clearOfSkills("read");
  Read_Messages(1);
  Expect_Open(1);
  clearOfSkills("reminder");
  ASSERT_TRUE(engine::UI::Click("CommanderCanvas/CommanderSelectPanel/DetailPanel/CloseBtn"));

  Read_Messages(2);
  Expect_Raised(2, {commander->m_okBtnObj}, 0);
  ASSERT_TRUE(Tap(commander->m_okBtnObj));
  ASSERT_TRUE(Reach(3));
  EXPECT_EQ(Tutorial()->Get_OverlayAlpha(), InGameTutorialController::kOverlayAlpha);

  Read_Messages(3);
  Expect_Open(3);
  ASSERT_TRUE(engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn"));
  ASSERT_TRUE(Reach(4));

  Read_Messages(4);
  Expect_Open(4);
  ASSERT_TRUE(RunUntil([] { return engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn"); }));
  ASSERT_TRUE(Reach(5));

  // 5: the hand; a card that reaches the centre ends it.
  Read_Messages(5);
  Expect_Raised(5, {hand->m_parentCardTr});
  Touch(hand->Get_Hand()[0]->gameObject());
  ASSERT_TRUE(Reach(6));
  EXPECT_EQ(hand->m_parentCardTr->parent(), engine::UI::FindObject("CardCanvas"));

  // 6: either side's button; the summon places six more ants, left then right for each code.
  Read_Messages(6);
  Expect_Raised(6, {hand->m_arrSpawnBtnObj[0], hand->m_arrSpawnBtnObj[1]});
  std::vector<std::string> made;
  hub->Set_UnitFactory([&made](const std::string& name, engine::Object* parent) -> AI_Info* {
    made.push_back(name);
    Register_UnitSkeleton(name);
    auto tpl = AssetBundleManager::Instance().LoadGameObject(name);
    engine::Object* o = tpl ? tpl->Instantiate(parent) : nullptr;
    return o ? o->GetComponent<AI_Info>() : nullptr;
  });
  const int summoned = hand->Get_SelectCard()->Get_AntCode();
  ASSERT_TRUE(Tap(hand->m_arrSpawnBtnObj[0]));
  hub->Set_UnitFactory(nullptr);
  EXPECT_EQ(made, (std::vector<std::string>{"Ant_" + std::to_string(summoned), "Ant_0", "Ant_0", "Ant_1001",
                                            "Ant_1001", "Ant_2002", "Ant_2002"}));
  for (auto [code, cost] : {std::pair{0, 50}, {1001, 95}, {2002, 45}}) {
    std::vector<std::pair<Dir, int>> placed;
    for (AI_Info* unit : hub->Get_Dictionary_AntAI()[code])
      if (unit->Get_IsLive()) placed.emplace_back(unit->Get_Direction(), unit->Get_Cost());
    if (code == summoned) placed.erase(placed.begin());
    EXPECT_EQ(placed, (std::vector<std::pair<Dir, int>>{{Dir::E_LEFT, cost}, {Dir::E_RIGHT, cost}})) << code;
  }
  ASSERT_EQ(Step(), 7);

  // 7 and 8: a paid reroll, then the commander's free one.
  Read_Messages(7);
  Expect_Raised(7, {reroll});
  ASSERT_TRUE(Tap(reroll));
  ASSERT_EQ(Step(), 8);
  ASSERT_TRUE(RunUntil([hand] { return !hand->Get_IsCardReroll(); })) << "the skill refuses while a reroll runs";
  // 8: the message names the red jelly the skill's reroll really costs, in both languages.
  const std::string skillKor = ChartCell::Text(chart, row, "Msg_0_Kor"), skillEng = ChartCell::Text(chart, row, "Msg_0_Eng");
  Read_Messages(8);
  ASSERT_EQ(Tutorial()->Get_RaisedControls().size(), 1u);
  engine::Object* skill = Tutorial()->Get_RaisedControls()[0];
  EXPECT_EQ(skill, commander->m_arrSkillBtn[1]->gameObject()) << "commander 0's active skill rerolls";
  const int jellyBefore = hub->m_moneyController->Get_RedJelly();
  Touch(skill);
  ASSERT_TRUE(Reach(9));
  const std::string spent = std::to_string(jellyBefore - hub->m_moneyController->Get_RedJelly());
  EXPECT_NE(spent, "0");
  EXPECT_NE(skillKor.find(spent), std::string::npos) << skillKor;
  EXPECT_NE(skillEng.find(spent), std::string::npos) << skillEng;

  // 9: the wave's start shows the field without moving on; its clear does.
  Read_Messages(9);
  engine::Object* start = hub->m_waveController->m_waveStartBtnObj;
  Expect_Raised(9, {start});
  ASSERT_TRUE(Tap(start));
  EXPECT_EQ(Step(), 9);
  EXPECT_EQ(Tutorial()->m_nT_9_Count, 1);
  Expect_Open(9);
  EXPECT_TRUE(engine::UI::FindObject("TutorialCanvas/MessagePanel"));
  ASSERT_TRUE(Reach(10, 300)) << "wave 0 is cleared";

  // 10 to 13: the store opens, refreshes to its tutorial offers, sells two of them and closes.
  Read_Messages(10);
  Expect_Raised(10, {storeButton});
  ASSERT_TRUE(Tap(storeButton));
  Read_Messages(11);
  Expect_Raised(11, {refresh});
  ASSERT_TRUE(Tap(refresh));
  Read_Messages(12);
  const std::array<engine::Object*, 2> slots = Tutorial()->m_arrStorePanelTr;
  Expect_Raised(12, {slots[0], slots[1]});
  ASSERT_TRUE(Tap(slots[0]->FindDeep("PurchaseBtn")));
  EXPECT_EQ(Step(), 12) << "the first purchase only counts";
  ASSERT_TRUE(Tap(slots[1]->FindDeep("PurchaseBtn")));
  ASSERT_EQ(Step(), 13);
  engine::Object* grid = Path("StoreCanvas/StorePanel/Box/Slots");
  EXPECT_EQ(slots[0]->parent(), grid);
  EXPECT_EQ(slots[0]->GetSiblingIndex(), 0);
  EXPECT_EQ(slots[1]->GetSiblingIndex(), 1);
  Read_Messages(13);
  Expect_Raised(13, {storeClose});
  ASSERT_TRUE(Tap(storeClose));

  // 14 to 17: the scroll list, a scroll's detail, its use and the list's close.
  Read_Messages(14);
  hub->m_storeController->OnClick_Close_Store();
  EXPECT_EQ(Step(), 14) << "a report of another step is ignored";
  Expect_Raised(14, {scrollButton});
  ASSERT_TRUE(Tap(scrollButton));
  Read_Messages(15);
  engine::Object* scrollRow = Tutorial()->m_scrollContentInfoPanel;
  Expect_Raised(15, {scrollRow});
  ASSERT_TRUE(Tap(scrollRow));
  Read_Messages(16);
  Expect_Raised(16, {use});
  ASSERT_TRUE(Tap(use));
  Read_Messages(17);
  Expect_Open(17);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollInfoPanel/Box/CloseBtn"));

  // 18 to 20: a reroll deals three equal cards, one is chosen and composed.
  Read_Messages(18);
  Expect_Raised(18, {reroll});
  ASSERT_TRUE(Tap(reroll));
  ASSERT_TRUE(Reach(19));
  Read_Messages(19);
  const std::vector<engine::Object*> three = Tutorial()->m_arrCardTr;
  ASSERT_EQ(three.size(), 3u);
  Expect_Raised(19, three);
  Touch(three[1]);
  ASSERT_EQ(Step(), 20);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(three[i]->parent(), hand->m_parentCardTr);
    EXPECT_EQ(three[i]->GetSiblingIndex(), i);
  }
  ASSERT_TRUE(RunUntil([hand] { return hand->Get_IsCardCanTouch(); }));
  Read_Messages(20);
  Expect_Raised(20, {hand->m_composeBtnObj}, 0);
  ASSERT_TRUE(Tap(hand->m_composeBtnObj));
  ASSERT_TRUE(Reach(21));

  // 21 and 22: the synergy list opens and closes.
  Read_Messages(21);
  Expect_Raised(21, {synergyButton});
  ASSERT_TRUE(Tap(synergyButton));
  Read_Messages(22);
  Expect_Open(22);
  ASSERT_TRUE(engine::UI::Click("SynergyCanvas/SynergyPanel/Box/CloseBtn"));

  // 23: as 9; its clear leads to the last step, whose victory takes the result's tutorial branch.
  // 23: the message calls the wave the last only when the stage has no wave after it.
  const std::string lastKor = ChartCell::Text(chart, row, "Msg_0_Kor"), lastEng = ChartCell::Text(chart, row, "Msg_0_Eng");
  const bool isLast = hub->m_waveController->Get_Curr_Wave() == hub->m_waveController->Get_Last_Wave();
  EXPECT_EQ(lastKor.find("마지막") != std::string::npos, isLast) << lastKor;
  EXPECT_EQ(lastEng.find("last") != std::string::npos, isLast) << lastEng;
  Read_Messages(23);
  Expect_Raised(23, {start});
  ASSERT_TRUE(RunUntil([start] { return start->activeInHierarchy(); })) << "the button returns after the clear banner";
  ASSERT_TRUE(Tap(start));
  EXPECT_EQ(Tutorial()->m_T_23_Count, 1);
  EXPECT_EQ(Step(), 23);
  ASSERT_TRUE(Reach(24, 300)) << "wave 1 is cleared";
  Read_Messages(24);
  EXPECT_EQ(hub->Get_StageStatus(), GameManager::eStatus::E_GAMEOVER);
  ASSERT_TRUE(RunUntil([] { return Player::Instance().Get_Tutorial_Level() == 1; }, 30));
  ASSERT_NE(hub->m_gameOverController, nullptr);
  EXPECT_TRUE(hub->m_gameOverController->Get_IsTutorial());
  ASSERT_FALSE(link_.logs.empty());
  EXPECT_EQ(link_.logs[0].first, "Success_Tutorial");
  EXPECT_EQ(row, ChartCell::RowCount(chart)) << "every message was shown";
}

TEST_F(TutorialTest, AStepWithoutMessagesRaisesItsControlAtOnce) {
  nlohmann::json rows = nlohmann::json::array();
  rows.push_back({{"MsgNum_0", {{"S", "0"}}}});
  rows.push_back({{"MsgNum_0", {{"S", "1"}}}, {"Msg_0_Eng", {{"S", "close"}}}});
  ChartManager::Instance().SetChart("Tutorial", {{"rows", rows}});
  Player::Instance().Set_Tutorial_Level(0);
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  ASSERT_TRUE(RunUntil([this] { return Tutorial() && !Tutorial()->Get_RaisedControls().empty(); }));
  EXPECT_FALSE(Tutorial()->Get_IsShowingMessage());
  EXPECT_EQ(Tutorial()->Get_RaisedControls(), std::vector<engine::Object*>{Tutorial()->m_commanderDetailBtnTr});
  ASSERT_TRUE(Tap(Tutorial()->m_commanderDetailBtnTr));
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(engine::UI::Find<engine::Text>("TutorialCanvas/MessagePanel/Text")->text, "close")
      << "the next step reads the row after the empty one";
}

}  // namespace

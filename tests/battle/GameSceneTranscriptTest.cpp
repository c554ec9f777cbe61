// Battles on the default charts and the shipped package, played to a fixed seed: on stage 1 - 2 ants
// summoned to both sides hold off the first wave; on stage 1 - 10, with no ant, the castle falls; and
// one battle of stage 1 - 2 that uses every battle system. Each
// run's transcript must match the committed one; HG_WRITE_TRANSCRIPTS=1 rewrites the committed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/BattleTranscript.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkillButton.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameMissionObject.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/InGameStorePanel.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/Scroll_Spell.h"
#include "battle_systems/SynergyController.h"
#include "battle_systems/SynergyObject.h"
#include "battle/GameManager.h"
#include "battle/GameSceneFixture.h"
#include "battle/WaveController.h"
#include "battle_systems/Card.h"
#include "battle_systems/CardController.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/UI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using Status = GameManager::eStatus;

class GameSceneTranscriptTest : public hgtest::GameSceneFixture {
 protected:
  void Open_Stage(int main = 0, int sub = 1) {
    GameSceneFixture::Open_Stage(main, sub);
    if (HasFatalFailure()) return;
    transcript = hub->gameObject()->AddComponent<BattleTranscript>();
  }
  void Expect_Committed(const std::string& file) {
    const std::string path = std::string(HG_FIXTURES_DIR) + "/transcripts/" + file;
    const std::string text = transcript->Get_Text();
    if (std::getenv("HG_WRITE_TRANSCRIPTS")) {
      std::ofstream(path) << text;
      GTEST_SKIP() << "wrote " << path;
    }
    EXPECT_EQ(text, hgtest::ReadFile(path));
  }

  BattleTranscript* transcript = nullptr;
};

TEST_F(GameSceneTranscriptTest, AntsOnBothSidesHoldTheFirstWave) {
  Open_Stage();
  Summon("LeftSpawnBtn");
  Summon("RightSpawnBtn");
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  ASSERT_TRUE(RunUntil([&] { return hub->m_waveController->Get_Curr_Wave() >= 1; }, 300));
  Frames(2, kSceneStep);
  EXPECT_NE(hub->Get_StageStatus(), Status::E_GAMEOVER);
  EXPECT_NE(transcript->Get_Text().find("wave 0 cleared"), std::string::npos) << transcript->Get_Text();
  Expect_Committed("stage_1_2_ants_hold_the_first_wave.txt");
}

TEST_F(GameSceneTranscriptTest, WithNoAntTheCastleFalls) {
  // Stage 1 - 2's castle shoots down its four waves alone; the last sub stage of the first main stage
  // brings enough to wear it down.
  Open_Stage(0, 9);
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  ASSERT_TRUE(RunUntil([&] { return hub->Get_StageStatus() == Status::E_GAMEOVER; }, 1800));
  Frames(2, kSceneStep);
  EXPECT_LE(hub->Get_CastleController()->Get_Castle_AI()->Get_Curr_Hp(), 0);
  Expect_Committed("stage_1_10_the_castle_falls.txt");
}

// Every battle system in one run of stage 1 - 2 on the default charts: the commander chosen, the deal
// with one card exchanged, a reroll, a compose, summons, a store purchase, a spell scroll, a commander
// skill, relic triggers, missions and synergy counts, through the waves to the result.
struct NoticeLog : GetItemController {
  BattleTranscript* transcript = nullptr;
  void Add_GetItemNotice(eItemType kind, const std::string& data) override {
    static const char* names[] = {"red jelly", "jelly pieces", "card", "scroll", "relic", "new synergy",
                                  "synergy", "text"};
    if (transcript) transcript->Note("notice " + std::string(names[static_cast<int>(kind)]) + " " + data);
  }
};

class WholeBattleTest : public GameSceneTranscriptTest {
 protected:
  /// Chooses the commander, marks the hand's first card for exchange and confirms the hand.
  void Open_WithExchange() {
    engine::Random::InitState(23);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 1);
    engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
    bool exchanged = false;
    for (int i = 0; i < 4000 && !Ready(); ++i) {
      Frames(1, kSceneStep);
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
      GameManager* battle = GameManager::Instance();
      if (battle && !transcript) {
        transcript = battle->gameObject()->AddComponent<BattleTranscript>();
        battle->gameObject()->AddComponent<NoticeLog>()->transcript = transcript;
      }
      CardController* hand = battle ? battle->m_cardController : nullptr;
      if (!exchanged && hand && battle->Get_StageStatus() == Status::E_CHANGE_CARD && hand->Get_IsCardCanTouch() &&
          hand->Get_HandCount() == 7) {
        hand->Get_Hand()[0]->OnClick_ChangeCard();
        transcript->Note("exchange card " + std::to_string(hand->Get_Hand()[0]->Get_AntCode()));
        exchanged = true;
      }
      if (exchanged) engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
    }
    ASSERT_TRUE(exchanged);
    ASSERT_TRUE(Ready());
    hub = GameManager::Instance();
  }
  std::string Hand() const {
    std::string text;
    for (const Card* card : hub->m_cardController->Get_Hand())
      text += " " + std::to_string(card->Get_AntCode()) + "*" + std::to_string(card->Get_Star());
    return text;
  }
  /// Rerolls until three equal cards stand in the hand, then composes them.
  void Reroll_And_Compose() {
    CardController* hand = hub->m_cardController;
    auto triple = [&]() -> Card* {
      for (Card* card : hand->Get_Hand())
        if (hand->Check_EqualCard_CardEdge(card->Get_AntCode(), card->Get_Star(), 3)) return card;
      return nullptr;
    };
    for (int i = 0; i < 6 && !triple(); ++i) {
      hand->OnClick_Reroll(false);
      ASSERT_TRUE(RunUntil([&] { return !hand->Get_IsCardReroll() && hand->Get_IsCardCanTouch(); }));
      transcript->Note("reroll:" + Hand());
    }
    Card* card = triple();
    ASSERT_NE(card, nullptr) << Hand();
    card->OnPointer_Down();
    Frames(1, kSceneStep);
    card->OnPointer_Up();
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && hand->Get_SelectCard() == card; }));
    ASSERT_TRUE(hand->m_composeBtnObj->activeSelf());
    // The counters the select panel borrows lie near the button: every point of it takes the tap.
    const engine::Rect area = engine::RectTransform::Of(hand->m_composeBtnObj)->ScreenRect();
    for (float fx : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
      for (float fy : {0.02f, 0.5f, 0.98f}) {
        const engine::Vec2 at{area.x + fx * area.width, area.y + fy * area.height};
        EXPECT_EQ(engine::UI::Raycast(at).selectable, hand->m_composeBtnObj->GetComponent<engine::Button>())
            << "at " << at.x << ", " << at.y;
      }
    ASSERT_TRUE(engine::UI::Click("CardCanvas/CardSelectPanel/ComposeBtn"));
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && !hand->Get_SelectCard(); }));
    transcript->Note("composed:" + Hand());
  }
  void Buy_First_Offer() {
    InGameStoreController* store = hub->m_storeController;
    store->OnClick_Open_Store();
    const int before = store->Get_PurchaseCount();
    for (InGameStorePanel* panel : store->Get_Panels()) {
      if (panel->Get_IsSoldOut() || panel->Get_IsLock() || panel->Get_Price_RJ() > hub->m_moneyController->Get_RedJelly())
        continue;
      transcript->Note("buy slot " + std::to_string(panel->Get_Index()));
      panel->OnClick_Purchase();
      break;
    }
    store->OnClick_Close_Store();
    EXPECT_GT(store->Get_PurchaseCount(), before);
  }
  /// Uses the first held spell scroll through its detail panel.
  void Use_Spell() {
    ScrollController* scrolls = hub->m_scrollController;
    scrolls->OnClick_Open_ScrollInfo();
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents()) {
      if (row->Get_IsPool() || !Scroll_Spell::Get_SpellBook().count(row->Get_ScrollCode())) continue;
      transcript->Note("use scroll " + std::to_string(row->Get_ScrollCode()));
      row->OnClick_Open_Detail();
      ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollDetailPanel/UseBtn"));
      used_scroll = true;
      break;
    }
    if (scrolls->m_scrollInfoCGC->gameObject()->activeSelf()) scrolls->OnClick_Close_ScrollInfo();
  }
  /// Summons what the money and the population allow, up to the count.
  void Summon_Some(int count) {
    for (int i = 0; i < count; ++i) {
      CardController* hand = hub->m_cardController;
      MoneyController* money = hub->m_moneyController;
      size_t pick = hand->Get_Hand().size();
      for (size_t k = 0; k < hand->Get_Hand().size(); ++k) {
        const CardInfoPtr card = hand->Get_Hand()[k]->Get_CardInfo();
        if (card->m_nCost <= money->Get_RedJelly() && money->IsPossiblePopulation(card->m_nPopulation)) {
          pick = k;
          break;
        }
      }
      if (pick == hand->Get_Hand().size()) return;
      transcript->Note("summon " + std::to_string(hand->Get_Hand()[pick]->Get_AntCode()));
      Summon(i % 2 == 0 ? "LeftSpawnBtn" : "RightSpawnBtn", pick);
    }
  }

  /// Presses and releases the first active skill of the chosen commander; true once it is reloading.
  void Use_CommanderSkill() {
    for (CommanderSkillButton* button : hub->m_commanderController->m_arrSkillBtn) {
      if (used_skill || !button || !button->Get_IsActiveSkill() || button->Get_IsReload()) continue;
      button->OnPointer_Down();
      Frames(1, kSceneStep);
      button->OnPointer_Up();
      used_skill = button->Get_IsReload();
      if (used_skill) transcript->Note("commander skill " + std::to_string(button->m_nSkillIndex));
    }
  }

  bool used_scroll = false;
  bool used_skill = false;
};

TEST_F(WholeBattleTest, EveryBattleSystemPlaysThroughToTheResult) {
  Load_AllDefaultCharts();
  Own_Ants();
  for (int code : {6, 208, 309, 116, 15, 12}) Hold_Relic(code);
  Player::Instance().Set_Array_EquippedRelic({6, 208, 309, 116, 15, 12});
  Open_WithExchange();
  if (HasFatalFailure()) return;
  transcript->Note("dealt:" + Hand());
  Reroll_And_Compose();
  if (HasFatalFailure()) return;
  Buy_First_Offer();
  Summon_Some(2);
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  transcript->Note("wave started");
  ASSERT_TRUE(RunUntil([&] { return hub->Get_StageStatus() == Status::E_BATTLE; }));
  Use_Spell();
  Use_CommanderSkill();
  // Later waves: more ants between waves, then the wave started by its button.
  int started = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const int wave = hub->m_waveController->Get_Curr_Wave();
        if (wave > started && Ready() && engine::Object::Find("BattleCanvas/Ready/StartWave")) {
          Summon_Some(2);
          if (engine::UI::Click("BattleCanvas/Ready/StartWave")) transcript->Note("wave started");
          started = wave;
        }
        if (!used_skill && hub->Get_StageStatus() == Status::E_BATTLE) {
          Use_CommanderSkill();
        }
        return hub->Get_StageStatus() == Status::E_GAMEOVER;
      },
      1800));
  EXPECT_TRUE(used_skill);
  Frames(2, kSceneStep);
  EXPECT_TRUE(used_scroll);
  int counted = 0;
  for (SynergyObject* row : hub->m_synergyController->Get_Rows()) {
    counted += row->Get_Progress();
    if (row->Get_Progress() > 0)
      transcript->Note("synergy " + std::to_string(row->Get_SynergyCode()) + " " + row->m_objectiveText->text);
  }
  EXPECT_GT(counted, 0);
  for (const auto& [code, slot] : hub->m_missionController->Get_LiveMissions())
    transcript->Note("mission " + std::to_string(code) + (slot->m_clearObj->activeSelf() ? " cleared" : " open"));
  EXPECT_NE(transcript->Get_Text().find("notice relic 0/6"), std::string::npos);
  EXPECT_NE(transcript->Get_Text().find("wave 0 cleared"), std::string::npos);
  EXPECT_NE(transcript->Get_Text().find("game over"), std::string::npos);
  ASSERT_TRUE(RunUntil([] { return engine::Object::Find("GameOverCanvas/ResultPanel") != nullptr; }));
  Expect_Committed("stage_1_2_every_battle_system.txt");
}

}  // namespace

// The result screen's pacing and texts: the play time formats, the experience bars with their
// level-ups and the stop at the top level, the reward reveal, the gold counter, the statistics popup
// and the buttons that stay off until the result is saved.
#include <gtest/gtest.h>

#include "battle/GameOverFixture.h"
#include "battle/GameOver_MoreInformation.h"
#include "battle/GameOver_RewardItem.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Animator.h"
#include "engine/ui/Image.h"

namespace hgtest {
namespace {

TEST(GameOverPlayTimeTest, ThePlayTimeIsWrittenAsEveryTimeIsAndTheTutorialsAsZero) {
  for (int seconds : {0, 45, 61, 3601})
    EXPECT_EQ(GameOverController::Get_PlayTimeText(seconds, false), UtilManager::CalcTimeToString(seconds)) << seconds;
  EXPECT_EQ(GameOverController::Get_PlayTimeText(3601, true), "00");
}

TEST_F(GameOverTest, TheResultPanelOpensOnceTheAnimationHasPlayedThrough) {
  result->GameOver_Stage(true, false, 0, 1, 3, 61, 0, 7);
  EXPECT_TRUE(result->m_victoryAnimator->gameObject()->activeSelf());
  EXPECT_FALSE(result->m_defeatAnimator->gameObject()->activeSelf());
  EXPECT_TRUE(result->m_dimPanel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return result->m_resultPanel->gameObject()->activeSelf(); }));
  EXPECT_GE(result->m_victoryAnimator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
  EXPECT_FALSE(result->m_victoryAnimator->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("Victory"));
  EXPECT_FALSE(Shown("Defeat"));
  EXPECT_EQ(TextOf("StageNum"), "1 - 2");
  EXPECT_EQ(TextOf("StageName"), "Meadow");
  EXPECT_EQ(TextOf("PlayTime"), "01 : 01");
  EXPECT_EQ(TextOf("Commander/Name"), "Captain");
  EXPECT_EQ(TextOf("Commander/Level"), "LV 0");
  EXPECT_EQ(TextOf("Commander/Progress"), "0 / 10");
}

TEST_F(GameOverTest, TheAccountBarTakesOneLevelUpAFrameAndGrantsAtItsEnd) {
  // Every account level needs 10: 5 held and 12 granted pass level 0 and end at 7 / 10 of level 1.
  P().Set_AccountExp(5);
  result->GameOver_Stage(true, false, 0, 0, 3, 50, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return result->m_resultPanel->gameObject()->activeSelf(); }));
  EXPECT_EQ(TextOf("Account/Gain"), "+ 12");
  EXPECT_EQ(TextOf("Account/Level"), "LV 0");
  EXPECT_EQ(TextOf("Account/Progress"), "5 / 10");
  EXPECT_FALSE(Shown("Account/LevelUp"));
  ASSERT_TRUE(RunUntil([&] { return TextOf("Account/Level") == "LV 1"; }, 2));
  EXPECT_TRUE(Shown("Account/LevelUp"));
  EXPECT_EQ(P().Get_AccountExp(), 5);  // granted only when the bar has filled
  ASSERT_TRUE(RunUntil([&] { return P().Get_AccountExp() == 17; }, 2));
  EXPECT_EQ(TextOf("Account/Progress"), "7 / 10");
  EXPECT_NEAR(result->m_accountView.m_progressBar->fillAmount(), 0.7f, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return !link.saves.empty(); }));
  link.CompleteSaves();
  const std::vector<nlohmann::json> events = analytics.Recorded();
  const auto levelUp = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["event"] == "player level-up"; });
  ASSERT_NE(levelUp, events.end());
  EXPECT_EQ((*levelUp)["values"], (nlohmann::json{"test-player", 1, 0}));
}

TEST_F(GameOverTest, TheBarsStopAtTheTopLevel) {
  // The commander at 295 (level 29) reaches 30 with its 7: "MAX" at once, the experience capped.
  P().Get_CommanderOfCode(0)->m_nExp = 295;
  P().Set_AccountExp(1000);
  ASSERT_EQ(P().Get_AccountLevel(), 30);
  result->GameOver_Stage(true, false, 0, 0, 3, 50, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return result->m_resultPanel->gameObject()->activeSelf(); }));
  // An account at the top shows "MAX" and the commander bar starts in the same frame.
  EXPECT_EQ(TextOf("Account/Progress"), "MAX");
  EXPECT_TRUE(result->m_isComplete_Account);
  EXPECT_EQ(P().Get_AccountExp(), 1000);
  ASSERT_TRUE(RunUntil([&] { return result->m_isComplete_Commander; }, 2));
  EXPECT_EQ(TextOf("Commander/Level"), "LV 30");
  EXPECT_EQ(TextOf("Commander/Progress"), "MAX");
  EXPECT_FLOAT_EQ(result->m_commanderView.m_progressBar->fillAmount(), 1.0f);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Level(), 30);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Exp(), ItemCodeManager::Get_Commander_MaxExp_ForMaxLevel());
}

TEST_F(GameOverTest, RewardEntriesAppearATenthOfASecondApartThenTheGoldCounts) {
  SetChart("Stage_0_Info", {StageRow("3", "GOLD,1500,1500/CARD,2,2")});
  result->GameOver_Stage(true, false, 0, 0, 3, 50, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return !ShownRewards().empty(); }));
  EXPECT_EQ(result->m_rewardContent->children().size(), 3u);  // every entry is made, and granted, at once
  EXPECT_EQ(P().Get_Gold(), 1500);
  // 0.1 s is 6.4 frames of 1/64 s: the next entry shows on the 7th frame.
  const int framesApart = 7;
  for (size_t shown = 1; shown <= 3; ++shown) {
    EXPECT_EQ(ShownRewards().size(), shown);
    EXPECT_FALSE(result->m_isComplete_RewardItem);
    Frames(framesApart - 1, kStep);
    EXPECT_EQ(ShownRewards().size(), shown);
    Frames(1, kStep);
  }
  // The card draws come first, then the other entries in list order.
  EXPECT_EQ(ShownRewards()[0]->m_cornerImage->sprite, "SoulStone");
  // A card piece says how many pieces it gave.
  const engine::Text* pieces = ShownRewards()[0]->m_numText;
  EXPECT_TRUE(pieces->gameObject()->activeInHierarchy());
  EXPECT_GT(pieces->text.size(), 1u);
  EXPECT_EQ(pieces->text[0], 'x') << pieces->text;
  EXPECT_EQ(ShownRewards()[2]->m_numText->text, "+1,500");
  // The counter then climbs for about a second and ends on the grouped total.
  Frames(8, kStep);
  const std::string counting = TextOf("EarnGold");
  EXPECT_NE(counting, "0");
  EXPECT_NE(counting, "1,500");
  ASSERT_TRUE(RunUntil([&] { return TextOf("EarnGold") == "1,500"; }, 1.1f));
}

TEST_F(GameOverTest, WithNoRewardEntriesTheGoldCounterEndsAtOnceOnZero) {
  result->GameOver_Stage(false, false, 0, 0, 0, 50, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return result->m_isComplete_Commander || !link.saves.empty(); }));
  EXPECT_TRUE(result->m_rewardContent->children().empty());
  // Nothing to reveal: the list and the counter end in the frame the commander bar ends.
  EXPECT_TRUE(result->m_isComplete_CountGold || !link.saves.empty());
  EXPECT_EQ(TextOf("EarnGold"), "0");
}

TEST_F(GameOverTest, TheButtonsStayOffUntilTheResultIsSaved) {
  const std::string home = std::string(kPanel) + "Button_Home";
  result->GameOver_Stage(true, false, 0, 0, 3, 50, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return result->m_resultPanel->gameObject()->activeSelf(); }));
  EXPECT_FALSE(engine::UI::Click(home));
  ASSERT_TRUE(RunUntil([&] { return !link.saves.empty(); }));
  EXPECT_FALSE(engine::UI::Find<engine::Button>(home)->interactable);
  link.CompleteSaves();
  Frames(1, kStep);
  EXPECT_TRUE(engine::UI::Find<engine::Button>(home)->IsInteractable());
  ASSERT_TRUE(engine::UI::Click(home));
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Lobby");
}

TEST_F(GameOverTest, TheStatisticsPopupIsBuiltOnceFromTheBattlesCounts) {
  hub->Add_Accumulate_UseScroll(5);
  hub->Add_Accumulate_UseScroll(5);
  SetChart("Scroll_Info", {{{"Code", "5"}, {"Grade", "1"}, {"Name_Eng", "Fire"}}});
  ASSERT_TRUE(Finish(false, 0, 0, 2));
  const std::string popup = std::string(kPanel) + "MoreInformation";
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "Button_MoreInformation"));
  ASSERT_TRUE(Shown("MoreInformation"));
  EXPECT_EQ(TextOf("MoreInformation/Kill_0"), "- text 4005 : 0");
  EXPECT_EQ(TextOf("MoreInformation/Kill_2"), "- text 4007 : 0");
  EXPECT_EQ(TextOf("MoreInformation/UseRedJelly"), "0");
  ASSERT_EQ(result->m_moreInformation->m_scrollContent->children().size(), 1u);
  EXPECT_EQ(TextOf("MoreInformation/ScrollContent/ScrollRow/Count"), "x2");
  EXPECT_EQ(TextOf("MoreInformation/ScrollContent/ScrollRow/Name"), "Fire");
  ASSERT_TRUE(engine::UI::Click(popup + "/Button_Close"));
  EXPECT_FALSE(Shown("MoreInformation"));
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "Button_MoreInformation"));
  EXPECT_EQ(result->m_moreInformation->m_scrollContent->children().size(), 1u);
}

}  // namespace
}  // namespace hgtest

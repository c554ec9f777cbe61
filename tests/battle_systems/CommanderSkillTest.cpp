// Commander skills on their buttons: costs and their refusals, stored uses and the reload at the battle
// speed, the long press, the timed reflection, the healing every second and commander 2's jelly and
// scrolls, with the unique characteristics that change them.
#include "battle_systems/CommanderSkills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkillButton.h"
#include "battle_systems/CommanderSkillScreen.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/ui/NoticeController.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "units/CastleFixture.h"

namespace {

// Presses commander skill buttons in a running castle scene and checks what each use spends,
// changes and reports. Choose writes these chart cells, adds the commander with its levels and
// completes the panel, so it has to come before any press. A tap then reaches the skill through
// its button, and the result is read from the jelly balance, the button's texts, the toasts and
// the mission lines in the shared log. Time passes only by running frames, while the battle speed
// is a global setting.
struct SkillChart {
  std::string type0 = "PASSIVE", cost0 = "0/0";
  std::string cost1 = "30/0", reload = "7.9";
};

class CommanderSkillTest : public hgtest::CastleTest {
 protected:
  void SetUp() override {
    CastleTest::SetUp();
    LanguageManager::m_nNationCode = 1;
    // Each toast text is written under its own number, so a test can tell from the text which
    // refusal was shown.
    for (int text : {3020, 3021, 3047}) LanguageManager::m_dicLanguage["Eng"][text] = "text " + std::to_string(text);
    StartCastle();
    engine::Object* root = hub->gameObject();
    hub->m_moneyController = jelly = root->AddComponent<MoneyController>();
    hub->m_commanderController = commander = root->AddComponent<CommanderController>();
    // The buttons are built once and filled again by each Choose, which lets one test go through
    // several commanders.
    Build_CommanderSkillButtons(*commander);
    engine::Object* canvas = engine::UI::CreateCanvas("NoticeCanvas", 30);
    canvas->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
  }
  void TearDown() override {
    // The time scale is static, so a test that leaves it at 2 would speed up the tests after it.
    TimeManager::Set_TimeScale(1);
    CastleTest::TearDown();
  }

  /// Chooses the commander with the unique characteristics of the levels, as its confirmed choice does.
  void Choose(int code, std::vector<int> levels, SkillChart cells = {}) {
    // The card list is left empty, so completing the panel adds no card to the deck. Skill 1 is
    // always active, and the type of skill 0 comes from the cells.
    ChartManager::Instance().SetChart(
        "Commander_" + std::to_string(code),
        {{"rows", {{{"Card", Cell("")}, {"Skill_0_Type", Cell(cells.type0)}, {"Skill_0_Cost", Cell(cells.cost0)},
                    {"Skill_1_Type", Cell("ACTIVE")}, {"Skill_1_Cost", Cell(cells.cost1)},
                    {"Skill_1_ReloadTime", Cell(cells.reload)}}}}});
    Commander::CharacteristicMap chosen;
    for (int level : levels) chosen[level] = 1;
    Commander record;
    record.Init(code, 0, 0, 0, chosen, {});
    Player::Instance().Add_Commander(record);
    // Setting the code directly takes the place of a tap on a tile, and must come before the panel
    // is completed.
    commander->m_nSelectCommander = code;
    commander->Complete_CommanderPanel();
    // Whatever the choice itself reported is dropped, so the counts cover only what the test does
    // next.
    log.clear();
  }
  CommanderSkillButton* Button(int index) const { return commander->m_arrSkillBtn[static_cast<size_t>(index)]; }
  /// A press and a release one frame later.
  void Tap(CommanderSkillButton* button) {
    // The release comes one frame after the press, far below the long press time, so it counts as
    // a use.
    button->OnPointer_Down();
    Frames(1, kStep);
    button->OnPointer_Up();
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    // Notices that are back in the pool are left out, since only those on screen matter.
    for (NoticeObject* n : NoticeController::Instance()->m_listNoticeObj)
      if (!n->Get_IsPool() && n->m_sNoticeText) out.push_back(n->m_sNoticeText->text);
    return out;
  }
  int Missions(const std::string& code) const { return Count("Mission." + code); }

  MoneyController* jelly = nullptr;
  CommanderController* commander = nullptr;
};

TEST_F(CommanderSkillTest, StoredUsesReloadOneAtATimeAtTheBattleSpeed) {
  // Level 15 allows a second stored use, where the other tests have one. The cost 30/5 means 30
  // red jelly and 5 jelly pieces.
  Choose(0, {15}, {.cost1 = "30/5"});
  jelly->Add_RedJelly(500);
  jelly->Add_JellyPiece(10);
  CommanderSkillButton* reroll = Button(1);
  EXPECT_EQ(reroll->m_costText->text, "<color=#FF3232>30</color>");  // only the red jelly shows
  EXPECT_EQ(reroll->m_remainCountText->text, "2 / 2");
  TimeManager::Set_TimeScale(2);

  Tap(reroll);
  const double reloadStart = engine::Time::time();
  EXPECT_EQ(reroll->m_remainCountText->text, "1 / 2");
  EXPECT_TRUE(reroll->Get_IsReload());
  Frames(1, kStep);
  EXPECT_EQ(reroll->m_reloadText->text, "7");  // 7.9 seconds less two frames of battle time
  // The first reroll has to be over before the second tap, or that tap would meet a reroll still
  // running.
  ASSERT_TRUE(RunUntil([&] { return !hub->m_cardController->Get_IsCardReroll(); }, 1));
  const float left = reroll->Get_Remain_ReloadTime();
  Tap(reroll);  // the second use leaves the running reload as it is
  EXPECT_EQ(reroll->m_remainCountText->text, "0 / 2");
  // The time left keeps falling, which shows that the second use did not start the reload again at
  // 7.9.
  EXPECT_LT(reroll->Get_Remain_ReloadTime(), left);
  // Two uses take 2 x 30 from 500 and 2 x 5 from the 10 pieces.
  EXPECT_EQ(jelly->Get_RedJelly(), 440);  // both costs, twice
  EXPECT_EQ(jelly->Get_JellyPiece(), 0);
  EXPECT_EQ(Missions("14"), 2);
  EXPECT_EQ(Missions("32"), 2);
  EXPECT_EQ(Missions("6") + Missions("25") + Missions("26"), 0);  // the free reroll is no reroll

  ASSERT_TRUE(RunUntil([&] { return reroll->Get_Skill()->Get_RemainSkillCount() == 1; }, 5));
  // 7.9 seconds of battle time pass in 3.95 seconds of frames at speed 2; one frame of tolerance
  // covers the step in which the use comes back.
  EXPECT_NEAR(engine::Time::time() - reloadStart, 7.9 / 2, kStep);  // half the frame time at speed 2
  EXPECT_TRUE(reroll->Get_IsReload());  // the next use comes back in a new reload
  EXPECT_FLOAT_EQ(reroll->Get_Remain_ReloadTime(), 7.9f);
  ASSERT_TRUE(RunUntil([&] { return !reroll->Get_IsReload(); }, 5));
  EXPECT_EQ(reroll->m_remainCountText->text, "2 / 2");
  EXPECT_EQ(reroll->m_reloadText->text, "");
}

TEST_F(CommanderSkillTest, ALongPressAndAPassiveButtonUseNothing) {
  Choose(0, {});
  jelly->Add_RedJelly(500);
  CommanderSkillButton* reroll = Button(1);
  reroll->OnPointer_Down();
  // The division is cut to a whole number of frames, so one more is added to be sure of passing
  // the limit.
  Frames(static_cast<int>(CommanderSkillButton::kLongPressTime / kStep) + 1, kStep);
  reroll->OnPointer_Up();
  // Button 0 is passive in the default cells, so even a short tap does nothing and shows no toast.
  Tap(Button(0));
  EXPECT_EQ(reroll->Get_Skill()->Get_RemainSkillCount(), 1);
  EXPECT_FALSE(hub->m_cardController->Get_IsCardReroll());
  EXPECT_EQ(jelly->Get_RedJelly(), 500);
  EXPECT_TRUE(Toasts().empty());
  // A passive skill has no uses to count and no price, so both displays are hidden.
  EXPECT_FALSE(Button(0)->m_remainCountText->gameObject()->activeSelf());
  EXPECT_FALSE(Button(0)->m_costPanel->activeSelf());

  Tap(reroll);  // a short press uses it
  EXPECT_EQ(reroll->Get_Skill()->Get_RemainSkillCount(), 0);
}

TEST_F(CommanderSkillTest, ARefusedUseSpendsNothingAndReportsNoMission) {
  struct Case {
    int code;
    std::string cost;
    std::string toast;
  };
  // Each case is refused for its own reason: no jelly is ever added here, so 30 red jelly or 5
  // pieces cannot be paid, and the free reflection is stopped by the two-way castle attack.
  const std::vector<Case> cases = {{0, "30/0", "text 3020"}, {2, "0/5", "text 3021"}, {1, "0/0", "text 3047"}};
  owner->Set_IsCastle_AttackOfTwoWay(true);  // a two-way castle scroll runs: no reflection
  for (const Case& k : cases) {
    Choose(k.code, {}, {.cost1 = k.cost});
    const int redJelly = jelly->Get_RedJelly(), pieces = jelly->Get_JellyPiece();
    Tap(Button(1));
    EXPECT_EQ(Toasts().back(), k.toast);
    // The stored use must still be there and no reload may run, so the player can try again at
    // once.
    EXPECT_EQ(Button(1)->Get_Skill()->Get_RemainSkillCount(), 1) << k.code;
    EXPECT_FALSE(Button(1)->Get_IsReload());
    EXPECT_EQ(jelly->Get_RedJelly(), redJelly);
    EXPECT_EQ(jelly->Get_JellyPiece(), pieces);
    EXPECT_EQ(Missions("14") + Missions("32"), 0);
  }
}

TEST_F(CommanderSkillTest, TheReflectionRunsItsSecondsAndTakesBackOnlyItsOwnShare) {
  Choose(1, {10, 20}, {.cost1 = "0/0", .reload = "30"});
  // These 5 must outlast the skill: the castle goes from 5 to 16 and back to 5, so the end has to
  // subtract the skill's 11 instead of setting zero.
  castle->Set_IsReflection(5);  // another source
  CommanderSkillButton* reflect = Button(1);
  Tap(reflect);
  EXPECT_FLOAT_EQ(castle->Get_Reflection_Ab(), 16);  // 10 and a tenth more
  EXPECT_FLOAT_EQ(left->Get_Reflection_Ab(), 11);
  EXPECT_FLOAT_EQ(right->Get_Reflection_Ab(), 11);
  EXPECT_TRUE(reflect->m_continueObj->activeSelf());
  const double start = engine::Time::time();
  // The limit of 25 seconds lies between the 20 of the effect and the 30 of the reload, so an
  // effect that lasted as long as the reload would fail here.
  ASSERT_TRUE(RunUntil([&] { return !reflect->m_continueObj->activeSelf(); }, 25));
  EXPECT_NEAR(engine::Time::time() - start, 20, 2 * kStep);
  EXPECT_FLOAT_EQ(castle->Get_Reflection_Ab(), 5);
  EXPECT_FLOAT_EQ(left->Get_Reflection_Ab(), 0);
}

TEST_F(CommanderSkillTest, TheHealingComesOncePerSecondOfFrameTimeAndDoublesForLowStructures) {
  castle->Set_Curr_Hp(200);  // 20 percent: doubled
  left->Set_Curr_Hp(700);
  Choose(1, {25});
  // At speed 2 a healing tied to battle time would come twice in these 64 frames and bring the
  // castle to 210. One round of 5 gives 205.
  TimeManager::Set_TimeScale(2);
  Frames(64, kStep);  // one second
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 205);
  // The left structure is not low, so it gets the plain amount.
  EXPECT_FLOAT_EQ(left->Get_Curr_Hp(), 702);
  // A structure at full health must not be healed above its initial value.
  EXPECT_FLOAT_EQ(right->Get_Curr_Hp(), right->Get_Init_Hp());
  Frames(64, kStep);
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 210);
}

TEST_F(CommanderSkillTest, CommanderTwoPaysOnEveryScrollUseAndGrantsAScroll) {
  // The chart has a single scroll, so the random grant can only give code 7.
  ChartManager::Instance().SetChart("Scroll_Info", {{"rows", {{{"Code", Cell("7")}, {"Grade", Cell("0")}}}}});
  Choose(2, {5, 10, 20, 30}, {.cost1 = "41/0"});
  std::set<int> paid;
  // The payment is random from 20 to 30 with both ends included, which makes 11 values. With 300
  // uses it is practically certain that each one appears, and every use also gives one jelly
  // piece.
  for (int i = 0; i < 300; ++i) {
    const int before = jelly->Get_RedJelly();
    commander->Use_Commander_Passive_Skill(2, 0);
    paid.insert(jelly->Get_RedJelly() - before);
  }
  EXPECT_EQ(*paid.begin(), 20);
  EXPECT_EQ(*paid.rbegin(), 30);
  EXPECT_EQ(paid.size(), 11u);
  EXPECT_EQ(jelly->Get_JellyPiece(), 300);
  commander->Use_Commander_Passive_Skill(1, 0);  // not the chosen commander
  EXPECT_EQ(jelly->Get_JellyPiece(), 300);

  EXPECT_EQ(Button(1)->Get_Skill()->Get_Cost_RJ(), 20);  // halved, rounded down
  // The balance is read again because the loop has changed it. The tap must take the halved 20,
  // not the 41 in the chart.
  const int redJelly = jelly->Get_RedJelly();
  Tap(Button(1));
  EXPECT_EQ(Count("Scroll.Add_Scroll 7"), 1);
  EXPECT_EQ(jelly->Get_RedJelly(), redJelly - 20);
}

}  // namespace

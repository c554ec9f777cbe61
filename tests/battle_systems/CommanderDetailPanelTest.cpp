// The commander detail panel of the choice screen: experience, unique characteristic icons, the start
// cards with their merged counts, the explanations and the unit card's characteristic bonuses.
#include "battle_systems/CommanderDetailPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderScreen.h"
#include "battle_systems/CommanderStartCardObject.h"
#include "battle_systems/CommanderUnitDetail.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/CardHandFixture.h"

namespace {

using Stat = StatsManager::eCommanderCharacteristic_Stats;

// Opens the detail panel of the choice screen for owned commanders and reads its texts, icons and
// start cards back. SetUp writes the charts and builds the screen, and each test then adds its
// commanders and runs one frame so that the hub opens the choice before a detail is asked for. The
// panel and its card objects are reused from one commander to the next, so several tests open a
// second commander to show that nothing of the first remains.
const char* kPanel = "CommanderCanvas/CommanderSelectPanel/DetailPanel/";

// Rows are converted one at a time and collected, so a chart can be made from a vector whose
// length is set at run time.
nlohmann::json Chart(const std::vector<hgtest::ChartRow>& rows) {
  nlohmann::json chart = hgtest::MakeChart({});
  for (const hgtest::ChartRow& row : rows) chart["rows"].push_back(hgtest::MakeChart({row})["rows"][0]);
  return chart;
}

class CommanderDetailTest : public hgtest::CardHandTest {
 protected:
  void SetUp() override {
    CardHandTest::SetUp();
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);  // the hub opens the choice
    SceneMoveDataManager::Set_Stage(0, 0);
    // The row index is the characteristic level, from 0 to 30. Rows left empty stand for levels
    // without any data.
    std::vector<hgtest::ChartRow> rows(31);
    rows[0] = {{"Card", "100,100,1001,1001,2002,2002,100,100,1001,1001,2002,2002"},
               {"Skill_0_Name_Eng", "Rally"}, {"Skill_0_Exp_Eng", "Calls the ants"}, {"Skill_0_Cost", "50/2"},
               {"Skill_0_ReloadTime", "30"}};
    // Choice 0 of level 3 gives attackers 10 percent more attack; the unit card test relies on
    // this row.
    rows[3] = {{"Char_0_Target", "ATTACKER"}, {"Char_0_Stat", "ATK"}, {"Char_0_Ab", "10"}};
    // Both choices have a text, so reading the wrong one shows at once. The {0} is replaced by the
    // value of the same choice, here 50.
    rows[15] = {{"Char_1_Exp_Eng", "Heals {0} more"}, {"Char_1_Ab", "50"}, {"Char_0_Exp_Eng", "wrong choice"}};
    ChartManager::Instance().SetChart("Commander_0", Chart(rows));
    ChartManager::Instance().SetChart("Commander_1", hgtest::MakeChart({{{"Card", "1001,1001"}}}));
    // The chart has 40 levels, more than the 30 a commander can reach, so the cap is tested by
    // experience that goes past it.
    std::vector<hgtest::ChartRow> levels(40, {{"Need_Exp", "1000"}});
    ChartManager::Instance().SetChart("Commander_Level", Chart(levels));
    hub->m_commanderController = choice = Build_CommanderScreen();
    panel = choice->m_commanderDetailPanel;
  }
  void Own(int code, int exp, std::optional<Commander::CharacteristicMap> chosen, const std::vector<int>& cards) {
    Commander record;
    record.Init(code, exp, 0, 0, std::move(chosen), cards);
    Player::Instance().Add_Commander(record);
  }
  std::string Text(const std::string& path) const { return engine::UI::Find<engine::Text>(kPanel + path, true)->text; }
  /// The shown start cards as "code xN", in object order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // Merged and unused cards are hidden rather than destroyed, so only active objects count as
    // shown.
    for (CommanderStartCardObject* card : panel->Get_StartCards())
      if (card->gameObject()->activeSelf()) out.push_back(std::to_string(card->Get_AntCode()) + " " + card->m_numText->text);
    return out;
  }

  CommanderController* choice = nullptr;
  CommanderDetailPanel* panel = nullptr;
};

TEST_F(CommanderDetailTest, ExtraStartCardsMergeIntoEarlierOnesAndAReopeningStartsClean) {
  // The chart's six pairs fill objects 0 to 5 and the extra cards start at object 6. The extra
  // 2002 raises object 2 from 2 to 3 and frees its own object; the first 3000 stays in object 7
  // and the second one raises it to 2.
  Own(0, 0, std::nullopt, {2002, 3000, -1, 3000});
  Own(1, 0, std::nullopt, {});
  Frames(1, kStep);
  choice->Open_Commander_Detail(0);
  ASSERT_EQ(panel->Get_StartCards().size(), 16u);
  const std::vector<std::string> first = {"100 x2", "1001 x2", "2002 x3", "100 x2", "1001 x2", "2002 x2", "3000 x2"};
  EXPECT_EQ(Shown(), first);
  EXPECT_EQ(panel->Get_StartCards()[7]->m_bgImage->sprite, "GradePanel_0");
  EXPECT_EQ(panel->Get_StartCards()[7]->m_antImage->sprite, "Icon_Ant_3000");
  EXPECT_EQ(panel->Get_StartCards()[6]->Get_AntCode(), -1);  // merged into base card 2
  EXPECT_EQ(panel->Get_StartCards()[9]->Get_AntCode(), -1);  // merged into object 7

  panel->OnClick_Close();
  choice->Open_Commander_Detail(1);
  // This commander's chart has a single pair, so every other object the first commander used must
  // be hidden again.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1001 x2"}));
  EXPECT_EQ(panel->Get_StartCards().size(), 16u);  // the objects are reused
}

TEST_F(CommanderDetailTest, ExperienceShowsTheLevelsShareAndMaxAtTheTop) {
  // Two levels of 1000 use up 2000, which leaves 500 of the next 1000: level 2 at 50 percent.
  Own(0, 2500, std::nullopt, {});
  // 40,000 would pay for 40 levels, but the level stops at 30 and the bar is shown full.
  Own(1, 1000 * 40, std::nullopt, {});
  Frames(1, kStep);
  choice->Open_Commander_Detail(0);
  EXPECT_EQ(Text("Level"), "Lv.2");
  EXPECT_EQ(Text("ExpPercent"), "50%");
  EXPECT_EQ(Text("ExpProgress"), "500 / 1,000");
  EXPECT_FLOAT_EQ(panel->m_expProgressImage->fillAmount(), 0.5f);

  choice->Open_Commander_Detail(1);
  EXPECT_EQ(Text("Level"), "Lv.30");
  EXPECT_EQ(Text("ExpPercent"), "MAX");
  EXPECT_EQ(Text("ExpProgress"), "MAX");
  EXPECT_FLOAT_EQ(panel->m_expProgressImage->fillAmount(), 1);
}

TEST_F(CommanderDetailTest, UniqueIconsLightOnlyAtChosenMultiplesOfFive) {
  // Icon i stands for level (i + 1) x 5, so level 10 lights icon 1. Level 12 is chosen too but has
  // no icon.
  Own(0, 0, Commander::CharacteristicMap{{10, 0}, {12, 2}}, {});
  Own(1, 0, std::nullopt, {});
  Frames(1, kStep);
  choice->Open_Commander_Detail(0);
  const auto& icons = panel->m_arrUniqueCharacteristicImage;
  ASSERT_EQ(icons.size(), 6u);
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i]->sprite, "Characteristic_Private_0_" + std::to_string(i));
    // Comparing the two conditions checks the lit icon and the five grey ones with one line.
    EXPECT_EQ(icons[i]->color.r == 1, i == 1) << i;
  }
  choice->Open_Commander_Detail(1);  // no characteristic map: all grey
  for (engine::Image* icon : icons) EXPECT_LT(icon->color.r, 1);
}

TEST_F(CommanderDetailTest, ExplanationsReadTheChartAndCloseOnTheNextPress) {
  Own(0, 0, std::nullopt, {});
  Frames(1, kStep);
  choice->Open_Commander_Detail(0);
  // Index 2 is level (2 + 1) x 5 = 15, which is the chart row read.
  panel->OnClick_Characteristic(2);
  EXPECT_EQ(Text("CharacteristicExp/Exp"), "Heals 50 more");  // row 15, choice 1
  panel->OnClick_Skill(0);
  EXPECT_EQ(Text("SkillExp/Name"), "Rally");
  // The chart holds both costs in one cell, 50/2, which is split at the slash; the third text is
  // the reload time.
  EXPECT_EQ(Text("SkillExp/Cost_0"), "50");
  EXPECT_EQ(Text("SkillExp/Cost_1"), "2");
  EXPECT_EQ(Text("SkillExp/Cost_2"), "30");
  EXPECT_TRUE(panel->m_skillExpPanel->activeSelf());
  // A key counts as a press just like a tap. It is injected first and read in the next frame,
  // which closes both explanations.
  engine::Input::InjectKeyDown(engine::KeyCode::Space);
  Frames(1, kStep);
  EXPECT_FALSE(panel->m_skillExpPanel->activeSelf());
  EXPECT_FALSE(panel->m_characteristicExpPanel->activeSelf());
}

TEST_F(CommanderDetailTest, TheUnitCardHoldsTheCommandersBonusOnlyWhileOpen) {
  Own(0, 0, Commander::CharacteristicMap{{3, 0}}, {});
  Frames(1, kStep);
  choice->Open_Commander_Detail(0);
  panel->Get_StartCards()[0]->OnClick_Open_Detail();
  EXPECT_TRUE(panel->m_commanderUnitDetail->gameObject()->activeSelf());
  // The bonus is written into the shared stats so that the unit card can show it, and closing the
  // card must take it out again. Otherwise it would stay in the stats after the preview.
  EXPECT_FLOAT_EQ(stats->Get_Commander_Characteristic_Persent(AI_Base::eClassType::E_ATTACKER, Stat::E_ATK), 10);
  EXPECT_EQ(Text("UnitDetail/Hp"), "100");
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "UnitDetail/CloseBtn"));
  EXPECT_FLOAT_EQ(stats->Get_Commander_Characteristic_Persent(AI_Base::eClassType::E_ATTACKER, Stat::E_ATK), 0);
  // Closing the unit card leaves the detail panel below it open.
  EXPECT_TRUE(panel->gameObject()->activeSelf());
}

}  // namespace

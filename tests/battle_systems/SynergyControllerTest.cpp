// Synergies on small charts: counting of spawns and deaths for normal, specific-grade and image rows,
// the first discovery with its notices and one save, the bonuses read by the stat calculator, the
// E_OTHER bonuses, the order of completed rows, and the panel's tabs and buttons.
#include "battle_systems/SynergyController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/SynergyObject.h"
#include "battle_systems/SynergyObject_Unit.h"
#include "battle_systems/SynergyScreen.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/RecordingServerLink.h"

namespace {

using Kind = GetItemController::eItemType;
using Act = SynergyController::eActivateType;
using Target = SynergyController::eTarget;
using Ability = SynergyController::eAbilityType;

// Overriding the notice call keeps each notice as a kind and data pair in arrival order, so a test
// can compare the whole sequence, not just whether a notice came.
struct SynergyFeed : GetItemController {
  std::vector<std::pair<Kind, std::string>> notices;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { notices.emplace_back(kind, data); }
};
// Only the mission code is kept; the second argument is dropped, so tests can check which mission
// events fire but not their amounts.
struct SynergyMissions : InGameMissionController {
  std::vector<int> events;
  void Check_Mission(int code, int) override { events.push_back(code); }
};
// Stands at step 21 and answers true for that step and for -1. Ending a step records it and moves
// on by one, so the first call stores 21 and the next stores 22, whatever string is passed.
struct SynergyTutorial : InGameTutorialController {
  int step = 21;
  std::vector<int> ended;
  bool Get_IsTutorial(int s) const override { return s == -1 || s == step; }
  void End_Tutorial(const std::string&) override { ended.push_back(step++); }
};

// Builds a chart in the shape the tests feed to ChartManager: a "rows" array of objects whose
// cells are wrapped as {"S": text}. Numbers are given as text too, so {"Code", "1"} becomes
// "Code": {"S": "1"}.
nlohmann::json Rows(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
  nlohmann::json out = {{"rows", nlohmann::json::array()}};
  for (const auto& row : rows) {
    nlohmann::json r = nlohmann::json::object();
    for (const auto& [column, text] : row) r[column] = {{"S", text}};
    out["rows"].push_back(r);
  }
  return out;
}

class SynergyControllerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The synergy chart below carries its texts only in _Eng columns, and the rows are expected to
    // show those under this code.
    LanguageManager::m_nNationCode = 1;
    // Ants 1, 2 and 3 are of grade 0, ant 9 of grade 1.
    ChartManager::Instance().SetChart("Ant_Info", Rows({{{"Code", "1"}, {"Grade", "0"}, {"Synergy", "0/1/2/4"}},
                                                        {{"Code", "2"}, {"Grade", "0"}, {"Synergy", "1/2"}},
                                                        {{"Code", "3"}, {"Grade", "0"}, {"Synergy", "1/3"}},
                                                        {{"Code", "9"}, {"Grade", "1"}, {"Synergy", "3"}}}));
    // Slash lists pair up by position: row 0 gives 10 to ATK and 5 to WHATEVER, and row 2 asks for
    // two deaths of ant 1 and one of ant 2. Row 1 has no plain count: GRADE_0 covers ants 1, 2 and
    // 3, and COUNT_2 asks for each twice, which makes 6.
    ChartManager::Instance().SetChart(
        "Synergy_Info",
        Rows({{{"Code", "0"}, {"Target", "ATTACKER"}, {"UI", "Text"}, {"Activate_Type", "SPAWN"}, {"Objective", "3"},
               {"Condition_Eng", "Summon 3"}, {"Ability", "10/5"}, {"Ability_Type", "ATK/WHATEVER"},
               {"Ability_Eng", "atk +{0}%, hp +{1}%"}},
              {{"Code", "1"}, {"Target", "OTHER"}, {"UI", "Text"}, {"Activate_Type", "SPAWN"},
               {"Objective", "SPECIFIC/GRADE_0/COUNT_2"}, {"Ability", "2.5/3/15"},
               {"Ability_Type", "POPULATION/INCOME/PURCHASE_COST"}, {"Ability_Eng", "pop"}},
              {{"Code", "2"}, {"Target", "ALL"}, {"UI", "Image"}, {"Activate_Type", "DEATH"}, {"Specific_Unit", "1/2"},
               {"Objective", "2/1"}, {"Ability", "4"}, {"Ability_Type", "POPULATION"}, {"Ability_Eng", "pop +{0}"}},
              {{"Code", "3"}, {"Target", "DEFENDER"}, {"UI", "Text"}, {"Activate_Type", "DEATH"}, {"Objective", "1"},
               {"Ability", "7"}, {"Ability_Type", "HP"}, {"Ability_Eng", "hp +{0}%"}},
              {{"Code", "4"}, {"Target", "ATTACKER"}, {"UI", "Text"}, {"Activate_Type", "SPAWN"}, {"Objective", "1"},
               {"Ability", "1"}, {"Ability_Type", "CRIPROB"}, {"Ability_Eng", "cri +{0}"}}}));
    // The player gets one record per chart code, still undiscovered. The discovery test later
    // reads the open flag back from such a record.
    for (int code = 0; code <= 4; ++code) {
      Synergy_Info record;
      record.Set_Code(code);
      Player::Instance().Add_Synergy(record);
    }
    engine::Object* root = engine::Object::Create("GameManager");
    hub = root->AddComponent<GameManager>();
    hub->m_moneyController = money = root->AddComponent<MoneyController>();
    hub->m_missionController = missions = root->AddComponent<SynergyMissions>();
    tutorial = root->AddComponent<SynergyTutorial>();
    feed = root->AddComponent<SynergyFeed>();
    // The controller is stored in the hub before Init, and Init comes last, once the charts, the
    // player's records and the other components are in place.
    hub->m_synergyController = synergies = Build_SynergyScreen();
    synergies->Init();
  }
  // Looks the row up through the current controller on each call, so after a test rebuilds the
  // screen it returns the new row and not one from the earlier battle.
  SynergyObject* Row(int code) const { return synergies->Get_SynergyObject(code); }
  std::string Objective(int code) const { return Row(code)->m_objectiveText->text; }
  // Sends one event per entry, in the order given. A repeated ant is a repeated event, so {2, 2,
  // 2} is three spawns of ant 2.
  void Report(std::initializer_list<int> ants, Act kind) {
    for (int ant : ants) synergies->Check_Synergy(ant, kind);
  }
  // Reads the codes from the children of the list's parent, which is the order on screen. Every
  // child must carry a SynergyObject, as the result is used without a null check.
  std::vector<int> ListOrder() const {
    std::vector<int> codes;
    for (const auto& child : synergies->m_listParent->children())
      codes.push_back(child->GetComponent<SynergyObject>()->Get_SynergyCode());
    return codes;
  }

  GameManager* hub = nullptr;
  MoneyController* money = nullptr;
  SynergyMissions* missions = nullptr;
  SynergyTutorial* tutorial = nullptr;
  SynergyFeed* feed = nullptr;
  SynergyController* synergies = nullptr;
  // gtest builds a new fixture for each test, so the recorded saves start empty, and as a member
  // the link exists before SetUp runs.
  RecordingServerLink link;
};

TEST_F(SynergyControllerTest, RowsShowTheirChartRows) {
  EXPECT_EQ(Row(0)->m_numberingText->text, "No.0");
  EXPECT_EQ(Row(0)->m_conditionText->text, "Summon 3");
  EXPECT_EQ(Objective(0), "0 / 3");
  // The placeholders take the Ability cell's parts by position: "10/5" puts 10 in {0} and 5 in
  // {1}.
  EXPECT_EQ(Row(0)->m_abilityText->text, "atk +10%, hp +5%");
  EXPECT_EQ(Objective(1), "0 / 6");  // three ants of grade 0, twice each
  EXPECT_EQ(Row(2)->m_abilityText->text, "pop +4");
  EXPECT_TRUE(Row(2)->m_typeImageObj->activeSelf());
  EXPECT_FALSE(Row(2)->m_typeTextObj->activeSelf());
  EXPECT_EQ(Row(2)->m_arrSynergyObject_Unit[0]->m_antImage->sprite, "Icon_Ant_1");
  EXPECT_EQ(Row(2)->m_arrSynergyObject_Unit[1]->m_objectiveText->text, "0 / 1");
  // Specific_Unit names two ants, so the third icon slot stays hidden.
  EXPECT_FALSE(Row(2)->m_arrSynergyObject_Unit[2]->gameObject()->activeSelf());
  EXPECT_TRUE(Row(0)->m_QMObj->activeSelf());
  EXPECT_FALSE(Row(0)->m_openObj->activeSelf());
}

TEST_F(SynergyControllerTest, CountingFollowsEachRowsKindAndObjective) {
  // Ant 1 counts for 0, 1 and 4 on spawn, in its cell's order; 4 completes at once, then 0.
  Report({1}, Act::E_SPAWN);
  EXPECT_EQ(Objective(0), "1 / 3");
  // Spawns two and three of ant 1 will add only one more here, as COUNT_2 caps each ant's share at
  // 2.
  EXPECT_EQ(Objective(1), "1 / 6");
  EXPECT_TRUE(Row(4)->Get_IsComplete());
  Report({1, 1}, Act::E_SPAWN);
  EXPECT_TRUE(Row(0)->Get_IsComplete());
  Report({1}, Act::E_SPAWN);
  EXPECT_EQ(Objective(0), "3 / 3");  // a completed row ignores further events

  // The specific-grade row counts each ant at most twice and needs all three.
  EXPECT_EQ(Objective(1), "2 / 6");
  // The third spawn of ant 2 adds nothing: 2 from ant 1 plus 2 from ant 2 gives 4.
  Report({2, 2, 2}, Act::E_SPAWN);
  EXPECT_EQ(Objective(1), "4 / 6");
  Report({3}, Act::E_SPAWN);
  EXPECT_FALSE(Row(1)->Get_IsComplete());
  Report({3}, Act::E_SPAWN);
  EXPECT_TRUE(Row(1)->Get_IsComplete());

  // Deaths count only for death rows; the image row completes on the event that meets its last icon,
  // and an icon may run above its objective first.
  EXPECT_FALSE(Row(2)->Get_IsComplete());
  Report({2, 2}, Act::E_DEATH);
  EXPECT_EQ(Row(2)->m_arrSynergyObject_Unit[1]->m_objectiveText->text, "2 / 1");
  Report({1}, Act::E_DEATH);
  // Three deaths have now been counted, as many as 2 + 1 asks for, yet ant 1 has only one of its
  // two. The surplus on ant 2 does not make up for it, since each icon must meet its own
  // objective.
  EXPECT_FALSE(Row(2)->Get_IsComplete());
  Report({1}, Act::E_DEATH);
  EXPECT_TRUE(Row(2)->Get_IsComplete());
  Report({9, 77}, Act::E_SPAWN);  // a spawn for a death row, and an ant the chart lacks
  EXPECT_FALSE(Row(3)->Get_IsComplete());
}

TEST_F(SynergyControllerTest, TheFirstDiscoveryNoticesBeforeTheActivationAndSavesOnce) {
  // Row 3 has an objective of 1, so this single death both discovers and completes it.
  Report({9}, Act::E_DEATH);
  using N = std::pair<Kind, std::string>;
  EXPECT_EQ(feed->notices, (std::vector<N>{{Kind::E_NEW_SYNERGY, ""}, {Kind::E_SYNERGY_ACIVATE, "3"}}));
  EXPECT_EQ(link.saves, std::vector<std::string>{"SaveTime/Synergy"});
  EXPECT_TRUE(Player::Instance().Get_Synergy(3)->Get_IsOpen());
  EXPECT_TRUE(Row(3)->m_openObj->activeSelf());
  EXPECT_FALSE(Row(3)->m_QMObj->activeSelf());
  EXPECT_EQ(Row(3)->m_ActivatePanelImage->sprite, "CharacteristicPanel_1");
  EXPECT_EQ(missions->events, std::vector<int>{15});

  // The next battle knows it: only the activation notice, no save.
  hub->m_synergyController = synergies = Build_SynergyScreen();
  // Player keeps its record across the rebuild, so the row is open right after Init. Its progress
  // starts again, which is why the same death can complete it a second time.
  synergies->Init();
  EXPECT_TRUE(Row(3)->m_openObj->activeSelf());
  feed->notices.clear();
  Report({9}, Act::E_DEATH);
  EXPECT_EQ(feed->notices, (std::vector<N>{{Kind::E_SYNERGY_ACIVATE, "3"}}));
  // The saves were not cleared along with the notices, so a size of 1 means the second completion
  // added none.
  EXPECT_EQ(link.saves.size(), 1u);
}

TEST_F(SynergyControllerTest, BonusesAreSummedByTargetAndKind) {
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_ATTACKER, Ability::E_ATK_PERCENT, false), 0.0f);
  Report({1, 1, 1}, Act::E_SPAWN);  // synergies 4 and 0
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_ATTACKER, Ability::E_ATK_PERCENT, false), 10.0f);
  // With true the bonus comes back as a fraction, 10 / 100 = 0.1, which a float cannot hold
  // exactly, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(synergies->Get_Synergy_Ability(Target::E_ATTACKER, Ability::E_ATK_PERCENT, true), 0.1f);
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_ATTACKER, Ability::E_HP_PERCENT, false), 5.0f);  // "WHATEVER"
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_ATTACKER, Ability::E_CRI_PROB, false), 1.0f);
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_DEFENDER, Ability::E_ATK_PERCENT, false), 0.0f);
}

TEST_F(SynergyControllerTest, OtherBonusesRaiseCapAndIncomeWhileAClassPopulationBonusDoesNot) {
  const int cap = money->Get_Max_Population(), income = money->Get_PerSecIncome();
  Report({1, 1, 2, 2, 3, 3}, Act::E_SPAWN);  // synergy 1 on E_OTHER: 2.5 population, 3 income, 15 purchase
  // The cap is a whole number, so the 2.5 from the chart raises it by 2.
  EXPECT_EQ(money->Get_Max_Population(), cap + 2);
  EXPECT_EQ(money->Get_PerSecIncome(), income + 3);
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_OTHER, Ability::E_PURCHASE_COST_DISCOUNT, false), 15.0f);
  // Two deaths of ant 1 and one of ant 2 meet both icons of row 2 exactly.
  Report({1, 1, 2}, Act::E_DEATH);  // synergy 2: population on E_ALL_CLASS goes to the stat calculator
  ASSERT_TRUE(Row(2)->Get_IsComplete());
  EXPECT_EQ(money->Get_Max_Population(), cap + 2);
  EXPECT_EQ(synergies->Get_Synergy_Ability(Target::E_ALL_CLASS, Ability::E_INCREASE_POPULATION, false), 4.0f);
}

TEST_F(SynergyControllerTest, CompletedRowsStandFirstInChartOrder) {
  EXPECT_EQ(ListOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
  Report({9}, Act::E_DEATH);
  EXPECT_EQ(ListOrder(), (std::vector<int>{3, 0, 1, 2, 4}));
  Report({1, 1, 1}, Act::E_SPAWN);  // 4, then 0
  // Completion ran 3, 4, 0, but the finished rows are sorted by chart position and not by time.
  // Row 1 stands at 2 / 6 and row 2 has no deaths, so they follow.
  EXPECT_EQ(ListOrder(), (std::vector<int>{0, 3, 4, 1, 2}));
}

TEST_F(SynergyControllerTest, TabsShowTheirTargetAndThePanelEndsTutorialSteps) {
  // Filters by active state because Get_Rows also returns the rows that the current tab hides.
  auto shown = [&] {
    std::vector<int> codes;
    for (SynergyObject* row : synergies->Get_Rows())
      if (row->gameObject()->activeSelf()) codes.push_back(row->Get_SynergyCode());
    return codes;
  };
  EXPECT_EQ(synergies->Get_CurrTab(), Target::E_ALL_CLASS);
  // Row 2 is the only one whose Target is ALL, and this tab is already applied before the panel is
  // opened.
  EXPECT_EQ(shown(), std::vector<int>{2});
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/SynergyBtn"));
  EXPECT_EQ(tutorial->ended, std::vector<int>{21});
  ASSERT_TRUE(engine::UI::Click("SynergyCanvas/SynergyPanel/Box/Tab_3"));
  EXPECT_EQ(shown(), (std::vector<int>{0, 4}));
  EXPECT_EQ(synergies->m_arrTabImage[3]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(synergies->m_arrTabImage[1]->color, engine::Color::White());
  ASSERT_TRUE(engine::UI::Click("SynergyCanvas/SynergyPanel/Box/CloseBtn"));
  // The opening click moved the tutorial to step 22, so closing ends that one. The two clicks must
  // come in this order.
  EXPECT_EQ(tutorial->ended, (std::vector<int>{21, 22}));
  EXPECT_FALSE(synergies->m_cgc->gameObject()->activeSelf());
}

}  // namespace

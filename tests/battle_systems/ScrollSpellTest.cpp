// Scroll spells: the effect of every code on the real castle, money and inventory, the use flow with its
// phase and duplicate refusals and its hooks in order, wave scrolls, and the sale.
#include "battle_systems/Scroll_Spell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GetItemController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollFactory.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/ScrollScreen.h"
#include "battle_systems/Scroll_Shortly.h"
#include "battle_systems/Scroll_ShortlyInfoPanel.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/ui/NoticeController.h"
#include "engine/ui/UI.h"
#include "support/RecordingAnalyticsSink.h"
#include "units/CastleFixture.h"

namespace {

using Kind = GetItemController::eItemType;
using Class = AI_Base::eClassType;
using Def = AI_Base::eDefenseType;
using hgtest::Dir;
using hgtest::Status;

struct Notices : GetItemController {
  std::vector<std::pair<Kind, std::string>> shown;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { shown.emplace_back(kind, data); }
};
// Writes into the same log as the relics and missions, so that their order relative to each other
// can be checked; log has to point at that vector before a skill is used.
struct PassiveLog : hgtest::RecCommander {
  void Use_Commander_Passive_Skill(int code, int index) override {
    log->push_back("Commander.Passive " + std::to_string(code) + " " + std::to_string(index));
  }
};
/// A unit on the field whose class, death and pool state the test sets; it counts its returns to spawn.
struct FieldUnit : AI_Base {
  int sentBack = 0;
  void MoveToSpawnPos() override { ++sentBack; }
  // Sets the flags directly instead of killing the unit, so a dead unit keeps the 50 HP that Place
  // gave it and any healing would show.
  void Set(Class type, bool dead, bool pooled) {
    m_eClassType = type;
    m_isDie = dead;
    m_isPool = pooled;
  }
};

/// One chart row: code, grade, ability and the rules that differ from an immediate scroll usable always.
struct Row {
  int code;
  std::string ability;
  // 0 acts at the use, 1 runs for waveNum wave ends.
  int option = 0;
  std::string waveOption = "ING";
  int waveNum = 0;
  std::string duplicate = "FALSE";
  // 0 allows the use in E_READY alone, 1 in E_BATTLE alone, 2 in both.
  int possibleUse = 2;
  std::string oneShot = "FALSE";
};

class ScrollSpellTest : public hgtest::CastleTest {
 protected:
  void SetUp() override {
    CastleTest::SetUp();
    for (int text : {3023, 3024, 3025}) LanguageManager::m_dicLanguage["Eng"][text] = "text " + std::to_string(text);
    LanguageManager::m_nNationCode = 1;
    StartCastle();
    engine::Object* root = hub->gameObject();
    feed = root->AddComponent<Notices>();
    auto* passive = root->AddComponent<PassiveLog>();
    passive->log = &log;
    hub->m_commanderController = passive;
    engine::Object* canvas = engine::UI::CreateCanvas("NoticeCanvas", 30);
    canvas->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
    SetScrolls({});
  }

  /// The scroll chart of the rows given, after a row for every grade the grants draw from.
  void SetScrolls(std::vector<Row> rows) {
    // Adds codes 99, 199, 299 and 399, so that a grant of any of the four grades finds a code.
    // After n insertions the list has at least n entries, so begin() + grade is valid even for an
    // empty list.
    for (int grade = 0; grade < 4; ++grade) rows.insert(rows.begin() + grade, Row{grade * 100 + 99, "null"});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.code < b.code; });
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    // The grade comes from the code by integer division, as in 113 / 100 = 1.
    for (const Row& r : rows)
      chart["rows"].push_back({{"Code", Cell(std::to_string(r.code))}, {"Grade", Cell(std::to_string(r.code / 100))},
                               {"Name_Eng", Cell("Scroll " + std::to_string(r.code))}, {"Ability", Cell(r.ability)},
                               {"Option", Cell(std::to_string(r.option))}, {"WaveOption", Cell(r.waveOption)},
                               {"WaveNum", Cell(std::to_string(r.waveNum))}, {"Duplicate", Cell(r.duplicate)},
                               {"PossibleUse", Cell(std::to_string(r.possibleUse))}, {"IsOneShot", Cell(r.oneShot)},
                               {"Sell_Price", Cell("70")}});
    ChartManager::Instance().SetChart("Scroll_Info", chart);
    // A new screen replaces the old one at each call, so scrolls held before are not counted any
    // more.
    hub->m_scrollController = scrolls = Build_ScrollScreen();
    scrolls->Init();
  }
  /// A scroll of the code, held in the inventory.
  std::shared_ptr<Scroll_Base> Hold(int code) {
    // The newest scroll of a code is the last of its row, so two calls with one code give two
    // different scrolls. A code that gets no scroll yields null, so Cast needs a code that is in
    // the chart.
    scrolls->Add_Scroll(code);
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents())
      if (!row->Get_IsPool() && row->Get_ScrollCode() == code) return row->Get_Scrolls().back();
    return nullptr;
  }
  std::shared_ptr<Scroll_Base> Cast(int code) {
    auto scroll = Hold(code);
    scroll->Use();
    return scroll;
  }
  int Held() const {
    int n = 0;
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents()) n += row->Get_IsPool() ? 0 : row->Get_ScrollNum();
    return n;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (NoticeObject* n : NoticeController::Instance()->m_listNoticeObj)
      if (!n->Get_IsPool() && n->m_sNoticeText) out.push_back(n->m_sNoticeText->text);
    return out;
  }
  // Registers the unit's AI_Info under the code, which several units may share. At 50 of 100 HP, a
  // heal of 20 percent is visible and does not run into the maximum.
  FieldUnit* Place(GameManager::Registry& registry, int code, Class type, bool dead = false, bool pooled = false) {
    engine::Object* o = engine::Object::Create("Unit_" + std::to_string(code));
    auto* unit = o->AddComponent<FieldUnit>();
    registry[code].push_back(o->AddComponent<AI_Info>());
    unit->Set_Init_Hp(100);
    unit->Set_Curr_Hp(50);
    unit->Set(type, dead, pooled);
    return unit;
  }
  std::vector<std::string> Hooks() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match at the start alone, so rfind serves as a
    // prefix test; the entries keep their order.
    for (const std::string& entry : log)
      if (entry.rfind("Relic.", 0) == 0 || entry.rfind("Mission.", 0) == 0 || entry.rfind("Commander.", 0) == 0)
        out.push_back(entry);
    return out;
  }

  ScrollController* scrolls = nullptr;
  Notices* feed = nullptr;
};

TEST_F(ScrollSpellTest, EachAtUseCodeChangesItsOwnValueByItsAbility) {
  CastleController& c = *owner;
  struct Case {
    int code;
    std::string ability;
    std::function<float()> read;
    std::function<float(float)> expect;  // from the value before the use
  };
  // Values that count whole things drop the fraction: 2.9 raises the population cap by 2 and 3.5
  // the income by 3, while the attack range keeps its 0.5.
  const std::vector<Case> cases = {
      {0, "2.9", [&] { return float(money->Get_Max_Population()); }, [](float v) { return v + 2; }},
      {300, "5", [&] { return float(money->Get_Max_Population()); }, [](float v) { return v + 5; }},
      {11, "3.5", [&] { return float(money->Get_PerSecIncome()); }, [](float v) { return v + 3; }},
      {8, "5", [&] { return c.Get_Castle_Init_Defense(Def::E_MAGICAL); }, [](float v) { return v + 5; }},
      {208, "7", [&] { return c.Get_Barrier_Init_Defense(Dir::E_RIGHT, Def::E_PHYSICAL); }, [](float v) { return v + 7; }},
      {9, "10", [&] { return c.Get_Castle_Init_Hp(); }, [](float v) { return v + v * 10 * 0.01f; }},
      {10, "0.5", [&] { return c.Get_Castle_Curr_AtkRange(); }, [](float v) { return v + 0.5f; }},
      {17, "6", [&] { return c.Get_Castle_Curr_Atk(); }, [](float v) { return v + 6; }},
      {324, "4", [&] { return c.Get_Castle_Init_Atk(); }, [](float v) { return v + 4; }},
      // The used scroll leaves as the granted ones arrive.
      {12, "2", [&] { return float(Held()); }, [](float v) { return v - 1 + 2; }},
      {312, "1", [&] { return float(Held()); }, [](float v) { return v - 1 + 1; }},
  };
  std::vector<Row> rows;
  for (const Case& k : cases) rows.push_back({k.code, k.ability});
  SetScrolls(rows);
  for (const Case& k : cases) {
    // Held before the first reading, so the scroll itself is in the inventory count: code 12
    // leaves v - 1 + 2.
    auto scroll = Hold(k.code);
    // Effects add up from case to case, which is why the expectation starts from the value read
    // just before the use.
    const float before = k.read();
    scroll->Use();
    EXPECT_FLOAT_EQ(k.read(), k.expect(before)) << "scroll " << k.code;
  }
}

TEST_F(ScrollSpellTest, RandomAmountsCoverTheirRangeAndRedJellyNeverReachesTheTop) {
  // Red jelly leaves out the upper bound, 10/20 paying 10 to 19, except that equal bounds pay that
  // very number; jelly pieces include it, 1/3 paying 1 to 3.
  SetScrolls({{7, "10/20"}, {107, "30/30"}, {5, "1/3"}});
  struct Case {
    int code;
    std::function<int()> read;
    std::set<int> amounts;
  };
  std::vector<int> tenToNineteen(10);
  for (int i = 0; i < 10; ++i) tenToNineteen[static_cast<size_t>(i)] = 10 + i;
  const std::vector<Case> cases = {
      {7, [&] { return money->Get_RedJelly(); }, std::set<int>(tenToNineteen.begin(), tenToNineteen.end())},
      {107, [&] { return money->Get_RedJelly(); }, {30}},
      {5, [&] { return money->jellyPieces; }, {1, 2, 3}},
  };
  for (const Case& k : cases) {
    std::set<int> seen;
    // If the ten amounts are equally likely, the chance that 300 casts miss one of them is about 2
    // in 10 trillion.
    for (int i = 0; i < 300; ++i) {
      const int before = k.read();
      Cast(k.code);
      const int paid = k.read() - before;
      seen.insert(paid);
      ASSERT_EQ(feed->shown.back().second, std::to_string(paid));  // the gain notice shows the amount
    }
    // Equal sets mean that each amount came up and that nothing outside the range did.
    EXPECT_EQ(seen, k.amounts) << "scroll " << k.code;
  }
  EXPECT_EQ(feed->shown.back().first, Kind::E_JELLY_PIECE);
}

TEST_F(ScrollSpellTest, HealsReachOnlyLivingUnitsAndStandingBarriers) {
  SetScrolls({{2, "20"}, {3, "10"}, {303, "10/4"}});
  FieldUnit* live = Place(hub->Get_Dictionary_AntAI(), 100, Class::E_DEFENDER);
  FieldUnit* dead = Place(hub->Get_Dictionary_AntAI(), 100, Class::E_DEFENDER, true);
  FieldUnit* pooled = Place(hub->Get_Dictionary_AntAI(), 1001, Class::E_ATTACKER, false, true);
  Cast(2);
  EXPECT_FLOAT_EQ(live->Get_Curr_Hp(), 70);  // 20 percent of the initial 100
  EXPECT_FLOAT_EQ(dead->Get_Curr_Hp(), 50);
  EXPECT_FLOAT_EQ(pooled->Get_Curr_Hp(), 50);

  castle->Set_Curr_Hp(500);
  left->Set_Curr_Hp(100);
  // The barrier falls through real damage, unlike the units above, so its HP after the fall is
  // read and compared, not assumed.
  right->Add_Hp_TrueDamage(nullptr, -1000);
  ASSERT_TRUE(right->Get_IsDie());
  const float fallen = right->Get_Curr_Hp();
  Cast(3);
  // The percentage is of the initial HP: 500 + 10 percent of 1000 for the castle, 100 + 10 percent
  // of 800 for the left barrier.
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 600);
  EXPECT_FLOAT_EQ(left->Get_Curr_Hp(), 180);
  EXPECT_FLOAT_EQ(right->Get_Curr_Hp(), fallen);
  Cast(303);
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 700);
  EXPECT_TRUE(castle->Get_IsInvincibility());
  EXPECT_TRUE(left->Get_IsInvincibility());
  EXPECT_FALSE(right->Get_IsInvincibility());
  const double guarded = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return !castle->Get_IsInvincibility(); }, 5));
  EXPECT_NEAR(engine::Time::time() - guarded, 4, 2 * kStep);  // the guard lasts A1 seconds
}

TEST_F(ScrollSpellTest, TheHpScrollGivesBothBarriersTheRaisedHpOfTheLeftOne) {
  SetScrolls({{9, "10"}});
  // The right barrier gets a different value first. Raising each by 10 percent would give 880 and
  // 660; the scroll works out 800 × 1.1 for the left one and both end with it.
  owner->Set_Barrier_Init_Hp(Dir::E_RIGHT, 600);
  Cast(9);
  EXPECT_FLOAT_EQ(owner->Get_Castle_Init_Hp(), 1100);
  EXPECT_FLOAT_EQ(owner->Get_Barrier_Init_Hp(Dir::E_LEFT), 880);
  EXPECT_FLOAT_EQ(owner->Get_Barrier_Init_Hp(Dir::E_RIGHT), 880);
}

TEST_F(ScrollSpellTest, LoweringTheCastleHpLeavesADamagedCastleStandingAndPaysJellyPieces) {
  SetScrolls({{319, "95/2/2"}});
  // The initial HP drops by 950 to 50. Taking as much from the 40 left would kill the castle, so
  // the current HP is held at 1. The bounds 2/2 pay exactly two jelly pieces.
  castle->Set_Curr_Hp(40);
  Cast(319);
  EXPECT_FLOAT_EQ(castle->Get_Init_Hp(), 50);
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 1);
  EXPECT_FALSE(castle->Get_IsDie());
  EXPECT_EQ(barText->text, "1 / 50");
  EXPECT_EQ(money->jellyPieces, 2);
  EXPECT_EQ(feed->shown.back(), std::make_pair(Kind::E_JELLY_PIECE, std::string("2")));
}

TEST_F(ScrollSpellTest, ThePushBackSparesSupportEnemiesAndMovesEveryOtherLivingEnemyAndBoss) {
  SetScrolls({{323, "null"}});
  FieldUnit* melee = Place(hub->Get_Dictionary_EnemyAI(), 1, Class::E_ATTACKER);
  FieldUnit* support = Place(hub->Get_Dictionary_EnemyAI(), 2, Class::E_SUPPORT);
  // Shares code 1 with the melee unit, so each entry of a code has to be judged by its own state.
  FieldUnit* dead = Place(hub->Get_Dictionary_EnemyAI(), 1, Class::E_DEFENDER, true);
  FieldUnit* boss = Place(hub->Get_Dictionary_BossAI(), 3, Class::E_BOSS);
  FieldUnit* pooledBoss = Place(hub->Get_Dictionary_BossAI(), 3, Class::E_BOSS, false, true);
  Cast(323);
  EXPECT_EQ(melee->sentBack, 1);
  EXPECT_EQ(support->sentBack, 0);
  EXPECT_EQ(dead->sentBack, 0);
  EXPECT_EQ(boss->sentBack, 1);
  EXPECT_EQ(pooledBoss->sentBack, 0);
}

TEST_F(ScrollSpellTest, TimedCastleBonusesComeOffExactlyAfterTheirWaves) {
  SetScrolls({{13, "50", 1, "ING", 1}, {14, "25", 1, "ING", 1}, {15, "50", 1, "ING", 2}, {113, "null", 1, "ING", 1},
              {114, "null", 1, "ING", 1}});
  Cast(13);
  EXPECT_FLOAT_EQ(castle->Get_Curr_Atk(), 60);  // 40 and half of it
  // The current attack follows the new initial value to 120, the bonus of 20 staying on top.
  // Ending the scroll must take off the 20 it added; taking 50 percent of the new 100 would leave
  // 70.
  owner->Set_Castle_Init_Atk(100);              // the initial attack changes while the bonus runs
  Cast(14);
  // A quarter on top of 8; the speed below goes from 2 to 3, by half of itself.
  EXPECT_FLOAT_EQ(castle->Get_Curr_AtkRange(), 10);
  Cast(15);
  EXPECT_FLOAT_EQ(castle->Get_Curr_AtkSpd(), 3);
  Cast(113);
  EXPECT_TRUE(owner->Get_IsCastle_AttackOfTwoWay());
  Cast(114);
  EXPECT_EQ(castle->Get_Curr_SplashNum(), 1000);
  ASSERT_EQ(scrolls->Get_WaveScrolls().size(), 5u);
  // Icons stand in the order of the uses, so the first belongs to code 13, with 0 of its 1 wave
  // counted.
  scrolls->Get_ScrollShortlys()[0]->OnClick_Information();
  EXPECT_EQ(scrolls->m_shortlyInfoPanel->m_waveText->text, "0 / 1");

  scrolls->Check_WaveScroll();
  EXPECT_FLOAT_EQ(castle->Get_Curr_Atk(), 100);  // exactly the 20 it added is taken back
  EXPECT_FLOAT_EQ(castle->Get_Curr_AtkRange(), 8);
  EXPECT_FLOAT_EQ(castle->Get_Curr_AtkSpd(), 3);  // two waves
  EXPECT_FALSE(owner->Get_IsCastle_AttackOfTwoWay());
  EXPECT_EQ(castle->Get_Curr_SplashNum(), castle->Get_Init_SplashNum());
  ASSERT_EQ(scrolls->Get_WaveScrolls().size(), 1u);
  scrolls->Check_WaveScroll();
  EXPECT_FLOAT_EQ(castle->Get_Curr_AtkSpd(), 2);
  EXPECT_TRUE(scrolls->Get_WaveScrolls().empty());
}

TEST_F(ScrollSpellTest, AnAfterWaveScrollShowsOnlyItsIconUntilItsLastWaveEnd) {
  SetScrolls({{4, "2", 1, "AFTER", 2, "TRUE"}, {6, "1", 1, "AFTER", 1, "TRUE"}});
  Cast(4);
  EXPECT_EQ(Held(), 0);
  ASSERT_EQ(scrolls->Get_ScrollShortlys().size(), 1u);
  Scroll_Shortly* icon = scrolls->Get_ScrollShortlys()[0];
  EXPECT_FALSE(icon->Get_IsPool());
  scrolls->Check_WaveScroll();
  // The first of two wave ends grants nothing: an AFTER scroll acts at its last one. The scroll
  // itself left the inventory at the use, so Held starts from 0.
  EXPECT_EQ(Held(), 0);
  scrolls->Check_WaveScroll();
  EXPECT_EQ(Held(), 2);  // two scrolls of grade 0 or 1
  EXPECT_TRUE(icon->Get_IsPool());
  EXPECT_TRUE(scrolls->Get_WaveScrolls().empty());
}

TEST_F(ScrollSpellTest, PhaseAndDuplicateRefusalsKeepTheScrollHeld) {
  struct Case {
    int possibleUse;
    Status status;
    std::string toast;  // "" when the use goes through
  };
  const std::vector<Case> cases = {{1, Status::E_READY, "text 3023"}, {0, Status::E_BATTLE, "text 3024"},
                                   {2, Status::E_READY, ""},          {2, Status::E_BATTLE, ""},
                                   {1, Status::E_BATTLE, ""},         {0, Status::E_READY, ""}};
  for (const Case& k : cases) {
    // Rebuilt for each case, so a refused scroll of the case before does not add to Held. The
    // notices are not rebuilt, hence the toast count taken before the use.
    SetScrolls({{0, "1", 0, "ING", 0, "FALSE", k.possibleUse}});
    hub->Set_StageStatus(k.status);
    const size_t toasts = Toasts().size();
    const int cap = money->Get_Max_Population();
    Cast(0);
    const bool refused = !k.toast.empty();
    EXPECT_EQ(Held(), refused ? 1 : 0) << k.possibleUse;
    EXPECT_EQ(money->Get_Max_Population(), cap + (refused ? 0 : 1));
    if (refused) EXPECT_EQ(Toasts().back(), k.toast);
    else EXPECT_EQ(Toasts().size(), toasts);
  }

  // A running wave scroll of the code refuses another unless the chart allows duplicates; an immediate
  // scroll never refuses.
  SetScrolls({{13, "10", 1, "ING", 1}, {113, "null", 1, "ING", 1, "TRUE"}, {0, "1"}});
  Cast(13);
  Cast(113);
  // Code 13 is still running and its chart row forbids duplicates, so this one stays held; it is
  // kept for the retry after the wave end.
  auto second = Cast(13);
  EXPECT_EQ(Toasts().back(), "text 3025");
  EXPECT_EQ(Held(), 1);
  // This and the two casts below go through: 113 allows duplicates, and 0 is immediate. The one
  // scroll held is still the refused 13.
  Cast(113);
  Cast(0);
  Cast(0);
  EXPECT_EQ(Held(), 1);
  scrolls->Check_WaveScroll();
  // The first 13 ended with its one wave, so the same object is accepted now.
  second->Use();
  EXPECT_EQ(Held(), 0);
}

TEST_F(ScrollSpellTest, AUseFiresItsHooksInOrderAndLeavesItsRow) {
  hgtest::RecordedAnalytics analytics;
  ChartManager::Instance().SetChart("Achievement_Info",
                                    {{"rows", {{{"Code", Cell("100")}, {"Max", Cell("5")}}}}});
  Achievement_Info used;
  used.Set_Code(100);
  Player::Instance().Add_Achievement(used);
  SetScrolls({{0, "1"}});
  scrolls->Add_Scroll(0);
  scrolls->OnClick_Open_ScrollInfo();
  scrolls->Get_ScrollInfoContents()[0]->OnClick_Open_Detail();
  // Cleared after the scroll is added and selected, so the log holds the use alone.
  log.clear();
  scrolls->OnClick_Scroll_Use();
  // The relics come first, then the commander's passive, then the missions. The numbers are in
  // firing order, not sorted: 214 comes before 114 and 13.
  const std::vector<std::string> hooks = {"Relic.12",   "Relic.112",  "Relic.113",  "Relic.214",
                                          "Relic.114",  "Relic.13",   "Commander.Passive 2 0",
                                          "Mission.1",  "Mission.12", "Mission.18", "Mission.31"};
  EXPECT_EQ(Hooks(), hooks);
  EXPECT_EQ(hub->Get_Accumulate_UseScroll_Dictionary().at(0), 1);
  EXPECT_EQ(Player::Instance().Find_Achievement(100)->Get_Progress(), 1);
  ASSERT_EQ(analytics.Recorded().size(), 1u);
  const nlohmann::json event = analytics.Recorded()[0];
  EXPECT_EQ(event["values"][0], "test-player");
  EXPECT_EQ(event["values"][2], "Scroll_0");
  EXPECT_EQ(event["values"][5], "E_STAGE");
  EXPECT_EQ(event["values"][6], "0-0");
  EXPECT_EQ(Held(), 0);
  EXPECT_TRUE(scrolls->Get_ScrollInfoContents()[0]->Get_IsPool());
}

TEST_F(ScrollSpellTest, ASalePaysTheRedJellyFiresItsRelicsAndFreesAOneShotCode) {
  hgtest::RecordedAnalytics analytics;
  SetScrolls({{1, "1", 0, "ING", 0, "FALSE", 2, "TRUE"}});
  auto sold = Hold(1);
  auto used = Hold(1);
  // One entry for each scroll, not for each code. A sale takes out one entry, so here code 1 stays
  // listed through the entry of the used scroll.
  EXPECT_EQ(scrolls->Get_OneShotScrolls(), (std::vector<int>{1, 1}));
  used->Use();  // a use keeps the code blocked
  EXPECT_EQ(scrolls->Get_OneShotScrolls(), (std::vector<int>{1, 1}));
  log.clear();
  const int redJelly = money->Get_RedJelly();
  // The use above may have sent events of its own, so the sale is measured from this count.
  const size_t before = analytics.Recorded().size();
  sold->Sell();
  EXPECT_EQ(scrolls->Get_OneShotScrolls(), (std::vector<int>{1}));
  EXPECT_EQ(money->Get_RedJelly(), redJelly + 70);
  EXPECT_EQ(feed->shown.back(), std::make_pair(Kind::E_RED_JELLY, std::string("70")));
  // The first relic gets the red jelly paid, 70, as its value; the second gets none.
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Relic.11 70", "Relic.108"}));
  EXPECT_EQ(Held(), 0);
  ASSERT_EQ(analytics.Recorded().size(), before + 1);
  const nlohmann::json values = analytics.Recorded().back()["values"];
  EXPECT_EQ(values[2], "RJ");
  EXPECT_EQ(values[3], 70);
  EXPECT_EQ(values[5], "Sell Scroll");
  EXPECT_EQ(values[6], "Scroll_1");
}

}  // namespace

// The lobby-to-battle hand-over and the battle bonus tables: card level effects, the equipped rune
// page's totals and each ant's equipment totals.
#include "core/player/SceneMoveDataManager.h"

#include "support/PlayerFixture.h"

namespace {

using Effect = LobbyCardController::eLevelEffect;
using Class = AI_Base::eClassType;
using EMain = EquipmentController::eMainOption;
using ESub = EquipmentController::eSubOption;
using RMain = RuneController::eMainOption;
using RSub = RuneController::eSubOption;

class SceneMoveDataManagerTest : public hgtest::PlayerTestBase {
 protected:
  void SetUp() override {
    PlayerTestBase::SetUp();
    // Log checks search all captured text, so messages from the setup are dropped first.
    engine::Log::ClearCaptured();
  }
  static SceneMoveDataManager& S() { return SceneMoveDataManager::Instance(); }
  // The weapon is the UUID of an equipment piece, and -1 means none is worn.
  static void AddCard(int code, int level, bool owned, int weapon = -1) {
    Ant_Info card;
    card.Init(code, 0, level, 0, weapon, owned);
    P().Add_AntInfo(card);
  }
};

TEST_F(SceneMoveDataManagerTest, TheHandOverKeepsTheLastValuesForTheRun) {
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_NONE);
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
  SceneMoveDataManager::Set_Stage(3, 2);
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_STAGE);
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 3);
  EXPECT_EQ(SceneMoveDataManager::Get_SubStage(), 2);
  // The values are read through static getters but do not outlive an engine reset, which brings
  // back E_NONE and stage 0.
  engine::Engine::Reset();
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_NONE);
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 0);
}

TEST_F(SceneMoveDataManagerTest, CardLevelEffectsGoToTheAntItsClassOrAllAntsAndAreBuiltOnce) {
  // Each field is a list split by slashes with one entry per level, read at the same position in
  // all three. A card at level 3 applies the first three entries, 5, 10 and 3, all to the attack
  // percentage. The fourth, 20 to the constant attack, waits for level 4.
  ChartManager::Instance().SetChart(
      "Ant_Info", hgtest::MakeChart({{{"Code", "100"},
                                      {"Level_Effect_Target", "4/1/3/4"},  // own, attackers, all, own
                                      {"Level_Effect", "2/2/2/3"},
                                      {"Level_Effect_Ab", "5/10/3/20"}},
                                     {{"Code", "200"}, {"Level_Effect_Target", "9"}, {"Level_Effect", "2"},
                                      {"Level_Effect_Ab", "1"}}}));
  AddCard(100, 3, true);
  // The card is not owned, yet its row is still read, as the log message checked below shows.
  AddCard(200, 1, false);  // a target that does not exist adds nothing
  AddCard(300, 0, false);  // level 0 has no effects
  S().Stats_Init();

  // A lookup adds up to three parts: the ant's own effects, those of its class and those for all
  // ants. Code 555 has no card, so it gets only the shared parts: 10 + 3 = 13 as an attacker and 3
  // as a support.
  struct Case {
    int code;
    Class classType;
    Effect effect;
    float value;
  } cases[] = {
      {100, Class::E_ATTACKER, Effect::E_ATK_PERCENT, 18.0f},  // own 5 + attackers 10 + all 3
      {100, Class::E_DEFENDER, Effect::E_ATK_PERCENT, 8.0f},
      {555, Class::E_ATTACKER, Effect::E_ATK_PERCENT, 13.0f},
      {555, Class::E_SUPPORT, Effect::E_ATK_PERCENT, 3.0f},
      {555, Class::E_BOSS, Effect::E_ATK_PERCENT, 3.0f},  // a class of no ant: the all-ants entry once
      {100, Class::E_ATTACKER, Effect::E_ATK_CONST, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S().Get_Ant_LevelEffect(c.code, c.classType, c.effect, false), c.value) << c.code;
  // The last argument turns a percentage into a factor. The expected value is computed the same
  // way because the comparison is exact, and a literal 0.18f could differ in the last bit.
  EXPECT_EQ(S().Get_Ant_LevelEffect(100, Class::E_ATTACKER, Effect::E_ATK_PERCENT, true), 18.0f * 0.01f);
  EXPECT_EQ(S().Get_AntLevelEffect_Me_Dictionary().size(), 1u);
  EXPECT_TRUE(engine::Log::CapturedContains("ant 200 has no level effect 1"));

  // An upgrade adds only the new level's effect, and the next lobby start builds nothing again.
  P().Get_AntInfo(100)->Add_Level(1);
  // The caller raises the card's level first and then passes the new level, whose single entry is
  // added to the totals already built.
  S().Add_Ant_LevelEffect(100, 4);
  // This must find the tables built and leave them alone. Adding the levels a second time would
  // turn the 18 into 36.
  S().Stats_Init();
  EXPECT_EQ(S().Get_Ant_LevelEffect(100, Class::E_ATTACKER, Effect::E_ATK_CONST, false), 20.0f);
  EXPECT_EQ(S().Get_Ant_LevelEffect(100, Class::E_ATTACKER, Effect::E_ATK_PERCENT, false), 18.0f);
}

TEST_F(SceneMoveDataManagerTest, TheEquippedRunePageTotals) {
  Rune strong;  // its main option is the colour of its slot: counted twice
  strong.Set_UUID(0);
  // Slot 0 of the page below has this same colour, so the ability of 10 counts twice and gives 20.
  strong.Set_E_RuneMainOption(RMain::E_ATK);
  strong.Set_RuneMainOptionAbility(10.0f);
  strong.Set_E_RuneSubOption({RSub::E_HP_CONST, RSub::E_CASTLE_HP_CONST});
  strong.Set_RuneSubOptionAbility({3.0f, 4.0f});
  Rune flat;
  flat.Set_UUID(1);
  flat.Set_E_RuneMainOption(RMain::E_ATK);
  // A constant main option is totalled apart from the percentage of the same kind, so this 5 never
  // joins the 20.
  flat.Set_IsConst(true);
  flat.Set_RuneMainOptionAbility(5.0f);
  flat.Set_E_RuneSubOption({RSub::E_HP_CONST});
  flat.Set_RuneSubOptionAbility({2.0f});
  P().Add_Rune(strong);
  P().Add_Rune(flat);
  // The list holds the colours of the five slots. Only the first matches a rune placed in it, so
  // the second rune counts once.
  const int page = P().Add_RunePage("page", {static_cast<int>(RMain::E_ATK), 0, 0, 0, 0});
  P().Get_RunePageOfUUID(page)->Set_EquipRune(0, 0);
  P().Get_RunePageOfUUID(page)->Set_EquipRune(1, 1);
  P().Get_RunePageOfUUID(page)->Set_EquipRune(2, 7);  // not held: nothing

  S().Stats_Init();  // no page equipped
  EXPECT_EQ(S().Get_RuneAbility(RMain::E_ATK, RSub::E_HP_CONST, false, false), 0.0f);

  // Choosing a page is followed by a refresh, which works out the totals from the runes that page
  // holds.
  P().Set_EquippedRunePageUUID(page);
  S().Refresh_Rune_Stats();
  struct Case {
    RMain main;
    RSub sub;
    bool isConst, isTimes;
    // isConst picks between the two main totals but does not affect sub options, which answer with
    // either value. Naming both options gives their sum: 20 + (3 + 2) = 25, or 0.25 as a factor.
    float value;
  } cases[] = {
      {RMain::E_ATK, RSub::E_NONE, false, false, 20.0f},
      {RMain::E_ATK, RSub::E_NONE, true, false, 5.0f},
      {RMain::E_NONE, RSub::E_HP_CONST, false, false, 5.0f},
      {RMain::E_NONE, RSub::E_CASTLE_HP_CONST, true, false, 4.0f},
      {RMain::E_ATK, RSub::E_HP_CONST, false, true, 25.0f * 0.01f},
      {RMain::E_HP, RSub::E_NONE, false, false, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S().Get_RuneAbility(c.main, c.sub, c.isConst, c.isTimes), c.value)
        << static_cast<int>(c.main) << " " << static_cast<int>(c.sub);

  S().Init_Rune_Stats();  // the same totals, not added again
  EXPECT_EQ(S().Get_RuneAbility(RMain::E_ATK, RSub::E_NONE, false, false), 20.0f);
  // With no page equipped the refresh has to clear the old 20 and not just skip the work.
  P().Set_EquippedRunePageUUID(-1);
  S().Refresh_Rune_Stats();
  EXPECT_EQ(S().Get_RuneMainAbility_List()[static_cast<int>(RMain::E_ATK)][0], 0.0f);
}

TEST_F(SceneMoveDataManagerTest, EachAntsEquipmentTotals) {
  Equipment sword;
  sword.Set_UUID(3);
  sword.Set_AntCode(100);
  sword.Set_E_EquipmentMainOption(EMain::E_HP);
  sword.Set_EquipmentMainOptionAbility(12.0f);
  sword.Set_E_EquipmentSubOption({ESub::E_ATK_CONST, ESub::E_CRI_PROB});
  sword.Set_EquipmentSubOptionAbility({7.0f, 2.0f});
  P().Add_Equipment(sword);
  // A copy under its own UUID gives card 200 a piece that really is held, so its missing entry can
  // only come from the card not being owned.
  Equipment other = sword;
  other.Set_UUID(4);
  P().Add_Equipment(other);
  AddCard(100, 1, true, 3);
  AddCard(200, 1, false, 4);  // not owned: no entry
  AddCard(300, 1, true, 9);   // equipment not held: zeros
  S().Stats_Init();

  struct Case {
    int code;
    EMain main;
    ESub sub;
    bool isConst, isTimes;
    float value;
  } cases[] = {
      {100, EMain::E_HP, ESub::E_NONE, false, false, 12.0f},
      {100, EMain::E_HP, ESub::E_NONE, true, false, 0.0f},
      {100, EMain::E_NONE, ESub::E_ATK_CONST, false, false, 7.0f},  // the sub value alone
      {100, EMain::E_HP, ESub::E_CRI_PROB, false, false, 14.0f},   // both: their sum
      {100, EMain::E_HP, ESub::E_CRI_PROB, false, true, 14.0f * 0.01f},
      {200, EMain::E_HP, ESub::E_ATK_CONST, false, false, 0.0f},
      {300, EMain::E_HP, ESub::E_ATK_CONST, false, false, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S().Get_EquipmentAbility(c.code, c.main, c.sub, c.isConst, c.isTimes), c.value) << c.code;
  // Both ants answer 0, but for different reasons: 200 has no entry at all, while 300 is owned and
  // keeps an entry filled with zeros.
  EXPECT_EQ(S().Get_EquipmentMainAbility_Dictionary().count(200), 0u);
  EXPECT_EQ(S().Get_EquipmentSubAbility_Dictionary().count(300), 1u);

  // Unequipping removes the ant's entries; an ant without a card only loses what it had.
  const auto& held = S().Get_EquipmentMainAbility_Dictionary();
  // The reference taken above must stay valid through the refreshes below, so they have to change
  // the table in place and not replace it.
  P().Get_AntInfo(100)->Set_WeaponUUID(-1);
  S().Refresh_Equipment_Stats(100);
  S().Refresh_Equipment_Stats(999);
  EXPECT_EQ(held.count(100), 0u);
  EXPECT_EQ(S().Get_EquipmentAbility(100, EMain::E_HP, ESub::E_NONE, false, false), 0.0f);
  P().Get_AntInfo(100)->Set_WeaponUUID(3);
  S().Refresh_Equipment_Stats(100);
  EXPECT_EQ(held.count(100), 1u);  // the same table the stat calculator holds
  // Wearing the sword again rebuilds the sub totals along with the main ones, and the value is 2
  // and not 4, so nothing was left from before.
  EXPECT_EQ(S().Get_EquipmentAbility(100, EMain::E_NONE, ESub::E_CRI_PROB, false, false), 2.0f);
}

}  // namespace

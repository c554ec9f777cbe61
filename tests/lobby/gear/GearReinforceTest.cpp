// The reinforce panels: which items are materials, the experience and gold they put in, the stone steps,
// the preview up to the cap, the payment and the commit with its achievement, save and events.
#include <gtest/gtest.h>

#include "core/player/SceneMoveDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "lobby/gear/EquipmentReinforce.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RelicReinforce.h"
#include "lobby/gear/RuneReinforce.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

// Follows a reinforcement from the choice of materials to the commit, mostly on the equipment
// panel, with runes and relics for what is checked on their own panels. OpenOn has to come before
// Listed, Tile and ExpText, because they read the panel it opens on the target. Picked tiles and
// stone steps build up a pending sum of experience and gold, from which the preview is drawn. The
// commit pays, applies that sum to the target, uses up the materials and leaves the sum at zero.
class GearReinforceTest : public GearSceneTest {
 protected:
  void SetUp() override {
    GearSceneTest::SetUp();
    // The commit counts toward an achievement, so the achievement chart is set before a test opens
    // the lobby.
    ChartManager::Instance().SetChart("Achievement_Info", DefaultChart("Achievement_Info"));
  }
  static EquipmentDetailPanel& Detail() { return *Equipments().m_possessionEquipment->Get_DetailPanel(); }
  static EquipmentReinforce& Panel() { return *Detail().m_equipmentReinforce; }
  /// Selects the item in its list and opens the reinforcement on it by the detail's button.
  static void OpenOn(int uuid) {
    // The storage list shows one grade at a time, so the tab of the item's grade is opened before
    // the item is selected.
    Equipments().m_possessionEquipment->OnClick_Tab(P().Get_EquipmentOfUUID(uuid)->Get_Grade());
    Equipments().m_possessionEquipment->Refresh_AndSelect(uuid);
    Detail().m_reinforceButton->onClick.Invoke();
  }
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    // Sorting by id lets tests compare which items are offered without depending on the panel's
    // own order.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static EquipmentDetailObject& Tile(int uuid) {
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return *tile;
    ADD_FAILURE() << "no tile for " << uuid;
    return *Panel().Get_ShownTiles().front();
  }
  static std::string ExpText() { return TextOf(Panel().m_expText); }
  // Gives the player the achievement without progress, so a test can read how far a commit moves
  // it.
  static void HoldAchievement(int code) {
    Achievement_Info a;
    a.Set_Code(code);
    P().Add_Achievement(a);
  }
};

TEST_F(GearReinforceTest, MaterialsAreFreeItemsOfTheTargetsFamilyAndForEquipmentOfItsAnt) {
  OpenLobby();
  Equipment& target = AddEquipment(1, 0, 0, 5);
  target.Set_IsEquipped(true), target.Set_IsLock(true);  // an equipped or locked target is reinforced all the same
  // Of these five only 2 and 3 may be offered. Item 4 belongs to ant 6, 5 is locked and 6 is worn,
  // while the other grade and level of 3 do not matter.
  AddEquipment(2, 0, 0, 5);
  AddEquipment(3, 3, 7, 5);
  AddEquipment(4, 0, 0, 6);
  AddEquipment(5, 0, 0, 5).Set_IsLock(true);
  AddEquipment(6, 0, 0, 5).Set_IsEquipped(true);
  Open(Families()[0]);
  OpenOn(1);
  ASSERT_TRUE(Panel().Get_IsOpen());
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Panel().Get_ShownTiles().front()->Get_UUID(), 3) << "by grade, highest first";

  // Runes have no ant to match, so rune 12 is offered, the locked 13 is left out, and the target
  // 11 is not its own material.
  for (int uuid : {11, 12}) AddRune(uuid, 0, 0);
  AddRune(13, 0, 0).Set_IsLock(true);
  Open(Families()[1]);
  Runes().m_possessionRunePanel->Refresh_AndSelect(11);
  auto* runes = Runes().m_possessionRunePanel->Get_DetailPanel();
  runes->OnClick_Open_ReinforcePanel();
  ASSERT_TRUE(runes->m_runeReinforce->Get_IsOpen());
  ASSERT_EQ(runes->m_runeReinforce->Get_ShownTiles().size(), 1u);
  EXPECT_EQ(runes->m_runeReinforce->Get_ShownTiles()[0]->Get_UUID(), 12);
}

TEST_F(GearReinforceTest, AMaterialGivesItsGradesExperienceAndATenthMorePerLevelAndItsGold) {
  struct Case {
    int base, level, exp;
  };
  // The result is base * (10 + level) / 10: 120 at level 7 is 120 * 17 / 10 = 204, and 800 at
  // level 3 is 1040.
  for (const Case& c : {Case{50, 0, 50}, Case{50, 10, 100}, Case{120, 7, 204}, Case{800, 3, 1040}, Case{3, 10, 6}}) {
    EXPECT_EQ(GearReinforceBase::Material_Exp(c.base, c.level), c.exp) << c.base << " at " << c.level;
  }
  OpenLobby();
  AddEquipment(1, 0, 0, 5);
  AddEquipment(2, 1, 10, 5);
  Open(Families()[0]);
  OpenOn(1);
  Tile(2).OnClick_Select();
  // A grade 1 item has a base of 120, and its level 10 doubles that to 240.
  EXPECT_EQ(Panel().Get_AddExp(), 240);
  EXPECT_EQ(Panel().Get_NeedGoldNum(), 500);
  EXPECT_EQ(TextOf(Panel().m_needGoldText), "500");
  Tile(2).OnClick_Select();
  EXPECT_EQ(Panel().Get_AddExp(), 0) << "unpicking takes it back";
  EXPECT_EQ(Panel().Get_NeedGoldNum(), 0);
}

TEST_F(GearReinforceTest, StoneStepsStayWithinTheStonesHeldAndAnExactLandingLeavesNoExperience) {
  OpenLobby();
  AddEquipment(1, 0, 0, 5);
  P().Add_ReinforceStone(Player::eReinforceStone::E_EQUIPMENTS, 5);
  Open(Families()[0]);
  OpenOn(1);
  // With 5 stones held and none in use, -1 would lead below zero and 6 beyond the stock. Such a
  // step is dropped whole and not cut down to the nearest limit.
  Panel().OnClick_Add_ReinforceStone(-1);
  Panel().OnClick_Add_ReinforceStone(6);
  EXPECT_EQ(Panel().Get_UseReinforceStoneNum(), 0) << "below none and beyond the stones held are ignored";
  // From 0, the steps -10 and -1 are ignored, +1 is taken, and +10 would make 11 of the 5 held, so
  // the count ends at 1.
  for (engine::Button* step : Panel().m_arrStoneButton) step->onClick.Invoke();  // -10, -1, +1, +10
  EXPECT_EQ(Panel().Get_UseReinforceStoneNum(), 1);
  Panel().OnClick_Add_ReinforceStone(4);
  EXPECT_EQ(TextOf(Panel().m_PossessionReinforceStoneText), "5 / 5");
  // Five stones of 20 for a grade-0 target make exactly the 100 that level 0 needs.
  EXPECT_EQ(ExpText(), "0 / 109 (0.0%)");
  EXPECT_EQ(TextOf(Panel().m_addLevelText), "+1");
  EXPECT_FLOAT_EQ(Panel().m_expProgressImg->fillAmount(), 0.0f);
}

TEST_F(GearReinforceTest, ThePreviewReadsMaxAtTheCapRefusesMoreAndDropsBackWhenAMaterialIsTakenOut) {
  OpenLobby();
  Equipment& target = AddEquipment(1, 0, 49, 5);
  // Only 21 are missing, so one material worth 50 crosses the cap. The second material and the
  // stones are there to be refused afterwards.
  target.Set_Exp(6800);  // level 49 needs 6821
  for (int uuid : {2, 3}) AddEquipment(uuid, 0, 0, 5);
  P().Add_ReinforceStone(Player::eReinforceStone::E_EQUIPMENTS, 3);
  Open(Families()[0]);
  OpenOn(1);
  EXPECT_EQ(ExpText(), "6800 / 6821 (99.7%)");
  Tile(2).OnClick_Select();
  EXPECT_TRUE(Tile(2).Get_IsSelect()) << "the material that reaches the cap is taken";
  EXPECT_EQ(ExpText(), "MAX");
  EXPECT_TRUE(Panel().Get_IsMaxLevel());
  Tile(3).OnClick_Select();
  EXPECT_FALSE(Tile(3).Get_IsSelect()) << "a tap after the cap is flipped back";
  // 50 and not 100: the refused tile must not leave its experience in the sum.
  EXPECT_EQ(Panel().Get_AddExp(), 50);
  // Three stones are held, so it is the cap that turns this step down and not the stock.
  Panel().OnClick_Add_ReinforceStone(1);
  EXPECT_EQ(Panel().Get_UseReinforceStoneNum(), 0);
  // Taking a material out must still work at the cap, or the player could not undo the pick that
  // reached it.
  Tile(2).OnClick_Select();
  EXPECT_EQ(ExpText(), "6800 / 6821 (99.7%)");
  EXPECT_FALSE(Panel().Get_IsMaxLevel());

  Tile(2).OnClick_Select();
  P().Add_Gold(1000);
  Panel().m_reinforceButton->onClick.Invoke();
  EXPECT_EQ(P().Get_EquipmentOfUUID(1)->Get_Level(), 50);
  // The 50 put in are 29 more than the missing 21, and those 29 are not carried over.
  EXPECT_EQ(P().Get_EquipmentOfUUID(1)->Get_Exp(), 0) << "experience beyond the cap is lost";
  EXPECT_EQ(ExpText(), "MAX");
  // The panel is still open on a target at level 50, so the button has to make the top-level check
  // itself; it answers with the same text as the opener.
  Panel().OnClick_Reinforce();
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(1020));
}

TEST_F(GearReinforceTest, TheCommitPaysRaisesTheTargetConsumesTheMaterialsCountsTheAchievementAndSaves) {
  RecordedAnalytics analytics;
  OpenLobby();
  HoldAchievement(EquipmentReinforce::kAchievementCode);
  AddEquipment(1, 0, 0, 5);
  AddEquipment(2, 0, 0, 5);
  AddEquipment(3, 1, 10, 5);
  P().Add_ReinforceStone(Player::eReinforceStone::E_EQUIPMENTS, 5);
  Open(Families()[0]);
  OpenOn(1);
  Tile(2).OnClick_Select();
  Tile(3).OnClick_Select();
  Panel().OnClick_Add_ReinforceStone(2);
  // The player has no gold yet, while the two materials cost 200 and 500. This first try must
  // change nothing, so that the second can succeed with the same selection.
  Panel().m_reinforceButton->onClick.Invoke();
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(156)) << "700 gold is needed";
  EXPECT_EQ(P().Get_EquipmentOfUUID(2)->Get_UUID(), 2);
  EXPECT_EQ(Panel().Get_UseReinforceStoneNum(), 2) << "a refused payment keeps the selection";

  P().Add_Gold(1000);
  link_.saves.clear();
  Panel().m_reinforceButton->onClick.Invoke();
  // 50 + 240 + 2 stones of 20 = 330: levels 0, 1 and 2 need 100, 109 and 118.
  const Equipment& target = *P().Get_EquipmentOfUUID(1);
  // 330 - 100 - 109 - 118 leaves 3, so the target ends at level 3 with 3 experience.
  EXPECT_EQ(target.Get_Level(), 3);
  EXPECT_EQ(target.Get_Exp(), 3);
  EXPECT_EQ(P().Get_Gold(), 300);
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_EQUIPMENTS), 3);
  EXPECT_EQ(P().Get_EquipmentOfUUID(2), nullptr);
  EXPECT_EQ(P().Get_EquipmentOfUUID(3), nullptr);
  // The progress grows by the three levels gained, not by one per commit. Looking it up by the
  // plain number 7 also pins the value of kAchievementCode for equipment.
  EXPECT_EQ(P().Find_Achievement(7)->Get_Progress(), 3);
  ASSERT_FALSE(link_.saves.empty());
  // Only the last entry is compared, because the gold payment records a save of its own before it.
  EXPECT_EQ(link_.saves.back(), "SaveTime/Money/Equipment/Quest") << "after the gold payment's own quest save";
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  EXPECT_TRUE(Panel().Get_IsOpen()) << "the panel stays on its target";
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Panel().Get_AddExp(), 0);
  EXPECT_EQ(TextOf(Panel().m_levelText), "[Lv.3]");
  EXPECT_EQ(Detail().Get_SelectUUID(), 1) << "the storage list selects the target again";

  std::vector<std::string> names;
  for (const auto& e : analytics.Recorded()) names.push_back(e["event"]);
  // The payment comes first, then the stones as a single event, one event per material, and the
  // level-up last. The recorder has been running since the start, so this exact list also shows
  // that the refused try sent nothing.
  EXPECT_EQ(names, (std::vector<std::string>{"currency use", "item use", "item use", "item use", "item level-up"}));
  const auto events = analytics.Recorded();
  EXPECT_EQ(events[0]["values"][2], 700);
  EXPECT_EQ(events[0]["values"][3], 300) << "the gold held after the payment";
  EXPECT_EQ(events[1]["values"][2], "Stone_E_EQUIPMENTS");
  EXPECT_EQ(events[1]["values"][3], 2);
  EXPECT_EQ(events[2]["values"][2], "Equipment_5_1") << "materials in list order, highest grade first";
  EXPECT_EQ(events[2]["values"][5], "Level Up");
  EXPECT_EQ(events[4]["values"][3], 3);
  EXPECT_EQ(events[4]["values"][4], 0);
}

TEST_F(GearReinforceTest, StonesAloneCostNoGoldAndACommitWithoutALevelSavesWithoutQuest) {
  RecordedAnalytics analytics;
  OpenLobby();
  HoldAchievement(RuneReinforce::kAchievementCode);
  AddRune(1, 0, 0);
  // One stone gives 20, too little for a level, so the rune keeps it as experience and the
  // achievement does not move.
  P().Add_ReinforceStone(Player::eReinforceStone::E_RUNE, 1);
  Open(Families()[1]);
  Runes().m_possessionRunePanel->Refresh_AndSelect(1);
  auto* detail = Runes().m_possessionRunePanel->Get_DetailPanel();
  detail->OnClick_Open_ReinforcePanel();
  RuneReinforce& panel = *detail->m_runeReinforce;
  link_.saves.clear();
  panel.OnClick_Reinforce();
  EXPECT_TRUE(link_.saves.empty()) << "nothing put in: the button does nothing";
  panel.OnClick_Add_ReinforceStone(1);
  panel.OnClick_Reinforce();
  EXPECT_EQ(P().Get_RuneOfUUID(1)->Get_Exp(), 20);
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RUNE), 0);
  EXPECT_EQ(P().Find_Achievement(6)->Get_Progress(), 0);
  // The list is compared whole: without a level gained the key has no Quest part, and paying 0
  // gold adds no save of its own.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Rune"});
  const auto events = analytics.Recorded();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "currency use") << "the payment events go out for 0 gold too";
  EXPECT_EQ(events[0]["values"][2], 0);
}

TEST_F(GearReinforceTest, ARelicCommitCountsItsAchievementAndTheBatchTogglesPickByGrade) {
  OpenLobby();
  HoldAchievement(RelicReinforce::kAchievementCode);
  AddRelic(1, 0, 0, 1);
  AddRelic(2, 2, 0, 2);
  AddRelic(3, 2, 0, 3);
  AddRelic(4, 1, 0, 4);
  Relics().OnClick_Open_RelicPanel();
  Relics().m_possessionRelicPanel->Refresh_AndSelect(1);
  auto* detail = Relics().m_possessionRelicPanel->Get_DetailPanel();
  detail->m_reinforceButton->onClick.Invoke();
  RelicReinforce& panel = *detail->m_relicReinforce;
  ASSERT_TRUE(panel.Get_IsOpen());
  auto picked = [&panel] {
    std::vector<int> ids;
    for (RelicDetailObject* tile : panel.Get_ShownTiles())
      if (tile->Get_IsSelect()) ids.push_back(tile->Get_UUID());
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  // Relic 2 is picked by hand first, to show that the grade toggle adds relic 3 and leaves 2
  // picked instead of flipping it.
  for (RelicDetailObject* tile : panel.Get_ShownTiles())
    if (tile->Get_UUID() == 2) tile->OnClick_Select();
  panel.m_arrDecomToggle[2]->setIsOn(true);
  EXPECT_EQ(picked(), (std::vector<int>{2, 3}));
  // Relic 4 is the only one of grade 1. Turning grade 2 off afterwards must drop 2 and 3 and leave
  // 4 alone.
  panel.m_arrDecomToggle[1]->setIsOn(true);
  panel.m_arrDecomToggle[2]->setIsOn(false);
  EXPECT_EQ(picked(), std::vector<int>{4}) << "off unpicks also those picked by hand";

  P().Add_Gold(500);
  link_.saves.clear();
  panel.OnClick_Reinforce();
  EXPECT_EQ(P().Get_RelicOfUUID(1)->Get_Level(), 1) << "120 of grade 1 passes level 0's 100";
  EXPECT_EQ(P().Find_Achievement(8)->Get_Progress(), 1);
  ASSERT_FALSE(link_.saves.empty());
  EXPECT_EQ(link_.saves.back(), "SaveTime/Money/Relic/Quest");
  EXPECT_FALSE(panel.m_arrDecomToggle[1]->isOn()) << "the commit turns the toggles off";
  panel.OnClick_Close();
  EXPECT_FALSE(panel.Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Relics().Get_IsOpen()) << "the back key after closing closes the relic window";
}

// Without the rebuild the worn weapon's table kept its old values until the lobby was entered again.
TEST_F(GearReinforceTest, ReinforcingWornGearRebuildsTheBattleBonusAtOnce) {
  OpenLobby();
  Ant_Info ant;
  ant.Init(5, 0, 3, 0, 1, true);
  P().Add_AntInfo(ant);
  Equipment& weapon = AddEquipment(1, 0, 0, 5);
  weapon.m_fMainOptionAbility = 100.0f;
  weapon.Set_IsEquipped(true);
  AddEquipment(2, 3, 0, 5);
  SceneMoveDataManager& bonus = SceneMoveDataManager::Instance();
  // The weapon was put on by setting its data, not by the equip action, so the table is built here
  // once. From then on the commit has to bring it up to date.
  bonus.Init_Equipment_Stats();
  auto hp = [&bonus] {
    return bonus.Get_EquipmentAbility(5, EquipmentController::eMainOption::E_HP,
                                      EquipmentController::eSubOption::E_NONE, false, false);
  };
  const float before = hp();
  Open(Families()[0]);
  OpenOn(1);
  Tile(2).OnClick_Select();
  P().Add_Gold(3000);
  Panel().OnClick_Reinforce();
  ASSERT_GT(P().Get_EquipmentOfUUID(1)->Get_Level(), 4);
  // The table must equal the item's present value; having grown would not be enough.
  EXPECT_EQ(hp(), P().Get_EquipmentOfUUID(1)->Get_MainAbility());
  EXPECT_GT(hp(), before);

  Rune& rune = AddRune(11, 0, 0);
  rune.m_fMainOptionAbility = 100.0f;
  rune.Set_IsEquipped(true);
  // The page has one entry for each of the five rune slots.
  const int page = P().Add_RunePage("page", {1, 1, 1, 1, 1});
  P().Get_RunePageOfUUID(page)->Set_EquipRune(0, 11);
  // The totals are those of the equipped page, so rune 11 has to sit in a page and that page has
  // to be the equipped one.
  P().Set_EquippedRunePageUUID(page);
  AddRune(12, 3, 0);
  // Rune and page were written straight into the player data, so the totals are refreshed to give
  // a true value from before the commit.
  bonus.Refresh_Rune_Stats();
  auto runeHp = [&bonus] {
    return bonus.Get_RuneAbility(RuneController::eMainOption::E_HP, RuneController::eSubOption::E_NONE, false, false);
  };
  const float runeBefore = runeHp();
  Open(Families()[1]);
  Runes().m_possessionRunePanel->Refresh_AndSelect(11);
  RuneDetailPanel& runes = *Runes().m_possessionRunePanel->Get_DetailPanel();
  runes.OnClick_Open_ReinforcePanel();
  // Rune 11 is the target, which leaves rune 12 as the only material, so the front tile is the
  // right one.
  runes.m_runeReinforce->Get_ShownTiles().front()->OnClick_Select();
  P().Add_Gold(3000);
  runes.m_runeReinforce->OnClick_Reinforce();
  EXPECT_GT(runeHp(), runeBefore) << "the equipped page's totals hold the reinforced rune";
}

}  // namespace
}  // namespace hgtest

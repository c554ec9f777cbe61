// The six relic slots: the row above the relic list locked by account level, the fill panel's list with
// its same-code rule, putting a relic in and taking it out, and a stage-panel slot's paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/ChartCell.h"
#include "engine/Format.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RelicDetailObject.h"
#include "lobby/gear/RelicEquip.h"
#include "lobby/gear/RelicEquipObject.h"

namespace hgtest {
namespace {

// Runs the relic slots from the row above the list through the fill panel to the player's equipped
// array. A test sets the account level, adds relics, opens the window to redraw the row, then taps
// a slot to open the fill panel for it. Equipping or removing there changes the player's data, the
// slot, the panel's list and the save log, and the tests compare these with one another. Account
// level and relics have to be set before the redraw or tap that reads them.
class RelicSlotTest : public GearSceneTest {
 protected:
  static PossessionRelicPanel& List() { return *Relics().m_possessionRelicPanel; }
  static RelicEquip& Fill() { return *List().Get_DetailPanel()->m_relicEquip; }
  static RelicEquipObject& Slot(int i) { return *List().Get_RelicEquipObject(i); }
  // Adds up Need_Exp over the first rows of the chart and sets the total, replacing any earlier
  // exp. Level 2 sums rows 0 and 1; level 0 gives 0.
  static void Reach_AccountLevel(int level) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart("Account_Level");
    int exp = 0;
    for (int row = 0; row < level; ++row) exp += ChartCell::Int(chart, row, "Need_Exp");
    P().Set_AccountExp(exp);
  }
  /// The ids the fill panel lists, smallest first.
  static std::vector<int> Listed() {
    // Sorting makes this a check of which relics are listed, not of their order; the sort test
    // reads the tiles itself for that reason.
    std::vector<int> ids;
    for (RelicDetailObject* tile : Fill().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Gives null when the relic is not listed, and the callers use the result at once, so check
  // Listed() first.
  static RelicDetailObject* Tile(int uuid) {
    for (RelicDetailObject* tile : Fill().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return tile;
    return nullptr;
  }
  static bool Covered(int slot) { return Slot(slot).m_lockObj->activeSelf(); }
  /// Opens the relic window on its storage tab, which redraws the list and the slot row.
  void OpenRelics() {
    Click("LobbyCanvas/RelicButton");
    Click("LobbyCanvas/RelicPanel/Tabs/Tab_0");
  }
};

TEST_F(RelicSlotTest, TheRowShowsEachSlotLockedByAccountLevel) {
  OpenLobby();
  Reach_AccountLevel(2);
  AddRelic(1, 2, 7, 3);
  P().Equip_Relic(1, 0);
  OpenRelics();
  ASSERT_EQ(List().m_arrEquipRelicObj.size(), 6u);
  // The loop only shows that the cover agrees with the slot's own rule. The two lines after it fix
  // the actual border at account level 2: slot 2 is open and slot 3 is locked.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Covered(i), !Slot(i).Get_IsPossibleEquip()) << i;
  EXPECT_FALSE(Covered(2));
  EXPECT_TRUE(Covered(3));
  EXPECT_TRUE(Slot(0).m_equipObj->activeSelf());
  EXPECT_FALSE(Slot(0).m_emptyObj->activeSelf());
  EXPECT_EQ(Slot(0).m_gradeImage->sprite, "GradePanel_2");
  EXPECT_EQ(Slot(0).m_levelText->text, "[Lv.7]");
  EXPECT_TRUE(Slot(1).m_emptyObj->activeSelf());

  // Tapping a locked slot shows a toast naming the level it needs and must not open the fill
  // panel.
  Slot(3).m_selectButton->onClick.Invoke();
  EXPECT_EQ(Toasts(), std::vector<std::string>{engine::Format(LanguageManager::Get_Text(518), Slot(3).m_nUnlockLevel)});
  EXPECT_FALSE(Fill().Get_IsOpen());
}

TEST_F(RelicSlotTest, TheFillPanelListsFreeRelicsOfOtherCodesAndTheSlotsOwnCode) {
  OpenLobby();
  Reach_AccountLevel(2);
  AddRelic(1, 0, 0, 3);
  AddRelic(2, 1, 0, 3);
  AddRelic(3, 0, 0, 4);
  P().Equip_Relic(1, 0);
  OpenRelics();

  // Slot 0 holds relic 1, which has code 3. For slot 1 that rules out relic 1 as equipped and
  // relic 2 as sharing its code, leaving only relic 3.
  Slot(1).m_selectButton->onClick.Invoke();
  ASSERT_TRUE(Fill().Get_IsOpen());
  EXPECT_EQ(List().Get_DetailPanel()->Get_SelectContent(), RelicDetailPanel::eSelectContent::E_EQUIP);
  EXPECT_EQ(Listed(), std::vector<int>{3}) << "a slot holds code 3";
  EXPECT_FALSE(Fill().m_unequipButton->gameObject()->activeSelf());
  EXPECT_EQ(Fill().m_selectSide.nameText->text, LanguageManager::Get_Text(516));
  Fill().OnClick_Close_SelectEquipRelicPanel();

  Slot(0).m_selectButton->onClick.Invoke();
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3})) << "the slot's own code may replace it";
  EXPECT_TRUE(Fill().m_unequipButton->gameObject()->activeSelf());
  EXPECT_FALSE(Fill().m_equipButton->gameObject()->activeSelf());
  Tile(3)->OnClick_Select();
  Tile(2)->OnClick_Select();
  EXPECT_FALSE(Tile(3)->Get_IsSelect()) << "one choice at a time";
  EXPECT_TRUE(Fill().m_equipButton->gameObject()->activeSelf());
  EXPECT_EQ(Fill().m_selectSide.levelText->text, "[Lv.0]");

  // Cleared so that the check below sees only what equipping saves, which must be exactly one
  // entry.
  link_.saves.clear();
  Fill().m_equipButton->onClick.Invoke();
  // The array is indexed by slot and holds the relic's uuid, with -1 for an empty slot.
  EXPECT_EQ(P().Get_Array_EquippedRelic()[0], 2);
  EXPECT_FALSE(P().Get_RelicOfUUID(1)->Get_IsEquipped());
  EXPECT_TRUE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
  EXPECT_EQ(Listed(), (std::vector<int>{1, 3})) << "the old relic is free again; the new one's code is the slot's";
  EXPECT_EQ(Slot(0).Get_EquippedRelic(), P().Get_RelicOfUUID(2));
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Relic"});
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());

  Fill().m_unequipButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Array_EquippedRelic()[0], -1);
  EXPECT_FALSE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
  // With no relic equipped, no code is taken, so both relics of code 3 are listed again.
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(Fill().m_unequipButton->gameObject()->activeSelf());
  EXPECT_EQ(link_.saves.back(), "SaveTime/Relic");

  // The back key closes one layer per press: first the fill panel, then the relic window.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Fill().Get_IsOpen());
  EXPECT_TRUE(Relics().Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Relics().Get_IsOpen());
}

// Order 0 puts the highest grade first (3, 1, 0), order 1 the highest level (9, 4, 1) and order 2
// the lowest code (2, 5, 7). The three results differ, so a drop-down value wired to the wrong key
// would show.
TEST_F(RelicSlotTest, TheFillPanelSortsByGradeLevelAndCode) {
  OpenLobby();
  AddRelic(1, 0, 9, 5);
  AddRelic(2, 3, 1, 7);
  AddRelic(3, 1, 4, 2);
  OpenRelics();
  Slot(0).OnClick_Select();
  struct Case {
    int order;
    std::vector<int> ids;
  };
  for (const Case& c : {Case{0, {2, 3, 1}}, Case{1, {1, 3, 2}}, Case{2, {3, 1, 2}}}) {
    Fill().m_dropDown_Sort->setValue(c.order);
    std::vector<int> ids;
    for (RelicDetailObject* tile : Fill().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    EXPECT_EQ(ids, c.ids) << "order " << c.order;
  }
}

TEST_F(RelicSlotTest, AStagePanelSlotShowsItsRelicOrLeadsToTheRelicWindowsFillPanel) {
  OpenLobby();
  Reach_AccountLevel(1);
  engine::Object* row = Find("LobbyCanvas");
  // A bare slot component is enough here, since the test only uses its index, its unlock level and
  // its tap.
  auto* stageSlot = row->AddComponent<RelicEquipObject>();
  stageSlot->m_isDefensePanel = true;
  stageSlot->m_nIndex = 1;

  // At account level 1 an unlock level of 5 stops the tap at the level toast. Lowered to 1, the
  // tap passes that check and stops at the second toast, because the player has no relic yet.
  stageSlot->m_nUnlockLevel = 5;
  stageSlot->OnClick_Select_Onley_DefensePanel();
  stageSlot->m_nUnlockLevel = 1;
  stageSlot->OnClick_Select_Onley_DefensePanel();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{engine::Format(LanguageManager::Get_Text(518), 5),
                                                LanguageManager::Get_Text(1105)}));
  EXPECT_FALSE(Relics().Get_IsOpen());

  AddRelic(1, 0, 0, 3);
  Click("LobbyCanvas/EquipmentButton");  // an open window is closed on the way
  stageSlot->OnClick_Select_Onley_DefensePanel();
  EXPECT_FALSE(Equipments().Get_IsOpen());
  EXPECT_TRUE(Relics().Get_IsOpen());
  EXPECT_TRUE(Relics().m_arrTabPanel[0]->activeSelf());
  ASSERT_TRUE(Fill().Get_IsOpen());
  // The slot's own index is carried into the fill panel, so a relic chosen there goes to slot 1.
  EXPECT_EQ(Fill().Get_SelectSlotIndex(), 1);
  EXPECT_EQ(Listed(), std::vector<int>{1});
}

}  // namespace
}  // namespace hgtest

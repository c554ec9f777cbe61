// The stage panel's row of relic slots: locked by the same account levels as the relic window's row, a
// filled slot opening its relic's card, and an empty one leading to the relic window's fill panel.
#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "engine/Format.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RelicEquip.h"
#include "lobby/gear/RelicEquipObject.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageSelectContent.h"

namespace hgtest {
namespace {

// Two rows show the same relic slots, one on the stage panel and one in the relic window, and the
// tests compare them slot by slot.
class StageRelicRowTest : public GearSceneTest {
 protected:
  static constexpr const char* kRow = "LobbyCanvas/BattlePanel/Page_0/SubStagePanel/Relics/Slot_";
  static RelicEquipObject& StageSlot(int i) {
    return *DefensePanel::Instance()->m_arrEquipRelicObj[static_cast<size_t>(i)];
  }
  static RelicEquipObject& WindowSlot(int i) { return *Relics().m_possessionRelicPanel->Get_RelicEquipObject(i); }
  // Account experience is a running total, so level 2 needs the first two rows' Need_Exp added
  // together. The sum replaces the player's experience, and the chart must be loaded, so this runs
  // after OpenLobby.
  static void Reach_AccountLevel(int level) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart("Account_Level");
    int exp = 0;
    for (int row = 0; row < level; ++row) exp += ChartCell::Int(chart, row, "Need_Exp");
    P().Set_AccountExp(exp);
  }
  /// Opens the battle window on the first main stage, which shows the sub-stage panel with the row.
  void OpenStage() {
    Click("LobbyCanvas/BattleButton");
    // Lets the battle window run a frame before its first stage tile is read.
    Frames(1);
    DefensePanel::Instance()->Get_StageTiles()[0]->OnClick_Select();
  }
};

TEST_F(StageRelicRowTest, TheRowCarriesTheWindowsUnlockLevelsAndShowsTheSlotsAsTheyAre) {
  OpenLobby();
  Reach_AccountLevel(2);
  AddRelic(1, 2, 7, 3);
  P().Equip_Relic(1, 0);
  OpenStage();
  // Fatal, because the loop below indexes the row without a bounds check of its own.
  ASSERT_EQ(DefensePanel::Instance()->m_arrEquipRelicObj.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(StageSlot(i).m_nUnlockLevel, WindowSlot(i).m_nUnlockLevel);
    EXPECT_EQ(StageSlot(i).m_nIndex, i);
    EXPECT_EQ(StageSlot(i).m_lockObj->activeSelf(), !StageSlot(i).Get_IsPossibleEquip());
    // Checks the slot together with its parents, so a row inside a hidden panel would fail.
    EXPECT_TRUE(Find(kRow + std::to_string(i))->activeInHierarchy());
  }
  EXPECT_TRUE(StageSlot(0).m_equipObj->activeSelf());
  EXPECT_EQ(StageSlot(0).m_levelText->text, "[Lv.7]");
  EXPECT_TRUE(StageSlot(1).m_emptyObj->activeSelf());

  // At account level 2 the last slot is still locked. Comparing the whole toast list also shows
  // that nothing else raised one before.
  Click(kRow + std::string("5"));
  EXPECT_EQ(Toasts(),
            std::vector<std::string>{engine::Format(LanguageManager::Get_Text(518), StageSlot(5).m_nUnlockLevel)});
}

TEST_F(StageRelicRowTest, AFilledSlotOpensItsRelicsCardAndAnEmptyOneTheRelicWindowsFillPanel) {
  OpenLobby();
  Reach_AccountLevel(2);
  AddRelic(1, 0, 4, 3);
  AddRelic(2, 0, 0, 4);
  P().Equip_Relic(1, 0);
  OpenStage();
  Click(kRow + std::string("0"));
  RelicMoreInformation& card = *Relics().m_relicMoreInformation;
  ASSERT_TRUE(card.Get_IsOpen());
  EXPECT_EQ(TextOf(card.m_levelText), "[Lv.4]");
  // The first press closes the relic's card and leaves the stage chosen; the second one drops the
  // stage, so it is selected again below before the empty slot is tried.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(card.Get_IsOpen());
  EXPECT_EQ(DefensePanel::Instance()->Get_MainStage(), DefensePanel::Instance()->Get_StageTiles()[0]);
  UtilManager::Instance().Press_BackKey();
  EXPECT_EQ(DefensePanel::Instance()->Get_MainStage(), nullptr) << "the card's close led back to the stage choice";

  DefensePanel::Instance()->Get_StageTiles()[0]->OnClick_Select();
  Click(kRow + std::string("2"));
  EXPECT_TRUE(Relics().Get_IsOpen());
  RelicEquip& fill = *Relics().m_possessionRelicPanel->Get_DetailPanel()->m_relicEquip;
  ASSERT_TRUE(fill.Get_IsOpen());
  // The fill panel must know which slot was clicked on the stage, so the index 2 has to travel
  // across to the other window.
  EXPECT_EQ(fill.Get_SelectSlotIndex(), 2);
}

}  // namespace
}  // namespace hgtest

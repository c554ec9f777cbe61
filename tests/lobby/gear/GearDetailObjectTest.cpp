// The detail objects of the sub-panels' lists: a tap goes to the sub-panel of the detail panel's mode and
// is flipped back when refused, the information button returns the back key to that sub-panel, and the
// equipment card closed from the card detail lets the detail page by dragging again.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/CardSceneFixture.h"
#include "lobby/gear/EquipmentDecompose.h"
#include "lobby/gear/EquipmentReinforce.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearPickTarget.h"
#include "lobby/gear/GearSceneFixture.h"

namespace hgtest {
namespace {

/// A sub-panel double: records the tiles it hears and answers as told.
struct RecordingPickTarget : GearPickTarget {
  bool answer = true;
  std::vector<std::pair<int, bool>> picks;  // id, picked
  int closes = 0;
  bool On_Pick(GearDetailObjectBase& tile) override {
    picks.emplace_back(tile.Get_UUID(), tile.Get_IsSelect());
    return answer;
  }
  void OnClick_Close() override { ++closes; }
};

class GearDetailObjectTest : public GearSceneTest {
 protected:
  static EquipmentDetailPanel& Detail() { return *Equipments().m_possessionEquipment->Get_DetailPanel(); }
  /// Opens the decomposition, which fills the pool with a tile per free item, and the tile of the id.
  static EquipmentDetailObject& DecomposeTile(int uuid) {
    Detail().OnClick_Open_Decompose();
    for (EquipmentDetailObject* tile : Detail().m_equipmentDecompose->Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return *tile;
    ADD_FAILURE() << "no tile for " << uuid;
    return *Detail().m_listEqupmentDetailObject.front();
  }
};

TEST_F(GearDetailObjectTest, ATapGoesToTheSubPanelOfTheModeAndIsFlippedBackWhenRefused) {
  using eMode = EquipmentDetailPanel::eSelectContent;
  OpenLobby();
  AddEquipment(1, 2, 3, 5);
  AddEquipment(2, 0, 0, 5);
  Open(Families()[0]);
  EquipmentDetailObject& tile = DecomposeTile(1);
  EXPECT_EQ(tile.m_levelText->text, "[Lv.3]");
  EXPECT_EQ(tile.m_equipmentImage->sprite, "Weapon_5_2");
  tile.m_selectButton->onClick.Invoke();
  EXPECT_TRUE(tile.Get_IsSelect());
  EXPECT_EQ(Detail().m_equipmentDecompose->Get_DecomposeNum(), 1);

  RecordingPickTarget target;
  Detail().Set_PickTarget(eMode::E_EQUIP, &target);
  Detail().Set_SelectContent(eMode::E_EQUIP);
  tile.OnClick_Select();
  target.answer = false;
  tile.OnClick_Select();
  EXPECT_EQ(target.picks, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
  EXPECT_FALSE(tile.Get_IsSelect()) << "the refused pick is flipped back";

  Detail().Set_SelectContent(eMode::E_NONE);
  tile.OnClick_Select();
  tile.OnClick_MoreInformation();
  EXPECT_FALSE(tile.Get_IsSelect()) << "a mode without a sub-panel takes no taps";
  EXPECT_EQ(target.picks.size(), 2u);
  EXPECT_FALSE(Equipments().m_equipmentMoreInformation->Get_IsOpen());

  tile.Release();
  EXPECT_EQ(tile.Get_Grade(), -1);
  EXPECT_EQ(tile.Get_AntCode(), -1);
  EXPECT_FALSE(tile.Get_IsActive());
}

TEST_F(GearDetailObjectTest, TheInformationCardGivesTheBackKeyBackToTheOpenSubPanel) {
  OpenLobby();
  AddEquipment(1, 0, 0, 5);
  AddEquipment(2, 1, 4, 5);
  Open(Families()[0]);
  Equipments().m_possessionEquipment->Refresh_AndSelect(1);
  Detail().m_reinforceButton->onClick.Invoke();
  EquipmentReinforce& panel = *Detail().m_equipmentReinforce;
  ASSERT_EQ(panel.Get_ShownTiles().size(), 1u);
  panel.Get_ShownTiles()[0]->m_moreInformationButton->onClick.Invoke();
  EquipmentMoreInformation& card = *Equipments().m_equipmentMoreInformation;
  ASSERT_TRUE(card.Get_IsOpen());
  EXPECT_EQ(TextOf(card.m_levelText), "[Lv.4]");
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(card.Get_IsOpen());
  EXPECT_TRUE(panel.Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(panel.Get_IsOpen()) << "the sub-panel's close had the back key";
  EXPECT_TRUE(Equipments().Get_IsOpen());
}

class EquipmentCardPagingTest : public CardSceneTest {};

// The card detail's weapon button opened nothing, and the card's close left paging off.
TEST_F(EquipmentCardPagingTest, TheWornWeaponsCardStopsPagingAndItsCloseTurnsItBackOn) {
  OpenLobby();
  const int code = ItemCodeManager::Get_Ant_IndexToCode(0);
  Own(code, 1, 0);
  Equipment weapon;
  weapon.Set_UUID(1), weapon.Set_AntCode(code), weapon.Set_Grade(1), weapon.Set_IsEquipped(true);
  P().Add_Equipment(weapon);
  Card(code).nEquipWeaponUUID = 1;
  Open_Detail(code);
  ASSERT_TRUE(Left().Get_IsDragPaging());
  Left().m_weaponDetailButton->onClick.Invoke();
  EquipmentMoreInformation& card = *EquipmentController::Instance()->m_equipmentMoreInformation;
  ASSERT_TRUE(card.Get_IsOpen());
  EXPECT_FALSE(Left().Get_IsDragPaging());
  card.m_confirmButton->onClick.Invoke();
  EXPECT_FALSE(card.Get_IsOpen());
  EXPECT_TRUE(Left().Get_IsDragPaging());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(List().Get_IsDetailOpen()) << "the card handed the back key to the detail's close";
}

}  // namespace
}  // namespace hgtest

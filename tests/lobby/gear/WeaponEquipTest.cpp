// A card's weapon-equip panel: the list of the ant's free weapons, the two sides and their captions, a
// swap and a take-off with the card detail, the battle bonus table, the save and the analytics events
// refreshed, and the close handing paging and the back key back to the card detail.
#include <gtest/gtest.h>

#include "core/player/SceneMoveDataManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "lobby/CardSceneFixture.h"
#include "lobby/gear/EquipmentEquip.h"
#include "lobby/gear/EquipmentDetailObject.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/GearMoreInformations.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/ShippedTexts.h"

namespace hgtest {
namespace {

using eMain = EquipmentController::eMainOption;

// Tests add and wear weapons in the player data first and open the panel afterwards, so the list
// and the sides are drawn from a finished state.
class WeaponEquipTest : public CardSceneTest {
 protected:
  static int Ant() { return ItemCodeManager::Get_Ant_IndexToCode(0); }
  static int OtherAnt() { return ItemCodeManager::Get_Ant_IndexToCode(1); }
  // Builds the weapon, hands it to the player and then looks it up again, so the returned
  // reference is the stored weapon. A change made through it, such as the lock in the list test,
  // reaches the player's data.
  static Equipment& AddWeapon(int uuid, int antCode, int grade, int level, float hp) {
    Equipment e;
    e.Set_UUID(uuid), e.Set_AntCode(antCode), e.Set_Grade(grade), e.Add_Level(level);
    e.Set_E_EquipmentMainOption(eMain::E_HP);
    e.Set_EquipmentMainOptionAbility(hp);
    P().Add_Equipment(e);
    return *P().Get_EquipmentOfUUID(uuid);
  }
  // Sets both halves of the link, the id on the card and the flag on the weapon. It does not
  // rebuild the battle bonus table; a test that reads the bonus does that itself.
  static void Wear(int uuid) {
    Card(Ant()).nEquipWeaponUUID = uuid;
    P().Get_EquipmentOfUUID(uuid)->Set_IsEquipped(true);
  }
  static EquipmentEquip& Panel() { return *Left().m_equipmentEquip; }
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    return ids;
  }
  // Returns straight after the click, so the loop does not go on over tiles the handler may have
  // changed. A missing tile is recorded as a failure, but the test continues.
  static void Tap(int uuid) {
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return tile->OnClick_Select();
    ADD_FAILURE() << "no tile for " << uuid;
  }
  static float HpBonus() {
    return SceneMoveDataManager::Instance().Get_EquipmentAbility(Ant(), eMain::E_HP, EquipmentController::eSubOption::E_NONE,
                                                                 false, false);
  }
  /// The card's detail with its weapon panel open, as a person would reach it.
  void OpenPanel() {
    OpenLobby();
    // The first chart row's experience lifts the new player off the starting level, and the check
    // below confirms that this reaches the level weapons require.
    P().Set_AccountExp(ChartCell::Int(ChartManager::Instance().GetChart("Account_Level"), 0, "Need_Exp"));
    ASSERT_GE(P().Get_AccountLevel(), ItemCodeManager::Get_Equipment_MinEquipLevel());
    Own(Ant(), 2, 0);
    Open_Detail(Ant());
    Left().OnClick_Open_EquipEqupiment();
    // Panel() dereferences this pointer, so it is checked first.
    ASSERT_NE(Left().m_equipmentEquip, nullptr);
    ASSERT_TRUE(Panel().Get_IsOpen());
  }

  // Events pile up over the whole test, opening the lobby included, so a reader filters them by
  // event name.
  RecordedAnalytics analytics;
};

// Tapped as a player would: with a weapon worn its picture opens the weapon's card and the change button
// under it the equip panel; with none worn the whole square opens the panel.
TEST_F(WeaponEquipTest, AWornWeaponsChangeButtonOpensThePanelAndItsPictureTheWeaponsCard) {
  AddWeapon(1, Ant(), 2, 0, 10);
  AddWeapon(2, Ant(), 0, 0, 20);
  Wear(1);
  UseShippedTexts();
  OpenLobby();
  P().Set_AccountExp(ChartCell::Int(ChartManager::Instance().GetChart("Account_Level"), 0, "Need_Exp"));
  Own(Ant(), 2, 0);
  Open_Detail(Ant());
  const std::string square = std::string(kLeft) + "/Weapon";
  ASSERT_TRUE(Shown(square + "/Equipped/Change"));
  Frames(1);
  EXPECT_EQ(Text(square + "/Equipped/Change/Text"), "Change");
  ASSERT_TRUE(engine::UI::Click(square + "/Equipped"));
  EquipmentMoreInformation& card = *EquipmentController::Instance()->m_equipmentMoreInformation;
  EXPECT_TRUE(card.Get_IsOpen());
  // The weapon's card has to close before the change button underneath is clicked.
  card.m_confirmButton->onClick.Invoke();
  ASSERT_TRUE(engine::UI::Click(square + "/Equipped/Change"));
  ASSERT_NE(Left().m_equipmentEquip, nullptr);
  EXPECT_TRUE(Panel().Get_IsOpen());
  EXPECT_EQ(Panel().Get_EquipUUID(), 1);
  // Taking the weapon off hides the change button, and the click on the square itself then leads
  // to the panel, with -1 for no weapon worn.
  Panel().OnClick_Unequip();
  Panel().OnClick_Close();
  EXPECT_FALSE(Shown(square + "/Equipped/Change"));
  ASSERT_TRUE(engine::UI::Click(square));
  EXPECT_TRUE(Panel().Get_IsOpen());
  EXPECT_EQ(Panel().Get_EquipUUID(), -1);
}

TEST_F(WeaponEquipTest, TheListHoldsTheAntsFreeWeaponsAndTheSidesFollowTheChoice) {
  AddWeapon(1, Ant(), 0, 0, 10);
  AddWeapon(2, Ant(), 1, 0, 20).Set_IsLock(true);
  AddWeapon(3, OtherAnt(), 3, 0, 30);
  AddWeapon(4, Ant(), 3, 0, 40);
  Wear(1);
  OpenPanel();
  EXPECT_EQ(Listed(), (std::vector<int>{4, 2})) << "this ant's weapons it does not wear, locked ones too, by grade";
  // Paging between cards is off while the panel is open; closing it turns paging on again.
  EXPECT_FALSE(Left().Get_IsDragPaging());
  EXPECT_TRUE(Panel().m_unequipButton->gameObject()->activeSelf());
  EXPECT_EQ(Panel().m_equipSide.gradeImage->sprite, "GradePanel_0");
  EXPECT_EQ(Panel().m_equipSide.weaponImage->sprite, "Weapon_" + std::to_string(Ant()) + "_0");
  EXPECT_EQ(Panel().m_selectSide.nameText->text, LanguageManager::Get_Text(516));
  EXPECT_FALSE(Panel().m_selectSide.weaponImage->gameObject()->activeSelf());
  EXPECT_FALSE(Panel().m_equipButton->gameObject()->activeSelf());

  Tap(2);
  EXPECT_EQ(Panel().Get_SelectUUID(), 2);
  EXPECT_EQ(Panel().m_selectSide.gradeImage->sprite, "GradePanel_1");
  EXPECT_TRUE(Panel().m_equipButton->gameObject()->activeSelf());
  EXPECT_EQ(Panel().m_equipButtonText->text, LanguageManager::Get_Text(515)) << "the ant wears a weapon";
  Tap(4);
  // The list is {4, 2}, so index 1 is weapon 2, the one picked first.
  EXPECT_FALSE(Panel().Get_ShownTiles()[1]->Get_IsSelect()) << "a second pick unpicks the first";
  Tap(4);
  EXPECT_EQ(Panel().Get_SelectUUID(), -1);
  EXPECT_EQ(Panel().m_selectSide.gradeImage->sprite, "GradePanel_0");
  EXPECT_FALSE(Panel().m_equipButton->gameObject()->activeSelf());

  Panel().m_dropDown_Sort->setValue(1);
  EXPECT_EQ(Panel().m_eSortOrder, EquipmentEquip::eSortOrder::E_LEVEL);
}

TEST_F(WeaponEquipTest, ASwapReportsUnequipThenEquipAndRefreshesTheCardTheBonusAndTheSave) {
  AddWeapon(1, Ant(), 0, 0, 10);
  AddWeapon(2, Ant(), 2, 5, 20);
  Wear(1);
  // Wear changed the player data alone, so the bonus table is built here to give the swap a known
  // starting value of 10.
  SceneMoveDataManager::Instance().Refresh_Equipment_Stats(Ant());
  ASSERT_EQ(HpBonus(), 10);
  OpenPanel();
  Tap(2);
  link_.blockingSaves.clear();
  Panel().OnClick_Equip();

  EXPECT_EQ(Card(Ant()).nEquipWeaponUUID, 2);
  EXPECT_FALSE(P().Get_EquipmentOfUUID(1)->Get_IsEquipped());
  EXPECT_TRUE(P().Get_EquipmentOfUUID(2)->Get_IsEquipped());
  EXPECT_EQ(Listed(), std::vector<int>{1}) << "the old weapon comes back, the new one leaves";
  EXPECT_EQ(Panel().Get_EquipUUID(), 2);
  EXPECT_EQ(Panel().Get_SelectUUID(), -1);
  for (EquipmentDetailObject* tile : Panel().Get_ShownTiles()) EXPECT_FALSE(tile->Get_IsSelect());
  EXPECT_EQ(Panel().m_equipSide.gradeImage->sprite, "GradePanel_2");
  // Compared with the weapon's own main ability instead of the 20 it was made with, since this one
  // was created at level 5.
  EXPECT_EQ(HpBonus(), P().Get_EquipmentOfUUID(2)->Get_MainAbility());
  EXPECT_EQ(Left().m_weapon_Gradepanel->sprite, "GradePanel_2") << "the card detail shows the new weapon";
  EXPECT_EQ(link_.blockingSaves, std::vector<std::string>{"Ant/Equipment"});
  std::vector<std::pair<std::string, std::string>> equips;
  // Position 2 of the values holds the weapon's name, ending in its grade, and position 4 tells
  // the two actions apart. It is compared as dumped JSON, so the test needs to know just that the
  // values differ.
  for (const auto& e : analytics.Recorded())
    if (e["event"] == "character item equip") equips.emplace_back(e["values"][2], e["values"][4].dump());
  const std::string ant = std::to_string(Ant());
  ASSERT_EQ(equips.size(), 2u);
  // The old weapon has grade 0 and the new one grade 2, so the suffixes prove the order: off
  // first, then on.
  EXPECT_EQ(equips[0].first, "Equipment_" + ant + "_0");
  EXPECT_EQ(equips[1].first, "Equipment_" + ant + "_2");
  EXPECT_NE(equips[0].second, equips[1].second) << "unequip, then equip";

  Panel().OnClick_Unequip();
  EXPECT_EQ(Card(Ant()).nEquipWeaponUUID, -1);
  EXPECT_FALSE(P().Get_EquipmentOfUUID(2)->Get_IsEquipped());
  EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
  EXPECT_FALSE(Panel().m_unequipButton->gameObject()->activeSelf());
  EXPECT_EQ(HpBonus(), 0);
  EXPECT_TRUE(Left().m_weapon_UnequippedObj->activeSelf());
  // One save for the swap and one for the take-off; the two halves of a swap are not saved
  // separately.
  EXPECT_EQ(link_.blockingSaves.size(), 2u);
  Tap(1);
  EXPECT_EQ(Panel().m_equipButtonText->text, LanguageManager::Get_Text(514)) << "the ant wears nothing";
}

TEST_F(WeaponEquipTest, AnAntWearingItsOnlyWeaponOpensWithAnEmptyListAndTheBackKeyClosesThePanel) {
  AddWeapon(1, Ant(), 0, 0, 10);
  Wear(1);
  OpenPanel();
  EXPECT_TRUE(Listed().empty());
  // The worn weapon was left out of the list, and taking it off brings it in without opening the
  // panel again.
  Panel().OnClick_Unequip();
  EXPECT_EQ(Listed(), std::vector<int>{1});

  // The first press closes just the panel and gives paging back; the card detail needs a second
  // one.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Panel().Get_IsOpen());
  EXPECT_TRUE(Left().Get_IsDragPaging());
  EXPECT_TRUE(List().Get_IsDetailOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(List().Get_IsDetailOpen());
}

}  // namespace
}  // namespace hgtest

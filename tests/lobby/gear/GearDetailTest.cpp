// The gear detail panels' actions: the lock of each family, wearing equipment on its ant, putting a relic
// into the first free unlocked slot, and the checks before a sub-panel opens.
#include <gtest/gtest.h>

#include <functional>

#include "core/data/ChartCell.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RelicEquipObject.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

// Drives the equipment, rune and relic windows through their own tiles and buttons, then reads
// back the player data, the widgets, the toasts and the recorded saves. The helpers reach the
// panels through the fixture's window accessors, so every test calls OpenLobby before using them.
// The usual path is to open a family's window, tap an item's tile to select it, and call a detail
// action, which works on that selection. Tests that compare the save list clear link_.saves just
// before the action, so that what came earlier is not counted.
class GearDetailTest : public GearSceneTest {
 protected:
  static void OwnAnt(int code, int weaponUUID = -1) {
    Ant_Info info;
    // The 3 is the card's level, which the equip event is expected to report. A weaponUUID of -1
    // means the ant wears nothing, the same value an unequip leaves behind.
    info.Init(code, 0, 3, 0, weaponUUID, true);
    P().Add_AntInfo(info);
  }
  static PossessionEquipment& EquipmentList() { return *Equipments().m_possessionEquipment; }
  static PossessionRelicPanel& RelicList() { return *Relics().m_possessionRelicPanel; }
  static EquipmentDetailPanel& EquipmentDetail() { return *EquipmentList().Get_DetailPanel(); }
  static RelicDetailPanel& RelicDetail() { return *RelicList().Get_DetailPanel(); }
  /// Taps the shown tile of the item, as a person would.
  static void Tap(const GearFamilyView& f, int uuid) {
    // Tests add items while the window is already open, so the list is redrawn from the current
    // player data before a tile is looked for.
    f.list()->Refresh();
    // Children without a tile component and tiles resting in the pool are passed over, so the tap
    // lands on a tile that is really on display.
    for (const auto& child : f.list()->m_contentTr->children())
      if (auto* tile = child->GetComponent<GearTileBase>(); tile && !tile->Get_IsPool() && tile->Get_UUID() == uuid)
        return tile->OnClick_Select();
    ADD_FAILURE() << "no shown tile for " << uuid;
  }
  /// The account experience of the first row's worth of each level below.
  static void Reach_AccountLevel(int level) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart("Account_Level");
    int exp = 0;
    // Reaching level n takes the needs of rows 0 to n-1 added up: level 1 takes row 0 alone, level
    // 8 takes rows 0 to 7.
    for (int row = 0; row < level; ++row) exp += ChartCell::Int(chart, row, "Need_Exp");
    P().Set_AccountExp(exp);
    // A failed ASSERT leaves only this helper. The calling test runs on, with the failure
    // recorded.
    ASSERT_EQ(P().Get_AccountLevel(), level);
  }
  static bool IsWaiting() { return LobbyManager::Instance()->m_waitPanel->activeSelf(); }
};

// One family's expectation: family is the index into Families() (0 equipment, 1 runes, 2 relics),
// and save is the key string its lock must send.
struct LockCase {
  int family;
  const char* save;
};

TEST_F(GearDetailTest, TheLockResortsKeepsTheSelectionAndSavesTheFamily) {
  OpenLobby();
  const LockCase cases[] = {{0, "SaveTime/Equipment"}, {1, "SaveTime/Rune"}, {2, "SaveTime/Relic"}};
  for (const LockCase& c : cases) {
    const auto& f = Families()[c.family];
    SCOPED_TRACE(f.name);
    Open(f);
    // Item 1 is added first and with the higher level, so item 2 leading the list shows the lock
    // at work. Once unlocked, the order is {1, 2}.
    f.add(1, 0, 10, false, false);
    f.add(2, 0, 8, false, false);
    Tap(f, 2);
    ASSERT_EQ(f.detail()->Get_SelectUUID(), 2);
    // The check below compares the whole save list, so whatever was recorded before the lock is
    // dropped.
    link_.saves.clear();
    f.detail()->m_lockButton->onClick.Invoke();
    EXPECT_EQ(f.shown(), (std::vector<int>{2, 1})) << "the locked item moves ahead";
    EXPECT_EQ(f.detail()->Get_SelectUUID(), 2);
    EXPECT_EQ(f.detail()->m_lockImage->sprite, "Icon_Lock");
    EXPECT_EQ(link_.saves, std::vector<std::string>{c.save});
    EXPECT_FALSE(IsWaiting()) << "the save's completion closes the wait panel";
    // The same action toggles, so a second call on the kept selection unlocks the item again.
    f.detail()->OnClick_Lock();
    EXPECT_EQ(f.detail()->m_lockImage->sprite, "Icon_Unlock");
    EXPECT_EQ(f.shown(), (std::vector<int>{1, 2}));
    UtilManager::Instance().Press_BackKey();
  }
}

TEST_F(GearDetailTest, EquippingEquipmentSwapsTheWornWeaponAndSavesTheAntWithIt) {
  RecordedAnalytics analytics;
  OpenLobby();
  // Below account level 1 this equip is refused, so the level has to be reached first.
  Reach_AccountLevel(1);
  Equipment& worn = AddEquipment(1, 0, 4, 5);
  // The main option value gives the ability lookup further down something above zero to find.
  AddEquipment(2, 0, 7, 5).m_fMainOptionAbility = 10.0f;
  // Being worn is held twice, as a flag on the item and as the weapon id on the ant. The set-up
  // fills in both sides, and the checks after the swap read both.
  worn.Set_IsEquipped(true);
  OwnAnt(5, 1);
  Open(Families()[0]);
  Tap(Families()[0], 2);
  link_.saves.clear();
  EquipmentDetail().m_equipButton->onClick.Invoke();

  EXPECT_FALSE(P().Get_EquipmentOfUUID(1)->Get_IsEquipped());
  EXPECT_TRUE(P().Get_EquipmentOfUUID(2)->Get_IsEquipped());
  EXPECT_EQ(P().Get_AntInfo(5)->Get_WeaponUUID(), 2);
  EXPECT_EQ(EquipmentDetail().Get_SelectUUID(), 2);
  EXPECT_FALSE(EquipmentDetail().m_equipButton->gameObject()->activeSelf());
  EXPECT_TRUE(EquipmentDetail().m_unequipButton->gameObject()->activeSelf());
  EXPECT_EQ(Families()[0].shown().front(), 2);
  EXPECT_GT(SceneMoveDataManager::Instance().Get_EquipmentAbility(5, EquipmentController::eMainOption::E_HP,
                                                                  EquipmentController::eSubOption::E_NONE, false, false),
            0.0f)
      << "the ant's battle bonus now holds the new weapon";
  // The item flags and the ant's weapon id change together, so they must go out in one combined
  // save; two separate saves would fail this comparison.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Ant/Equipment"});
  EXPECT_FALSE(IsWaiting());
  const auto events = analytics.Recorded();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["event"], "character item equip");
  EXPECT_EQ(events.back()["values"][1], "Ant_5");
  // The name joins the ant code 5 and the grade 0 of the weapon put on.
  EXPECT_EQ(events.back()["values"][2], "Equipment_5_0");
  EXPECT_EQ(events.back()["values"][5], 3) << "the ant card's level";
  EXPECT_EQ(events.back()["values"][6], 7);

  // Taking the weapon off does not bring weapon 1 back: the ant ends with -1 and its ability falls
  // to 0.
  EquipmentDetail().m_unequipButton->onClick.Invoke();
  EXPECT_FALSE(P().Get_EquipmentOfUUID(2)->Get_IsEquipped());
  EXPECT_EQ(P().Get_AntInfo(5)->Get_WeaponUUID(), -1);
  EXPECT_TRUE(EquipmentDetail().m_equipButton->gameObject()->activeSelf());
  EXPECT_EQ(SceneMoveDataManager::Instance().Get_EquipmentAbility(5, EquipmentController::eMainOption::E_HP,
                                                                  EquipmentController::eSubOption::E_NONE, false, false),
            0.0f);
  EXPECT_EQ(link_.saves.back(), "SaveTime/Ant/Equipment");
}

TEST_F(GearDetailTest, EquippingEquipmentIsRefusedBelowTheLevelAndForAnAntNotOwned) {
  OpenLobby();
  AddEquipment(1, 0, 0, 5);
  Open(Families()[0]);
  Tap(Families()[0], 1);
  // At this first call both conditions fail, the account level and the missing ant 5, and the
  // level's toast is the one shown. Only after level 1 is reached does the ant check answer, which
  // fixes the order of the two toasts below.
  EquipmentDetail().OnClick_Equip();
  Reach_AccountLevel(1);
  EquipmentDetail().OnClick_Equip();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{engine::Format(LanguageManager::Get_Text(518), 1),
                                                LanguageManager::Get_Text(1216)}));
  EXPECT_FALSE(P().Get_EquipmentOfUUID(1)->Get_IsEquipped());
  // Nothing was cleared beforehand, so opening the lobby and tapping a tile must not save either.
  EXPECT_TRUE(link_.saves.empty());
}

TEST_F(GearDetailTest, ARelicGoesIntoTheFirstFreeUnlockedSlotAfterTheSameCodeCheck) {
  OpenLobby();
  Reach_AccountLevel(8);
  // Relics 1 to 5 get their id as their code, so among them no two clash in the same-code check.
  for (int uuid : {1, 2, 3, 4, 5}) AddRelic(uuid, 0, 0, uuid);
  AddRelic(6, 1, 0, 1);  // the code of relic 1, of another grade
  P().Equip_Relic(1, 0);
  P().Equip_Relic(2, 1);
  Open(Families()[2]);
  // One above the account level of 8, this locks slot 2 alone. Slots 0 and 1 are taken, so the
  // search has to pass over 2 and land on 3.
  RelicList().Get_RelicEquipObject(2)->m_nUnlockLevel = 9;

  // The list shows one grade at a time and Tap sees shown tiles only, so the tab of relic 6 is
  // opened first.
  RelicList().OnClick_GradeTab(1);
  Tap(Families()[2], 6);
  RelicDetail().OnClick_Equip();
  // Slot 3 is still free here, so the refusal comes from the shared code and not from a lack of
  // room.
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(1109)});

  RelicList().OnClick_GradeTab(0);
  Tap(Families()[2], 3);
  link_.saves.clear();
  RelicDetail().m_equipButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{1, 2, -1, 3, -1, -1})) << "slot 2 is locked";
  EXPECT_TRUE(P().Get_RelicOfUUID(3)->Get_IsEquipped());
  EXPECT_EQ(RelicDetail().Get_SelectUUID(), 3);
  EXPECT_TRUE(RelicDetail().m_unequipButton->gameObject()->activeSelf());
  // This compares pointers: the slot has to show the player's own relic object, not a copy of it.
  EXPECT_EQ(RelicList().Get_RelicEquipObject(3)->Get_EquippedRelic(), P().Get_RelicOfUUID(3)) << "the row is redrawn";
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Relic"});

  // With 4 and 5 filled, slots 0, 1, 3, 4 and 5 are taken and 2 is locked. Relic 7 has a code of
  // its own, so the missing slot is what refuses it.
  P().Equip_Relic(4, 4);
  P().Equip_Relic(5, 5);
  AddRelic(7, 0, 0, 7);
  Tap(Families()[2], 7);
  RelicDetail().OnClick_Equip();
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(1111));

  Tap(Families()[2], 3);
  RelicDetail().m_unequipButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Array_EquippedRelic()[3], -1);
  EXPECT_FALSE(P().Get_RelicOfUUID(3)->Get_IsEquipped());
  EXPECT_EQ(RelicList().Get_RelicEquipObject(3)->Get_EquippedRelic(), nullptr);
  EXPECT_EQ(link_.saves.back(), "SaveTime/Relic");
}

// setUp fills the freshly emptied collections, open calls the opener under test, and toast is the
// language id of the expected refusal.
struct OpenerCase {
  const char* what;
  std::function<void()> setUp;
  std::function<void()> open;
  int toast;  // 0: opens
};

TEST_F(GearDetailTest, TheSubPanelOpenersCheckTheirMaterial) {
  OpenLobby();
  using EMode = EquipmentDetailPanel::eSelectContent;
  using RMode = RelicDetailPanel::eSelectContent;
  // The equipment cases sit on both sides of the limits: level 50 is refused and 49 opens; worn
  // items alone are refused, while one free item beside a worn one is enough.
  const OpenerCase cases[] = {
      {"equipment at the top level", [] { AddEquipment(1, 0, 50); },
       [] { EquipmentDetail().OnClick_Open_ReinforcePanel(); }, 1020},
      {"relic at the top level", [] { AddRelic(1, 0, 50); }, [] { RelicDetail().OnClick_Open_ReinforcePanel(); }, 1020},
      {"rune at the top level", [] { AddRune(1, 0, 50); },
       [] { Runes().m_possessionRunePanel->Get_DetailPanel()->OnClick_Open_ReinforcePanel(); }, 1020},
      {"all equipment worn", [] { AddEquipment(1, 0, 0).Set_IsEquipped(true); },
       [] { EquipmentDetail().OnClick_Open_Decompose(); }, 1209},
      {"all runes in pages", [] { AddRune(1, 0, 0).Set_IsEquipped(true); },
       [] { Runes().m_possessionRunePanel->Get_DetailPanel()->OnClick_Open_Decompose(); }, 1024},
      {"no relic held", [] {}, [] { RelicDetail().OnClick_Open_Decompose(); }, 1103},
      {"no relic for a slot", [] {}, [] { RelicDetail().Open_EquipPanel(nullptr, 0); }, 1105},
      {"one equipment free", [] { AddEquipment(1, 0, 0).Set_IsEquipped(true), AddEquipment(2, 1, 0); },
       [] { EquipmentDetail().OnClick_Open_Decompose(); }, 0},
      {"equipment below the top", [] { AddEquipment(1, 0, 49); }, [] { EquipmentDetail().OnClick_Open_ReinforcePanel(); },
       0},
  };
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases reuse id 1, so the items of the case before must be gone before setUp adds new
    // ones.
    P().Get_Dic_PossessionEquipment().clear();
    P().Get_Dic_PossessionRune().clear();
    P().Get_Dic_PossessionRelic().clear();
    // An opener that succeeds leaves its mode set. Without this reset the second opening case
    // would pass on the mode of the first.
    EquipmentDetail().Set_SelectContent(EMode::E_NONE);
    c.setUp();
    for (const auto& f : Families()) f.list()->Refresh_AndSelect(1);
    // Toasts pile up over the whole loop, so each case is judged by how many it adds.
    const size_t before = Toasts().size();
    c.open();
    const auto toasts = Toasts();
    if (c.toast) {
      ASSERT_EQ(toasts.size(), before + 1);
      EXPECT_EQ(toasts.back(), LanguageManager::Get_Text(c.toast));
    } else {
      EXPECT_EQ(toasts.size(), before);
      EXPECT_NE(EquipmentDetail().Get_SelectContent(), EMode::E_NONE);
    }
  }
  // All the relic cases are refused, so a refused decomposition or slot opener that switched the
  // mode would show here.
  EXPECT_EQ(RelicDetail().Get_SelectContent(), RMode::E_REINFORCE) << "a refused opener sets no mode";
}

}  // namespace
}  // namespace hgtest

// Player collections: last ids, refused duplicates, relic slots, rune page ids, boxes, the inventory,
// store records and the per-frame steps of gacha offers, boxes and subscriptions.
#include <memory>

#include "support/PlayerFixture.h"

namespace {

using hgtest::PlayerTestBase;
using hgtest::TestBox;

// The helpers set just the fields the tests look at and return by value. Tests hand these objects
// to the player and read them back by id through P(), so the checks are about what the player
// holds, not about the local object.
class PlayerCollectionsTest : public PlayerTestBase {
 protected:
  static Equipment MakeEquipment(int uuid, int antCode, int grade = 0) {
    Equipment e;
    e.Set_UUID(uuid);
    e.Set_AntCode(antCode);
    e.Set_Grade(grade);
    return e;
  }
  static Relic MakeRelic(int uuid, int code) {
    Relic r;
    r.Set_UUID(uuid);
    r.Set_Code(code);
    return r;
  }
};

TEST_F(PlayerCollectionsTest, LastIdsAreTheHighestHeldAndMinusOneWhenNone) {
  EXPECT_EQ(P().Get_LastEquipmentUUID(), -1);
  EXPECT_EQ(P().Get_LastRuneUUID(), -1);
  EXPECT_EQ(P().Get_LastRelicUUID(), -1);
  EXPECT_EQ(P().Get_LastBoxUUID(), -1);
  // The order 0, 5, 1 keeps the highest id, 5, apart from the id added last, 1, and from the
  // number of items held, 3.
  for (int uuid : {0, 5, 1}) {
    P().Add_Equipment(MakeEquipment(uuid, 100));
    Rune rune;
    rune.Set_UUID(uuid);
    P().Add_Rune(rune);
    P().Add_Relic(MakeRelic(uuid, 7));
    P().Add_Box(std::make_unique<TestBox>(uuid, false, false));
  }
  EXPECT_EQ(P().Get_LastEquipmentUUID(), 5);
  EXPECT_EQ(P().Get_LastRuneUUID(), 5);
  EXPECT_EQ(P().Get_LastRelicUUID(), 5);
  EXPECT_EQ(P().Get_LastBoxUUID(), 5);
}

TEST_F(PlayerCollectionsTest, ASecondItemUnderAHeldIdIsRefusedAndTheFirstStays) {
  EXPECT_TRUE(P().Add_Equipment(MakeEquipment(3, 100, 1)));
  // The refused piece carries another ant code and grade, so reading 100 back below proves that
  // the first piece was neither replaced nor changed.
  EXPECT_FALSE(P().Add_Equipment(MakeEquipment(3, 200, 2)));
  EXPECT_EQ(P().Get_EquipmentOfUUID(3)->Get_AntCode(), 100);
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 1);

  EXPECT_TRUE(P().Add_Relic(MakeRelic(4, 1)));
  EXPECT_FALSE(P().Add_Relic(MakeRelic(4, 2)));
  EXPECT_EQ(P().Get_RelicOfUUID(4)->Get_Code(), 1);

  EXPECT_TRUE(P().Add_Box(std::make_unique<TestBox>(2, false, false)));
  EXPECT_FALSE(P().Add_Box(std::make_unique<TestBox>(2, true, false)));
  EXPECT_FALSE(P().Get_Box_OfUUID(2)->Get_IsOpening());
  // A null box is refused with the same false as a duplicate.
  EXPECT_FALSE(P().Add_Box(nullptr));

  Stage_Info stage;
  stage.Set_Stage(1);
  stage.Set_ClearCount_Array({4});
  EXPECT_TRUE(P().Add_StageInfo(stage));
  // The same local object is changed and offered again. That the player still answers 4 shows both
  // that the second add was refused and that the held record is separate from this object.
  stage.Set_ClearCount_Array({9});
  EXPECT_FALSE(P().Add_StageInfo(stage));
  EXPECT_EQ(P().Get_StageInfo(1)->Get_ClearCount(0), 4);

  Ant_Info ant;
  ant.Init(100, 0, 3, 0, -1, true);
  EXPECT_TRUE(P().Add_AntInfo(ant));
  // The second Init() differs in its last argument, so the possession flag read below can only
  // come from the first card.
  ant.Init(100, 0, 9, 0, -1, false);
  EXPECT_FALSE(P().Add_AntInfo(ant));
  EXPECT_TRUE(P().IsPossessionAnt(100));
}

// A missing record is answered with nullptr, false, zero or an empty list, depending on the
// lookup. The two totals are read last on purpose: a lookup that inserted a default entry for its
// key would make them non-zero.
TEST_F(PlayerCollectionsTest, LookupsOfUnheldCodesAnswerNothingAndCreateNothing) {
  EXPECT_EQ(P().Get_AntInfo(1), nullptr);
  EXPECT_FALSE(P().IsPossessionAnt(1));
  EXPECT_EQ(P().Get_CommanderOfCode(0), nullptr);
  EXPECT_EQ(P().Get_StageInfo(0), nullptr);
  EXPECT_EQ(P().Get_RuneOfUUID(0), nullptr);
  EXPECT_EQ(P().Get_Box_OfUUID(0), nullptr);
  EXPECT_EQ(P().Get_StoreItem_Normal(1), nullptr);
  EXPECT_EQ(P().Find_Quest(1), nullptr);
  EXPECT_EQ(P().Get_Synergy(1), nullptr);
  EXPECT_EQ(P().Get_Inventory_ItemNum("ENERGYDRINK/0"), 0);
  EXPECT_EQ(P().Get_TotalGachaCount(Player::eGachaType::E_RELIC), 0);
  EXPECT_TRUE(P().Get_Gacha_List(Player::eGachaType::E_RUNE).empty());
  EXPECT_EQ(P().Get_Dic_AntInfo_Num(), 0);
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 0);
}

// The grade is found in steps: ant code to card, card to weapon id, id to held piece, piece to
// grade. A break at any step answers 0 instead of failing.
TEST_F(PlayerCollectionsTest, WeaponGradeNeedsACardAWeaponAndAHeldPiece) {
  P().Add_Equipment(MakeEquipment(8, 100, 3));
  Ant_Info ant;
  ant.Init(100, 0, 0, 0, -1, true);
  P().Add_AntInfo(ant);
  EXPECT_EQ(P().Get_Ant_EquipWeaponGrade(100), 0);  // wears nothing
  // Id 9 is added to the equipment only further down, so at this point the card names a piece the
  // player does not have.
  P().Get_AntInfo(100)->Set_WeaponUUID(9);
  EXPECT_EQ(P().Get_Ant_EquipWeaponGrade(100), 0);  // not held
  P().Get_AntInfo(100)->Set_WeaponUUID(8);
  EXPECT_EQ(P().Get_Ant_EquipWeaponGrade(100), 3);
  EXPECT_EQ(P().Get_Ant_EquipWeaponGrade(555), 0);  // no card

  P().Add_Equipment(MakeEquipment(9, 100));
  P().Add_Equipment(MakeEquipment(10, 200));
  // Pieces 8 and 9 belong to ant code 100 and piece 10 to 200, hence 2 of the 3 held.
  EXPECT_EQ(P().Get_PossessionEquipmentNum_AntCode(100), 2);
  P().Equip_Equipment(8);
  // No piece has id 77. The call must pass without effect and leave piece 8 equipped.
  P().Equip_Equipment(77);
  EXPECT_TRUE(P().Get_EquipmentOfUUID(8)->Get_IsEquipped());
  P().Unequip_Equipment(8);
  EXPECT_FALSE(P().Get_EquipmentOfUUID(8)->Get_IsEquipped());
}

TEST_F(PlayerCollectionsTest, RelicSlotsEquipAndUnequipOnlyTheRelicTheSlotHolds) {
  P().Add_Relic(MakeRelic(1, 10));
  P().Add_Relic(MakeRelic(2, 20));
  // A new player has six slots, and -1 marks an empty one.
  EXPECT_EQ(P().Get_Array_EquippedRelic(), std::vector<int>(6, -1));
  EXPECT_FALSE(P().Exist_EquipRelic_Code(10));

  P().Equip_Relic(1, 0);
  P().Equip_Relic(2, 2);
  P().Equip_Relic(3, 1);   // not held
  // Valid slots run from 0 to 5, so 6 is the first index past the end.
  P().Equip_Relic(1, 6);   // no such slot
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{1, -1, 2, -1, -1, -1}));
  EXPECT_EQ(P().Find_EquippedRelic_Index(2), 2);
  EXPECT_EQ(P().Find_EquippedRelic_Index(3), -1);
  // This asks by relic code, not by id: slot 2 holds id 2, and the relic held under that id has
  // code 20.
  EXPECT_TRUE(P().Exist_EquipRelic_Code(20));

  P().UnEquip_Relic(1, 2);  // slot 2 holds relic 2: both stay as they are
  EXPECT_EQ(P().Get_Array_EquippedRelic()[2], 2);
  EXPECT_TRUE(P().Get_RelicOfUUID(1)->Get_IsEquipped());
  EXPECT_TRUE(P().Get_RelicOfUUID(2)->Get_IsEquipped());

  P().UnEquip_Relic(2, 2);
  EXPECT_EQ(P().Get_Array_EquippedRelic()[2], -1);
  EXPECT_FALSE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
  EXPECT_FALSE(P().Exist_EquipRelic_Code(20));

  // A relic marked equipped in no slot is unequipped by any slot, and the slot keeps what it holds.
  P().Add_Relic(MakeRelic(3, 30));
  // The flag is set by hand because Equip_Relic() would also fill a slot, and this case needs the
  // flag and the slots to disagree.
  P().Get_RelicOfUUID(3)->Set_IsEquipped(true);
  P().UnEquip_Relic(3, 0);
  EXPECT_FALSE(P().Get_RelicOfUUID(3)->Get_IsEquipped());
  EXPECT_EQ(P().Get_Array_EquippedRelic()[0], 1);

  P().Remove_Relic(1);  // a slot naming a relic no longer held is no match
  EXPECT_FALSE(P().Exist_EquipRelic_Code(10));

}

// The slot array and the equipped flag of each relic have to change together. Equipping over an
// occupied slot clears the flag of the relic pushed out, and equipping a relic that already sits
// elsewhere empties its old slot.
TEST_F(PlayerCollectionsTest, OneRelicSitsInOneSlotAndADisplacedOneIsUnequipped) {
  P().Add_Relic(MakeRelic(1, 10));
  P().Add_Relic(MakeRelic(2, 20));
  P().Equip_Relic(1, 0);
  P().Equip_Relic(2, 0);  // over an occupied slot
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{2, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(P().Get_RelicOfUUID(1)->Get_IsEquipped());
  EXPECT_TRUE(P().Get_RelicOfUUID(2)->Get_IsEquipped());

  P().Equip_Relic(2, 3);  // into a second slot: it moves
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{-1, -1, -1, 2, -1, -1}));
  EXPECT_TRUE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
  // A move empties the old slot and fills the new one. Here both are slot 3, and the relic must
  // still end up in it with its flag set.
  P().Equip_Relic(2, 3);  // again into its own slot
  EXPECT_EQ(P().Find_EquippedRelic_Index(2), 3);
  EXPECT_TRUE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
  P().UnEquip_Relic(2, 3);
  EXPECT_EQ(P().Get_Array_EquippedRelic(), std::vector<int>(6, -1));
  EXPECT_FALSE(P().Get_RelicOfUUID(2)->Get_IsEquipped());
}

TEST_F(PlayerCollectionsTest, SavedRelicSlotsKeepTheirLengthAndARelicInTwoSlotsKeepsTheFirst) {
  P().Add_Relic(MakeRelic(7, 70));
  P().Get_RelicOfUUID(7)->Set_IsEquipped(true);
  // The list is taken at the length given, here seven, and is not cut to the usual six. Ids 1 to 6
  // are not held by this player, yet they stay in their slots.
  P().Set_Array_EquippedRelic({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(P().Find_EquippedRelic_Index(7), 6);  // the relic marked equipped still has its slot
  EXPECT_TRUE(P().Exist_EquipRelic_Code(70));
  P().Set_Array_EquippedRelic({2, 3});
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{2, 3}));
  // The first slot naming a relic keeps it and later repeats become -1. The second 4, at index 2,
  // and the second 5, at index 4, are cleared, and the other entries keep their positions.
  P().Set_Array_EquippedRelic({4, -1, 4, 5, 5, -1});
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{4, -1, -1, 5, -1, -1}));
}

TEST_F(PlayerCollectionsTest, RunePageIdsStayDistinctAfterADeletionAndTheNameNumberFollowsTheCount) {
  EXPECT_EQ(P().Get_LastRunePageUUID(), -1);
  EXPECT_EQ(P().Add_RunePage("Page 1", {0, 1, 2, 3, 4}), 0);
  EXPECT_EQ(P().Add_RunePage("Page 2", {0, 1, 2, 3, 4}), 1);
  EXPECT_EQ(P().Add_RunePage("Page 3", {0, 1, 2, 3, 4}), 2);
  P().Remove_RunePage(0);
  // Pages 1 and 2 are left, so this answer is the count minus one, not the highest id, which is 2.
  EXPECT_EQ(P().Get_LastRunePageUUID(), 1);  // the add panel offers "Page 3" next
  // The new id is one above the highest held, 2 + 1 = 3. An id taken from the count would be 2 and
  // clash with a page that still exists. Names may repeat: pages 2 and 3 are now both called "Page
  // 3".
  EXPECT_EQ(P().Add_RunePage("Page 3", {4, 4, 4, 4, 4}), 3);
  EXPECT_EQ(P().Get_RunePageOfUUID(2)->Get_Name(), "Page 3");
  EXPECT_EQ(P().Get_RunePageOfUUID(3)->Get_SlotColor(0), 4);
  EXPECT_EQ(P().Get_RunePageOfUUID(0), nullptr);
  EXPECT_EQ(P().Get_RunePageNum(), 3);
}

// The two flags of a TestBox each make it count as open on their own: boxes 1 and 2 do, boxes 0
// and 3 do not, which gives two of each.
TEST_F(PlayerCollectionsTest, OpenAndNotOpenBoxesAddUpAndTheBoxStepsReachEveryBox) {
  P().Add_Box(std::make_unique<TestBox>(0, false, false));
  P().Add_Box(std::make_unique<TestBox>(1, true, false));
  P().Add_Box(std::make_unique<TestBox>(2, false, true));
  P().Add_Box(std::make_unique<TestBox>(3, false, false));
  EXPECT_EQ(P().Get_Box_Num_NotOpen(), 2);
  EXPECT_EQ(P().Get_Box_Num_Open(), 2);
  EXPECT_EQ(P().Get_Box_Num(), 4);

  // The player owns the box and this pointer is only borrowed, so it must not be used after
  // Remove_Box(1) below.
  auto* box = static_cast<TestBox*>(P().Get_Box_OfUUID(1));
  P().Check_Box_Open();
  EXPECT_EQ(box->checks, 1);
  Frames(2);
  EXPECT_EQ(box->ticks, 0);  // before the day clock starts
  P().Set_IsTickTime_Box(true);
  Frames(3);
  // Three ticks, not five: the two frames that passed before ticking was enabled are not made up
  // for.
  EXPECT_EQ(box->ticks, 3);
  P().Remove_Box(1);
  EXPECT_EQ(P().Get_Box_Num(), 3);
}

TEST_F(PlayerCollectionsTest, InventoryKeysCountUpAndGoAwayAtZero) {
  // The window has to exist before the first change, because its alarm count is checked against
  // every inventory call below.
  hgtest::RecordingInventoryWindow* window = Make<hgtest::RecordingInventoryWindow>();
  P().Add_Inventory(2, "ENERGYDRINK/1");
  P().Add_Inventory(1, "TICKET/CARD/10");
  EXPECT_EQ(P().Get_Inventory_ItemNum("ENERGYDRINK/1"), 2);
  // The total counts distinct keys, not pieces: two drinks and one ticket make 2.
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 2);
  P().Remove_Inventory(1, "ENERGYDRINK/1");
  EXPECT_EQ(P().Get_Inventory_ItemNum("ENERGYDRINK/1"), 1);
  P().Remove_Inventory(1, "ENERGYDRINK/1");
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 1);
  EXPECT_EQ(P().Get_Inventory_Dictionary().count("ENERGYDRINK/1"), 0u);
  P().Remove_Inventory(5, "TICKET/CARD/10");  // more than held also removes the key
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 0);
  // Two adds and three removals alarm the window once each, including the removals that took a key
  // away.
  EXPECT_EQ(window->alarms, 5);
  P().Remove_Inventory(1, "BOX/0/0/0");  // not held: nothing, no redraw
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 0);
  EXPECT_EQ(window->alarms, 5);
}

TEST_F(PlayerCollectionsTest, StoreRecordsReplaceByIdAndSubscriptionsAreActiveAboveZero) {
  P().Add_StoreItem_Normal(Store_Item(10, "2026-01-01 00:00:00", 1));
  // Unlike equipment, relics or boxes, a store record under a held id replaces the old one. The
  // count becomes 3, neither staying at 1 nor adding up to 4.
  P().Add_StoreItem_Normal(Store_Item(10, "2026-02-01 00:00:00", 3));
  EXPECT_EQ(P().Get_StoreItem_Normal(10)->Get_PurchaseCount(), 3);
  EXPECT_EQ(P().Get_StoreItem_Normal_Dictionary().size(), 1u);

  P().Add_StoreItem_Subscribe(Store_Item(2000, "", 1));
  P().Add_StoreItem_Subscribe(Store_Item(2001, "", 0));
  EXPECT_TRUE(P().Enable_Subscribe(2000));
  EXPECT_FALSE(P().Enable_Subscribe(2001));
  // No record exists for 2002, which reads as inactive just like a record with a count of zero.
  EXPECT_FALSE(P().Enable_Subscribe(2002));
}

TEST_F(PlayerCollectionsTest, CastlesAreOwnedOnceAndQuestExpiryHasThreePeriods) {
  P().Add_Castle(2);
  P().Add_Castle(2);
  P().Add_Castle(0);
  // Castles are listed in the order they were gained, not sorted, and the second 2 leaves no
  // trace.
  EXPECT_EQ(P().Get_List_PossessionCastle(), (std::vector<int>{2, 0}));
  EXPECT_TRUE(P().Get_Contains_Castle(0));
  EXPECT_FALSE(P().Get_Contains_Castle(1));

  EXPECT_TRUE(P().Get_Quest_Expiration_Array().empty());
  P().Set_Quest_ExpirationDate(1, "2026-03-02 00:00:00");
  // Periods are indexed 0 to 2, so 3 is dropped. The first valid write turned the empty array into
  // three entries, with empty text for the periods not yet set.
  P().Set_Quest_ExpirationDate(3, "ignored");
  EXPECT_EQ(P().Get_Quest_Expiration_Array(), (std::vector<std::string>{"", "2026-03-02 00:00:00", ""}));
}

TEST_F(PlayerCollectionsTest, GachaOffersKeepRowOrderAndCountDownOnlyOnceEnabled) {
  P().Add_Gacha(Player::eGachaType::E_CARD, Gacha(3, 3, 10, 0));
  P().Add_Gacha(Player::eGachaType::E_CARD, Gacha(0, 0, 0, 0));
  P().Add_TotalGachaCount(Player::eGachaType::E_CARD, 2);
  P().Add_TotalGachaCount(Player::eGachaType::E_CARD, 3);
  EXPECT_EQ(P().Get_TotalGachaCount(Player::eGachaType::E_CARD), 5);
  // This is a reference to the player's own list, so changes made through it are what the frames
  // below count down.
  std::vector<Gacha>& offers = P().Get_Gacha_List(Player::eGachaType::E_CARD);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].Get_MaxOnedayLimit(), 3);

  offers[0].Minus_OnedayLimit(1);
  Frames(4, 0.5f);
  // Four frames of half a second pass with the countdown disabled, so the full 10 seconds remain.
  // The same four frames after enabling take off 2 and leave 8.
  EXPECT_EQ(offers[0].Get_RemainTime(), 10.0f);
  P().Set_IsTickTime_Gacha(true);
  Frames(4, 0.5f);
  EXPECT_EQ(offers[0].Get_RemainTime(), 8.0f);

  // With two different values as the last arguments, the offer gets its full limit of 3 back and
  // the 8 seconds still to wait drop to zero, even though the first argument is 0.
  P().GapTime_Gacha(0, 4, 5);
  EXPECT_EQ(offers[0].Get_OnedayLimit(), 3);
  EXPECT_EQ(offers[0].Get_RemainTime(), 0.0f);
}

}  // namespace

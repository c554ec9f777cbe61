// The box panel: unlock-slot admission by pass, the storage count, the lobby box label, opening a ready
// box, opening at once with a key or rainbow jelly and the refusals on the way, and the window itself
// loaded from the asset package and clicked through.
#include "BoxPanelFixture.h"

#include "core/data/ItemCodeManager.h"
#include "shop/BoxMoreInformation.h"
#include "support/RecordingAnalyticsSink.h"
#include "shop/BoxKey_Object.h"
#include "shop/Box_Object.h"
#include "shop/Box_Object_Opening.h"

namespace {

using Type = BoxController::eType;
using Item = RewardPopup::eItem;
using namespace std::chrono_literals;

// One save names the sections an opening can touch, payment and box and items together, so it is
// compared as a single entry of Saves().
constexpr const char* kOpenSave = "SaveTime/Money/Box/Ant/Equipment/Relic/Rune";

// Takes the name of the shared fixture, so inside this namespace TEST_F picks this class with its
// slot, label and analytics helpers.
class BoxPanelTest : public hgtest::BoxPanelTest {
 protected:
  // Slots count from 0: Slot(2) is the third, "Canvas/BoxController/BoxPanel/Slots/Slot_2".
  std::string Slot(int i) const { return std::string(kBox) + "/Slots/Slot_" + std::to_string(i); }
  std::string Label() const { return TextOf("Canvas/BoxController/BoxButton/TimePanel/Text"); }
  bool LabelShown() const { return Shown("Canvas/BoxController/BoxButton/TimePanel"); }
  /// Asks to unlock the box and answers yes in the dialog.
  void StartUnlock(const Box_Base& box) {
    // A refused box raises no question, so the refusal tests call Open_BoxUnlockPanel themselves
    // instead of going through this helper.
    Boxes()->Open_BoxUnlockPanel(box.Get_UUID());
    NoticeController::Instance()->OnClick_Yes();
  }
  hgtest::RecordedAnalytics analytics_;
};

// ---------------- Unlock slots ----------------

TEST_F(BoxPanelTest, AnUnlockStartsOnlyWhileAnUnlockSlotIsFree) {
  struct Case {
    int pass;  // 0: none
    int open;  // boxes unlocking or ready
    bool admitted;
  };
  // One slot is free of charge and the pass adds its extra, so a box is admitted while open < 1 +
  // extra. With 2001, 1 < 2 passes and 2 < 2 does not; with 2002, 2 < 3 passes and 3 < 3 does not.
  const Case cases[] = {{0, 0, true},     {0, 1, false},    {2001, 1, true},  {2001, 2, false},
                        {2002, 2, true},  {2002, 3, false}, {2001, 0, true}};
  for (const Case& c : cases) {
    const int extra = c.pass == 2002 ? 2 : c.pass == 2001 ? 1 : 0;
    EXPECT_EQ(BoxController::Check_UnlockSlot(c.open, extra), c.admitted) << c.pass << " with " << c.open;
  }
  // The table fed the extra slots in by hand; from here on they are read from the passes the
  // player holds.
  EXPECT_EQ(BoxController::Get_ANTPASSToOpenBoxCount(), 0);
  HoldPass(2001);
  EXPECT_EQ(BoxController::Get_ANTPASSToOpenBoxCount(), 1);
  HoldPass(2002);
  // Both passes are held now and the result is 2, not 3: the larger pass counts and the two do not
  // add up.
  EXPECT_EQ(BoxController::Get_ANTPASSToOpenBoxCount(), 2);
}

TEST_F(BoxPanelTest, WithPass2001ASecondBoxUnlocksAndAThirdIsRefused) {
  // Gives 1 + 1 = 2 slots, enough for the first two boxes.
  HoldPass(2001);
  Box_Base& first = Stored(Type::CARD, 2, 1);
  Box_Base& second = Stored(Type::RUNE, 1);
  Box_Base& third = Stored(Type::RELIC, 0);
  Boxes()->OnClick_Open_Panel();
  StartUnlock(first);
  EXPECT_TRUE(first.Get_IsOpening());
  EXPECT_EQ(first.Get_RemainOpenTime(), 3600.0f) << "the grade's Unlock_Time";
  // Starting an unlock changes no items or money, so the save covers the box section alone.
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Box"});
  EXPECT_EQ(links_.waitOpens, 1);
  EXPECT_EQ(links_.waitCloses, 1) << "the save's completion closes the wait panel";
  ASSERT_EQ(analytics_.Recorded().size(), 1u);
  // The item name carries grade and type; the level appears only in the source string below.
  EXPECT_EQ(analytics_.Recorded()[0]["values"][2], "Box_2_CARD");
  EXPECT_EQ(analytics_.Recorded()[0]["values"][6], "BOX/Type_CARD/Grade_2/Level_1");

  // One slot is in use, and 1 < 2 still admits this box.
  StartUnlock(second);
  EXPECT_TRUE(second.Get_IsOpening());
  // Now 2 < 2 fails, so the toast must come before the dialog is opened.
  Boxes()->Open_BoxUnlockPanel(third.Get_UUID());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(66)});
  EXPECT_FALSE(NoticeController::Instance()->m_noticePanel->activeSelf()) << "no question is asked";
  EXPECT_FALSE(third.Get_IsOpening());
  // One save for each unlock that started, none for the refusal.
  EXPECT_EQ(Saves().size(), 2u);

  // Both slots in use, the third locked: the panel shows them in map order.
  EXPECT_EQ(Boxes()->m_arrBoxObject_Open[0]->Get_BoxUUID(), first.Get_UUID());
  EXPECT_EQ(Boxes()->m_arrBoxObject_Open[1]->Get_BoxUUID(), second.Get_UUID());
  // With one extra slot, indexes 0 and 1 are usable and index 2 keeps its lock.
  EXPECT_TRUE(Shown(Slot(2) + "/Lock"));
  EXPECT_FALSE(Shown(Slot(1) + "/Lock"));
}

TEST_F(BoxPanelTest, AReadyBoxKeepsItsSlotAndTheEmptySlotsShowTheirLocks) {
  // Zero seconds left makes the box ready at once, while it still occupies its slot.
  Box_Base& ready = Unlocking(Type::CARD, 0, 0);
  ASSERT_TRUE(ready.Get_IsSuccessOpen());
  Stored(Type::CARD, 0);
  Boxes()->OnClick_Open_Panel();
  EXPECT_EQ(Boxes()->m_arrBoxObject_Open[0]->Get_BoxUUID(), ready.Get_UUID());
  // A ready box offers the plain opening; the paid one makes sense only while time is left.
  EXPECT_TRUE(Shown(Slot(0) + "/Full/Open"));
  EXPECT_FALSE(Shown(Slot(0) + "/Full/OpenNow"));
  EXPECT_TRUE(Shown(Slot(1) + "/Lock"));
  EXPECT_TRUE(Shown(Slot(2) + "/Lock"));

  // The waiting box was stored last, so the last UUID is its own.
  Boxes()->Open_BoxUnlockPanel(P().Get_LastBoxUUID());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(66)}) << "without a pass the ready box holds the one slot";

  Click(Slot(2) + "/Lock");
  // The third slot needs two extras, which is what pass 2002 grants, so its lock asks for that
  // pass.
  EXPECT_EQ(links_.passPurchases, std::vector<int>{2002});
  EXPECT_TRUE(Shown(kBox)) << "the purchase closes the windows, once its refusals have passed";
}

// ---------------- Storage and the lobby label ----------------

TEST_F(BoxPanelTest, TheStorageTextCountsOnlyWaitingBoxes) {
  // Three waiting boxes, then one unlocking and one ready: five are held but three count against
  // the ten places.
  for (int i = 0; i < 3; ++i) Stored(Type::SUPPLY, 1, 2);
  Unlocking(Type::CARD, 2, 100);
  Unlocking(Type::RUNE, 0, 0);
  Boxes()->OnClick_Open_Panel();
  EXPECT_EQ(TextOf(std::string(kBox) + "/Storage"), Text(54) + " : 3 / 10");
  int tiles = 0;
  // Adds the bool as 0 or 1. Hidden tiles in the list are left out, so the sum is the number a
  // player would see.
  for (Box_Object* tile : Boxes()->m_listBoxObject) tiles += tile->gameObject()->activeSelf();
  EXPECT_EQ(tiles, 3);
  const Box_Object& tile = *Boxes()->m_listBoxObject[0];
  EXPECT_EQ(tile.m_boxImage->sprite, "Box_1");
  EXPECT_EQ(tile.m_typeImage->sprite, "BoxSymbol_0");
  EXPECT_EQ(tile.m_levelText->text, "Lv.2");
  // 600 / 3600 printed as a float, with no rounding for display.
  EXPECT_EQ(tile.m_unlockTimeText->text, "0.16666667" + Text(65)) << "600 s in hours";
}

TEST_F(BoxPanelTest, TheLobbyLabelShowsAReadyBoxElseTheLeastTimeLeft) {
  Boxes()->Check_BoxOpenTime_Notification();
  EXPECT_FALSE(LabelShown()) << "no box";
  // A box that is merely waiting has no time to show, so the label falls back to a fixed text.
  Stored(Type::CARD, 0);
  Boxes()->Check_BoxOpenTime_Notification();
  EXPECT_EQ(Label(), Text(75));

  // Stored first with more time left, so a search that stopped at the first unlocking box would
  // pick the wrong one.
  Unlocking(Type::CARD, 1, 500);
  Box_Base& nearer = Unlocking(Type::CARD, 1, 200);
  Boxes()->Check_BoxOpenTime_Notification();
  EXPECT_TRUE(LabelShown());
  EXPECT_EQ(Boxes()->m_notificationBox, nearer.Get_UUID()) << "the later box in the map, with less time left";
  // 200 s is 3 minutes and 20 seconds.
  EXPECT_EQ(Label(), "00 : 03 : 20");
  // Must be set before the frames run, or the player does not tick its boxes.
  P().Set_IsTickTime_Box(true);
  // 2 x 0.75 = 1.5 s pass, leaving 198.5, shown as 198 whole seconds: 3 minutes 18.
  Frames(2, 0.75f);
  Frames(1, 0.0f);  // whichever of the player and the panel runs first, the label now shows the ticks
  EXPECT_EQ(Label(), "00 : 03 : 18") << "counts down every frame";

  // A ready box outranks the shortest time left, although two boxes are still unlocking.
  Unlocking(Type::RELIC, 0, 0);
  Boxes()->Check_BoxOpenTime_Notification();
  EXPECT_EQ(Label(), Text(67));
  // The label has no countdown left to follow, so the per-frame flag is off.
  EXPECT_FALSE(Boxes()->m_isBoxOpenTimeNotification);
}

TEST_F(BoxPanelTest, TheLabelTurnsToReadyWhenItsBoxFinishes) {
  Unlocking(Type::CARD, 0, 1);
  Boxes()->Check_BoxOpenTime_Notification();
  EXPECT_EQ(Label(), "00 : 00 : 01");
  P().Set_IsTickTime_Box(true);
  // 3 x 0.5 = 1.5 s outlasts the one second left. Check_BoxOpenTime_Notification is not called
  // again: the label has to turn by itself.
  Frames(3, 0.5f);
  EXPECT_EQ(Label(), Text(67));
  // 90061 = 25 x 3600 + 61: hours run past 24 without turning into days, and the fraction is
  // dropped.
  EXPECT_EQ(BoxController::Format_RemainTime(90061.9f), "25 : 01 : 01");
}

// ---------------- Opening ----------------

TEST_F(BoxPanelTest, OpeningAReadyBoxCreditsThroughThePopupAfterTheSave) {
  Box_Base& ready = Unlocking(Type::CARD, 0, 0);
  // Copied now because opening releases the box and leaves the reference dangling.
  const int uuid = ready.Get_UUID();
  Boxes()->OnClick_Open_Panel();
  Click(Slot(0) + "/Full/Open");
  EXPECT_EQ(P().Get_Box_OfUUID(uuid), nullptr);
  EXPECT_EQ(Saves(), std::vector<std::string>{kOpenSave}) << "no box quest is held, so only the opening saves";
  ASSERT_EQ(popup_.opens, 1);
  EXPECT_TRUE(popup_.isStart);
  // Going back from the popup closes the box panel beneath it.
  EXPECT_EQ(popup_.escape, UtilManager::void_void(Boxes(), &BoxController::OnClick_Close_Panel));
  // No ant is at its maximum here, so no card turns into gold and the box's own gold is the single
  // entry.
  EXPECT_EQ(popup_.Of(Item::E_GOLD).size(), 1u);
  EXPECT_EQ(popup_.Of(Item::E_RAINBOW_JELLY).size(), 1u);
  EXPECT_FALSE(Shown(Slot(0) + "/Full")) << "the panel is filled again";
  // The only box is gone, so there is nothing to announce.
  EXPECT_FALSE(LabelShown());
}

TEST_F(BoxPanelTest, ARefusedStorageShowsTheFamilyNoticeAndKeepsTheBox) {
  // A relic box gives eight relics, so 7 is one too few. The other families get ample room, so
  // relics alone cause the refusal.
  ItemCodeManager::Set_GearStorageCapacity([](Type family) { return family == Type::RELIC ? 7 : 200; });
  Box_Base& ready = Unlocking(Type::RELIC, 0, 0);
  // A supply box can hold relics too, so it is refused for the same family.
  Box_Base& unlocking = Unlocking(Type::SUPPLY, 1, 300);
  // Lets the ready and the unlocking box hold a slot each.
  HoldPass(2001);
  // Enough to pay, so a refusal cannot be put down to the price.
  P().Add_RainbowJelly(100);
  Boxes()->OnClick_Open_Panel();
  Boxes()->Open_ReadyBox(ready.Get_UUID());
  // The second route, paying to finish: the storage check must come before the payment.
  Boxes()->Open_BoxUnlock_ImmediatePanel(unlocking.Get_UUID());
  Boxes()->OnClick_UnlockBox_Immediate();
  const std::string notice = ItemCodeManager::Get_Box_MaxStorage_Notice(Type::RELIC);
  EXPECT_EQ(notice, Text(152) + " " + Text(55));
  // One notice from each route, in the order they were tried.
  EXPECT_EQ(Toasts(), std::vector<std::string>({notice, notice}));
  EXPECT_NE(P().Get_Box_OfUUID(ready.Get_UUID()), nullptr);
  EXPECT_NE(P().Get_Box_OfUUID(unlocking.Get_UUID()), nullptr);
  EXPECT_EQ(P().Get_RainbowJelly(), 100);
  EXPECT_TRUE(Saves().empty());
}

TEST_F(BoxPanelTest, AKeyOfTheGradeIsPreferredOverRainbowJelly) {
  Box_Base& box = Unlocking(Type::CARD, 2, 1800);
  // Two keys of grade 2, the grade of the box.
  P().Set_BoxKey(2, 2);
  // Jelly would cover the price as well, so the choice of the key is a real preference.
  P().Add_RainbowJelly(500);
  Boxes()->OnClick_Open_Panel();
  Click(Slot(0) + "/Full/OpenNow");
  EXPECT_TRUE(Shown(std::string(kBox) + "/ImmediatePanel"));
  // One key, not the 15 rainbow jelly that the half-elapsed time would cost.
  EXPECT_EQ(TextOf(std::string(kBox) + "/ImmediatePanel/Price"), "1");
  EXPECT_EQ(SpriteOf(std::string(kBox) + "/ImmediatePanel/Money"), "BoxKey_2");
  // Read before the confirmation, which releases the box.
  const int uuid = box.Get_UUID();
  Click(std::string(kBox) + "/ImmediatePanel/Confirm");
  EXPECT_EQ(P().Get_BoxKey(2), 1);
  EXPECT_EQ(P().Get_RainbowJelly(), 500) << "the recording popup credits no jelly: none was spent";
  EXPECT_EQ(P().Get_Box_OfUUID(uuid), nullptr);
  // The payment has no save of its own after the opening; the last entry covers both.
  EXPECT_EQ(Saves().back(), kOpenSave);
  EXPECT_FALSE(Shown(std::string(kBox) + "/ImmediatePanel"));
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape, UtilManager::void_void(Boxes(), &BoxController::OnClick_Close_Panel))
      << "the popup's back action is the one left";
}

TEST_F(BoxPanelTest, WithoutAKeyTheElapsedShareIsTakenOffTheJellyPrice) {
  // E = 1800 / 36 = 50 percent gone, and 50 percent of 30 is 15.
  Box_Base& box = Unlocking(Type::CARD, 2, 1800);  // half of 3600 s gone: 30 - 15
  P().Add_RainbowJelly(20);
  Boxes()->OnClick_Open_Panel();
  Boxes()->Open_BoxUnlock_ImmediatePanel(box.Get_UUID());
  EXPECT_EQ(TextOf(std::string(kBox) + "/ImmediatePanel/Price"), "15");
  EXPECT_EQ(SpriteOf(std::string(kBox) + "/ImmediatePanel/Money"), "RBJ");
  Boxes()->OnClick_UnlockBox_Immediate();
  // 20 - 15. The recording popup credits nothing, so the box's own jelly does not blur the sum.
  EXPECT_EQ(P().Get_RainbowJelly(), 5);
  EXPECT_EQ(Saves().back(), kOpenSave);
}

TEST_F(BoxPanelTest, TooLittleRainbowJellyToasts157AndSpendsNothing) {
  Box_Base& box = Unlocking(Type::CARD, 2, 1800);
  // One less than the price of 15.
  P().Add_RainbowJelly(14);
  Boxes()->OnClick_Open_Panel();
  Boxes()->Open_BoxUnlock_ImmediatePanel(box.Get_UUID());
  Boxes()->OnClick_UnlockBox_Immediate();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(157)});
  EXPECT_EQ(P().Get_RainbowJelly(), 14);
  EXPECT_NE(P().Get_Box_OfUUID(box.Get_UUID()), nullptr);
  // A refusal also closes the panel and clears the selection, so a later confirmation cannot act
  // on this box.
  EXPECT_FALSE(Shown(std::string(kBox) + "/ImmediatePanel"));
  EXPECT_EQ(Boxes()->m_selectBox, -1);
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(popup_.opens, 0);
}

TEST_F(BoxPanelTest, ABoxReadyMeanwhileToasts69AndNothingLeftToPayToasts70) {
  Box_Base& box = Unlocking(Type::CARD, 2, 1800);
  P().Add_RainbowJelly(100);
  // The panel opens while the box still has time left; its state changes before the confirmation.
  Boxes()->Open_BoxUnlock_ImmediatePanel(box.Get_UUID());
  TimeManager::Instance().m_dateTime = kT0 + 2h;
  box.Check_Open();
  // The state is looked at again on confirming, so a price offered earlier is not charged for a
  // box that is ready.
  Boxes()->OnClick_UnlockBox_Immediate();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(69)});
  EXPECT_EQ(P().Get_RainbowJelly(), 100);

  Box_Base& due = Unlocking(Type::CARD, 2, 10);
  due.m_fRemainOpenTime = 0;  // still unlocking, its time used up before the tick that ends it
  // All the time is gone, so the price is 0 and the toast comes on asking, before any
  // confirmation.
  Boxes()->Open_BoxUnlock_ImmediatePanel(due.Get_UUID());
  EXPECT_EQ(Toasts().back(), Text(70));
  EXPECT_FALSE(Shown(std::string(kBox) + "/ImmediatePanel"));
  // As after other refusals, -1 means that no box is selected.
  EXPECT_EQ(Boxes()->m_selectBox, -1);
}

// ---------------- Keys and information ----------------

TEST_F(BoxPanelTest, KeyTilesShowTheKeysOfTheirGradeApartFromTheInventoryDot) {
  // Four keys of grade 3: the grade is the index, the count comes second.
  P().Set_BoxKey(3, 4);
  Boxes()->OnClick_Open_Panel();
  const BoxKey_Object& key = *Boxes()->m_arrBoxKeyObject[3];
  EXPECT_EQ(key.m_numText->text, "x4");
  EXPECT_EQ(key.m_keyImage->sprite, "BoxKey_3");
  // A grade without keys still has its tile and reads zero.
  EXPECT_EQ(Boxes()->m_arrBoxKeyObject[0]->m_numText->text, "x0");
  Inventory()->Check_Alarm();
  EXPECT_FALSE(Shown("Canvas/InventoryConrtoller/InventoryButton/New")) << "keys are not inventory items";
}

TEST_F(BoxPanelTest, TheInformationPopupShowsOddsAndRangesAndRestoresTheBackAction) {
  // Grade 3 and level 2 pick the ranges below.
  Box_Base& box = Stored(Type::SUPPLY, 3, 2);
  Boxes()->OnClick_Open_Panel();
  Boxes()->Open_MoreInformation(box.Get_UUID());
  const std::string info = "Canvas/BoxController/MoreInformation";
  EXPECT_TRUE(Shown(info));
  EXPECT_EQ(TextOf(info + "/Grade"), "[Lv.2]  " + Text(103));
  EXPECT_EQ(TextOf(info + "/Name"), Text(300));
  // Four kinds share 24.6% each and the fifth has 1.6%, which makes 100%.
  EXPECT_EQ(TextOf(info + "/Item_0"), "24.6%");
  EXPECT_EQ(TextOf(info + "/Item_4"), "1.6%");
  EXPECT_EQ(TextOf(info + "/Grade_0"), "50%");
  EXPECT_EQ(TextOf(info + "/Grade_2"), "0%") << "an empty part counts 0";
  // Level picks the row and grade the element in it, the same lookup the gold rewards use.
  EXPECT_EQ(TextOf(info + "/Gold"), "303 ~ 606");
  EXPECT_EQ(TextOf(info + "/RBJ"), "5 ~ 7");
  // Grade 3 uses text 103 but grade 5 uses 107, so the text code cannot be had by adding the grade
  // to a base.
  EXPECT_EQ(BoxMoreInformation::Get_GradeText(5, 0), "[Lv.0]  " + Text(107));
  // One press closes the popup alone; the panel's own action must be back in place for the next
  // press.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Shown(info));
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape, UtilManager::void_void(Boxes(), &BoxController::OnClick_Close_Panel));
}

// ---------------- The window ----------------

TEST_F(BoxPanelTest, APersonOpensTheWindowUnlocksABoxAndOpensItForItsContents) {
  Box_Base& box = Stored(Type::CARD, 0);  // 60 s to unlock
  const int uuid = box.Get_UUID();
  // Clicks through the UI and reports whether it worked, where the fixture's Click calls the
  // handler straight away.
  ASSERT_TRUE(engine::UI::Click("Canvas/BoxController/BoxButton"));
  EXPECT_TRUE(Shown(kBox));
  ASSERT_EQ(Boxes()->m_listBoxObject.size(), 1u);
  // Picking a waiting tile leads to the same question that StartUnlock answers.
  Boxes()->m_listBoxObject[0]->OnClick_Select();
  ASSERT_TRUE(NoticeController::Instance()->m_noticePanel->activeSelf()) << "asks whether to unlock";
  NoticeController::Instance()->OnClick_Yes();
  EXPECT_TRUE(Shown(Slot(0) + "/Full/TimePanel"));
  EXPECT_EQ(TextOf(Slot(0) + "/Full/TimePanel/Time"), "00 : 01 : 00");
  P().Set_IsTickTime_Box(true);
  // Sixty frames use up the time; the extra one lets the panel catch up if it runs before the
  // player within a frame.
  Frames(61, 1.0f);
  EXPECT_TRUE(Shown(Slot(0) + "/Full/Open")) << "the slot turns ready by itself";
  EXPECT_FALSE(Shown(Slot(0) + "/Full/TimePanel"));
  // The reference to the box is dead after this click; the copied UUID serves for the lookup
  // below.
  ASSERT_TRUE(engine::UI::Click(Slot(0) + "/Full/Open"));
  EXPECT_EQ(P().Get_Box_OfUUID(uuid), nullptr);
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_FALSE(popup_.Of(Item::E_CARD).empty()) << "the cards are shown";
  ASSERT_TRUE(engine::UI::Click(std::string(kBox) + "/Close"));
  EXPECT_FALSE(Shown(kBox));
  // With no window left, the back key falls through to the final action.
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape, UtilManager::Instance().OnFinalEscape);
}

}  // namespace

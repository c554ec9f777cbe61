// The lobby reward popup: what adding each kind of entry credits and shows, the drop announcements, and
// the one-by-one sequence with the back key held until the confirm button appears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/player/records/Relic.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "lobby/LobbySceneFixture.h"
#include "shop/Box_Base.h"

namespace {

using eItem = LobbyGetItem::eItem;

// Adds rewards to the lobby popup and checks both sides of each grant: what the player's records
// gain and what the row shows. Crediting happens as an entry is added, while opening the popup
// only plays the rows back. Playback runs on frames: a fade-in, then row after row, then the
// confirm button, which also gives the back key its effect again. The popup belongs to the open
// lobby, so its pointer must be fetched anew whenever a test opens the lobby again.
class LobbyGetItemTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    OpenLobby();
    popup_ = LobbyGetItemController::Instance();
    // A fatal failure in SetUp makes gtest skip the test body, so a test does not start on a null
    // popup.
    ASSERT_NE(popup_, nullptr);
  }
  // Rows are indexed in the order the entries were added since the last Clear.
  LobbyGetItemObject* Row(int i) const { return popup_->Get_Rows()[i]; }
  /// Runs frames until the sequence has begun (the fade-in takes about a third of a second).
  void UntilSequence() {
    // The cap of 120 frames turns a sequence that never starts into a failure instead of an
    // endless loop.
    for (int i = 0; i < 120 && !popup_->Get_IsAnykeyDown(); ++i) Frames(1);
    // A fatal assertion inside a helper leaves only the helper; the calling test goes on to its
    // next line.
    ASSERT_TRUE(popup_->Get_IsAnykeyDown());
  }
  bool ConfirmShown() const { return popup_->m_confirmBtnObj->activeSelf(); }
  LobbyGetItemController* popup_ = nullptr;
};

TEST_F(LobbyGetItemTest, EachKindCreditsThePlayerAsItIsAddedAndShowsItsRow) {
  struct Case {
    eItem item;
    const char* data;
    const char* sprite;
    std::string name;
    // Run after the entry is added, and it looks the player up at that moment, so it sees the
    // player of the freshly built lobby.
    std::function<bool()> credited;
  };
  // The data's parts are split by slashes. In "2/40" the stone kind comes before the amount, and
  // in "1/2/3" a box's type, grade and level follow each other, giving Box_2 and LV.3. A card
  // ticket's number is stored three times as large, so CARD/1 becomes TICKET/CARD/3 and CARD/11
  // becomes 33, while EQUIPMENT/11 keeps its number.
  const Case cases[] = {
      {eItem::E_GOLD, "500", "Gold", "500", [] { return P().Get_Gold() == 500; }},
      {eItem::E_RAINBOW_JELLY, "1200", "RBJ", "x1,200", [] { return P().Get_RainbowJelly() == 1200; }},
      {eItem::E_STAMINA, "999", "Stamina", "x999", [] { return P().Get_Stamina() == 999 && P().Get_IsFullStamina(); }},
      {eItem::E_REINFORCE_STONE, "2/40", "ReinforcedStone_2", LanguageManager::Get_Text(116) + " x40",
       [] { return P().Get_ReinforceStone(Player::eReinforceStone::E_RUNE) == 40; }},
      {eItem::E_CARD, "1002/5", "Icon_Ant_1002", "x5", [] { return P().Get_Inventory_TotalNum() == 0 && P().Get_Gold() == 0; }},
      {eItem::E_BOX, "1/2/3", "Box_2", "LV.3", [] { return P().Get_Inventory_ItemNum("BOX/1/2/3") == 1; }},
      {eItem::E_BOXKEY, "4", "BoxKey_4", "", [] { return P().Get_BoxKey(4) == 1; }},
      {eItem::E_TICKET, "CARD/1", "Ticket_CARD_3", "", [] { return P().Get_Inventory_ItemNum("TICKET/CARD/3") == 1; }},
      {eItem::E_TICKET, "CARD/11", "Ticket_CARD_33", "", [] { return P().Get_Inventory_ItemNum("TICKET/CARD/33") == 1; }},
      {eItem::E_TICKET, "EQUIPMENT/11", "Ticket_EQUIPMENT_11", "",
       [] { return P().Get_Inventory_ItemNum("TICKET/EQUIPMENT/11") == 1; }},
      {eItem::E_ENERGYDRINK, "2", "EnergyDrink_2", "", [] { return P().Get_Inventory_ItemNum("ENERGYDRINK/2") == 1; }},
      {eItem::E_ANTPASS, "2001", "Store_2001", "", [] { return P().Get_Inventory_TotalNum() == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    // Rebuilds the whole fixture by hand so that amounts do not add up across cases. The calls
    // stay paired: this TearDown matches the last SetUp, and gtest's own TearDown matches the
    // final one.
    TearDown();
    SetUp();
    popup_->Clear();
    popup_->Add_Item(c.item, c.data);
    EXPECT_TRUE(c.credited());
    EXPECT_EQ(Row(0)->m_itemImage->sprite, c.sprite);
    EXPECT_EQ(Row(0)->m_nameText->text, c.name);
    EXPECT_TRUE(link_.saves.empty());  // the caller saves
  }
}

TEST_F(LobbyGetItemTest, AnAmountBelowZeroCreditsNothing) {
  P().Add_Gold(100);
  P().Add_RainbowJelly(100);
  // Stamina is compared with its starting value, as the player may begin with some.
  const int stamina = P().Get_Stamina();
  const std::pair<eItem, const char*> grants[] = {{eItem::E_GOLD, "-100"},
                                                  {eItem::E_RAINBOW_JELLY, "-100"},
                                                  {eItem::E_STAMINA, "-5"},
                                                  {eItem::E_REINFORCE_STONE, "1/-30"}};
  // Calls the crediting step directly, without a popup row. For stones the sign is on the part
  // after the slash.
  for (const auto& [item, data] : grants) LobbyGetItem::Credit(item, data);
  EXPECT_EQ(P().Get_Gold(), 100);
  EXPECT_EQ(P().Get_RainbowJelly(), 100);
  EXPECT_EQ(P().Get_Stamina(), stamina);
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RELIC), 0);
}

TEST_F(LobbyGetItemTest, DrawsAndBoxesGrantThroughTheLobbyPopup) {
  // Other code reaches the popup through the RewardPopup interface, which must resolve to the
  // lobby's own popup once the lobby is open. The pointer is cast so that both sides are compared
  // as the base type.
  EXPECT_EQ(&RewardPopup::Get(), static_cast<RewardPopup*>(popup_));
  RewardPopup::Get().Clear();
  RewardPopup::Get().Add_Item(eItem::E_GOLD, "70");
  EXPECT_EQ(P().Get_Gold(), 70);
  EXPECT_EQ(Row(0)->m_nameText->text, "70");
}

TEST_F(LobbyGetItemTest, TheSameBoxTwiceCountsTwoUnderOneKey) {
  popup_->Clear();
  popup_->Add_Item(eItem::E_BOX, "2/1/3");
  popup_->Add_Item(eItem::E_BOX, "2/1/3");
  EXPECT_EQ(P().Get_Inventory_ItemNum("BOX/2/1/3"), 2);
  // The total counts different keys, not pieces, so two equal boxes add up to 1 here and to 2
  // under their key.
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 1);
  // Each grant still gets its own row, even though the inventory merges the two. The symbol's
  // number is the box type, the first part of the data.
  EXPECT_EQ(Row(1)->m_leftTopImage->sprite, "BoxSymbol_2");
}

TEST_F(LobbyGetItemTest, ABoxNotForTheInventoryIsPlacedAmongTheBoxesWithTheNextId) {
  popup_->Clear();
  popup_->Add_Item(eItem::E_BOX_NOT_INVENTORY, "3/1/2");
  popup_->Add_Item(eItem::E_BOX_NOT_INVENTORY, "0/4/5");
  ASSERT_EQ(P().Get_Box_Num(), 2);
  // Ids are given out from 0 in the order of adding, so id 1 is the box "0/4/5": type 0 is SUPPLY,
  // grade 4, level 5.
  const Box_Base* second = P().Get_Box_OfUUID(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Get_Box_Type(), BoxController::eType::SUPPLY);
  EXPECT_EQ(second->Get_Grade(), 4);
  EXPECT_EQ(second->Get_Level(), 5);
  EXPECT_FALSE(second->Get_IsOpening());
  EXPECT_EQ(P().Get_Box_OfUUID(0)->Get_Box_Type(), BoxController::eType::RELIC);
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 0);
}

// The operator is whoever the backend's setting names, read when the lobby starts the chat.
TEST_F(LobbyGetItemTest, HighGradeDropsAreAnnouncedUnlessThePlayerIsTheOperatorTheSettingNames) {
  // The setting has to be stored before the lobby opens again, because the lobby that SetUp opened
  // has already read the old one.
  ASSERT_TRUE(service_->AdminSetSetting("operatorNickname", "Keeper").isSuccess);
  OpenLobby();
  service_->WaitForPendingCalls();
  Frames(1);
  // The second OpenLobby may have replaced the popup, so the pointer from SetUp is not reused.
  popup_ = LobbyGetItemController::Instance();
  for (int grade : {1, 2}) {
    Relic relic;
    // The id equals the grade, so the data "1" and "2" below name the relics of grade 1 and grade
    // 2.
    relic.Set_UUID(grade);
    relic.Set_Code(3);
    relic.Set_Grade(grade);
    P().Add_Relic(relic);
  }
  P().Set_Name("ant");
  EXPECT_EQ(LobbyGetItem::Get_DropAnnouncement(eItem::E_RELIC, "1"), "");
  // The announcement is the kind, the player's name, the grade and the code. Grade 1 gives an
  // empty text, which means nothing is announced.
  EXPECT_EQ(LobbyGetItem::Get_DropAnnouncement(eItem::E_RELIC, "2"), "RELIC/ant/2/3");
  P().Set_Name("Keeper");
  EXPECT_EQ(LobbyGetItem::Get_DropAnnouncement(eItem::E_RELIC, "2"), "");
  P().Set_Name("GM0001");
  EXPECT_EQ(LobbyGetItem::Get_DropAnnouncement(eItem::E_RELIC, "2"), "RELIC/GM0001/2/3")
      << "the shipped default name is nobody's once the setting names another";
  popup_->Clear();
  popup_->Add_Item(eItem::E_RELIC, "1");
  popup_->Add_Item(eItem::E_RELIC, "2");
  // The picture follows the relic's code, 3, and the background follows its grade, 2.
  EXPECT_EQ(Row(1)->m_itemImage->sprite, "Relic_3");
  EXPECT_EQ(Row(1)->m_bgImage->sprite, "GradePanel_2");
}

TEST_F(LobbyGetItemTest, APressShowsTheRestAndTheBackKeyWaitsForTheConfirmButton) {
  popup_->Clear();
  for (int i = 0; i < 6; ++i) popup_->Add_Item(eItem::E_GOLD, "1");
  bool closed = false;
  UtilManager::void_void close([&closed] { closed = true; });
  popup_->Open(close, true);
  engine::Object* confetti = LobbyManager::Instance()->m_particle_confetti;
  EXPECT_TRUE(confetti->activeSelf());
  UtilManager::Instance().Press_BackKey();  // off until the confirm button appears
  EXPECT_TRUE(popup_->Get_IsOpen());
  UntilSequence();
  EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
  EXPECT_FALSE(Row(5)->gameObject()->activeSelf());
  // The key stays down for one whole frame so that the popup can notice it, and is released
  // afterwards so that it does not count as a further press.
  engine::Input::InjectKeyDown(engine::KeyCode::Space);
  Frames(1);
  engine::Input::InjectKeyUp(engine::KeyCode::Space);
  EXPECT_FALSE(popup_->Get_IsAnykeyDown());
  // Starts at 1 because the frame that delivered the press counts towards the limit.
  int frames = 1;
  for (; frames < 60 && !ConfirmShown(); ++frames) Frames(1);
  EXPECT_LE(frames, 8);  // the next check after the press, then one frame: not 0.1 s a row
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Row(i)->gameObject()->activeSelf()) << i;
  EXPECT_TRUE(ConfirmShown());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(popup_->Get_IsOpen());
  EXPECT_FALSE(confetti->activeSelf());
  EXPECT_FALSE(closed);  // the caller's close becomes the back action; it is not run
  // The popup hands the caller's action to the back key, so a further press would run it.
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == close);
}

TEST_F(LobbyGetItemTest, WithoutAPressTheRowsComeOneByOneThenTheConfirmButton) {
  popup_->Clear();
  for (int i = 0; i < 3; ++i) popup_->Add_Item(eItem::E_GOLD, "1");
  popup_->Open(nullptr, false);
  UntilSequence();
  EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
  // Long enough for one 0.1 s step but not for two, so the second row is showing and the third is
  // not.
  Frames(8);  // past 0.1 s of lobby time
  EXPECT_TRUE(Row(1)->gameObject()->activeSelf());
  EXPECT_FALSE(Row(2)->gameObject()->activeSelf());
  for (int i = 0; i < 60 && !ConfirmShown(); ++i) Frames(1);
  EXPECT_TRUE(ConfirmShown());
  EXPECT_TRUE(Row(2)->gameObject()->activeSelf());
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());
}

TEST_F(LobbyGetItemTest, ASecondGrantReusesTheRowsAndHidesTheRest) {
  popup_->Clear();
  for (int i = 0; i < 3; ++i) popup_->Add_Item(eItem::E_GOLD, "1");
  popup_->Clear();
  popup_->Add_Item(eItem::E_RAINBOW_JELLY, "5");
  // Clear resets the count but keeps the row objects for reuse: three rows exist while only one is
  // in use.
  EXPECT_EQ(popup_->Get_Rows().size(), 3u);
  EXPECT_EQ(popup_->Get_Num(), 1);
  popup_->Open(nullptr, true);
  for (int i = 0; i < 120 && !ConfirmShown(); ++i) Frames(1);
  EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
  // Rows 1 and 2 still exist from the first grant, so playback must stop at the count of 1 and not
  // at the number of rows.
  EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
  EXPECT_FALSE(Row(2)->gameObject()->activeSelf());
}

}  // namespace

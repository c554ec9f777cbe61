// The clear rewards of a main stage: each kind grants its entries through the reward popup, sets the
// stage record's flag and saves its section with "Battle"; a kind the table does not know keeps the
// flag, saves "Battle" alone and opens no popup, and so does an amount below zero.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageClearRewardObject.h"
#include "lobby/stage/StageSelectContent.h"
#include "engine/ui/Button.h"
#include "lobby/LobbySceneFixture.h"

namespace {

// Claims are made straight through DefensePanel::Get_ClearReward with hand-written reward strings,
// or through a tile of the panel. The effects are then read in four places: the player's holdings,
// the flag in the stage record, the recorded save and the popup. A string starts with its kind and
// ends with its amount, as in "STONE/1/30". The tests that loop over strings rebuild the fixture
// for each one, because a claim sets a flag and adds to the holdings and saves that the next would
// otherwise find.
class StageClearRewardTest : public hgtest::LobbySceneTest {
 protected:
  // Sum over the stone kinds, needed where the kind is drawn at random and only the total is
  // known.
  static int Stones() {
    int total = 0;
    for (int n : P().Get_ReinforceStone_Array()) total += n;
    return total;
  }
};

TEST_F(StageClearRewardTest, EachKindGrantsItsEntriesAndSavesItsSectionWithTheStageRecords) {
  using Stone = Player::eReinforceStone;
  struct Case {
    const char* data;
    // Rows in the popup: an amount of gold, jelly or stones takes one row, while drinks, tickets,
    // boxes and keys take one per piece, so "ENERGYDRINK/1/3" gives 3.
    int rows;
    const char* save;
    // Run after the claim, so it reads the player of the current case.
    std::function<bool()> granted;
  };
  const Case cases[] = {
      {"GOLD/5000", 1, "SaveTime/Money/Battle", [] { return P().Get_Gold() == 5000; }},
      {"RBJ/300", 1, "SaveTime/Money/Battle", [] { return P().Get_RainbowJelly() == 300; }},
      {"STONE/1/30", 1, "SaveTime/Money/Battle", [] { return P().Get_ReinforceStone(Stone::E_RELIC) == 30; }},
      {"STONE/RANDOM/50", 1, "SaveTime/Money/Battle", [] { return Stones() == 50; }},
      {"ENERGYDRINK/1/3", 3, "SaveTime/Inventory/Battle", [] { return P().Get_Inventory_ItemNum("ENERGYDRINK/1") == 3; }},
      {"TICKET/CARD/1/2", 2, "SaveTime/Inventory/Battle", [] { return P().Get_Inventory_ItemNum("TICKET/CARD/3") == 2; }},
      {"BOX/2/1/3/2", 2, "SaveTime/Inventory/Battle", [] { return P().Get_Inventory_ItemNum("BOX/2/1/3") == 2; }},
      {"BOXKEY/3/2", 2, "SaveTime/Box/Battle", [] { return P().Get_BoxKey(3) == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    TearDown();
    SetUp();
    // Five clears on main stage 1, which has its own record; using another stage than 0 shows that
    // the flag goes to the stage named in the call.
    Clear(1, 5);
    OpenLobby();
    // The arguments are the reward's index, the main stage and the reward string.
    DefensePanel::Instance()->Get_ClearReward(0, 1, c.data);
    EXPECT_TRUE(c.granted());
    EXPECT_TRUE(P().Get_StageInfo(1)->Get_IsClearReward(0));
    EXPECT_EQ(link_.saves, std::vector<std::string>{c.save});
    LobbyGetItemController* popup = LobbyGetItemController::Instance();
    EXPECT_EQ(popup->Get_Num(), c.rows);
    EXPECT_TRUE(popup->Get_IsOpen());
    // The back key on the popup leads to unselecting the stage.
    EXPECT_TRUE(popup->Get_EscapeMethod() == UtilManager::void_void(DefensePanel::Instance(), &DefensePanel::Unselect_Stage));
  }
}

TEST_F(StageClearRewardTest, AnUnknownKindOrANegativeAmountKeepsTheClaimSavesTheStageRecordsAloneAndOpensNoPopup) {
  // "GOLD/many" stands for an amount that is no number; it ends like an unknown kind.
  for (const char* data : {"FOO/100", "RBJ/-100", "GOLD/-5", "STONE/1/-30", "GOLD/many"}) {
    SCOPED_TRACE(data);
    TearDown();
    SetUp();
    Clear(0, 5);
    OpenLobby();
    // A start above zero lets a wrongly applied "GOLD/-5" show up as 5.
    P().Add_Gold(10);
    DefensePanel::Instance()->Get_ClearReward(0, 0, data);
    EXPECT_TRUE(P().Get_StageInfo(0)->Get_IsClearReward(0));
    EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Battle"});
    EXPECT_FALSE(LobbyGetItemController::Instance()->Get_IsOpen());
    EXPECT_EQ(LobbyGetItemController::Instance()->Get_Num(), 0);
    EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());  // the wait panel closed
    EXPECT_EQ(P().Get_Gold(), 10);
    EXPECT_EQ(P().Get_RainbowJelly(), 0);
    EXPECT_EQ(Stones(), 0);
  }
}

TEST_F(StageClearRewardTest, TilesAreLockedClaimableOrTakenAndShowTheBoxCorners) {
  Clear(0, 5);
  OpenLobby();
  DefensePanel* panel = DefensePanel::Instance();
  Click("LobbyCanvas/BattleButton");
  Frames(1);
  panel->Get_StageTiles()[0]->OnClick_Select();
  // "taken" is tested before "locked", so a taken tile reads as such whatever its lock panel
  // shows.
  auto state = [panel](int i) {
    StageClearRewardObject* tile = panel->m_arrClearRewardObj[i];
    return std::string(tile->m_checkPanel->activeSelf() ? "taken" : tile->m_lockPanel->activeSelf() ? "locked" : "open") +
           (tile->m_getButton->interactable ? "+button" : "");
  };
  // Five clears open the first reward and leave the other two locked.
  EXPECT_EQ(state(0), "open+button");
  EXPECT_EQ(state(1), "locked");
  EXPECT_EQ(state(2), "locked");
  StageClearRewardObject* box = panel->m_arrClearRewardObj[1];  // "BOX/0/2/0/1" in the default charts
  // In "BOX/0/2/0/1" the 2 picks the sprite and the final 1 is the amount, shown as "x1".
  EXPECT_EQ(box->m_itemImage->sprite, "Box_2");
  EXPECT_EQ(box->m_numText->text, "x1");
  EXPECT_TRUE(box->m_leftTopText->gameObject()->activeSelf());
  EXPECT_EQ(box->m_leftTopText->text, "LV.0");
  EXPECT_EQ(box->m_leftBottomImage->sprite, "BoxSymbol_0");
  // Gold has no level, so its corner text stays hidden.
  EXPECT_FALSE(panel->m_arrClearRewardObj[0]->m_leftTopText->gameObject()->activeSelf());
  panel->m_arrClearRewardObj[0]->OnClick_Get();
  // The tile changes at once, without selecting the stage again.
  EXPECT_EQ(state(0), "taken");
  EXPECT_EQ(P().Get_Gold(), 5000);
  LobbyGetItemController::Instance()->OnClick_Confirm();
  panel->Unselect_Stage();
  // Selecting the stage anew fills the tiles from the record, so "taken" must come from the stored
  // flag and not from the earlier tap.
  panel->Get_StageTiles()[0]->OnClick_Select();
  EXPECT_EQ(state(0), "taken");
}

}  // namespace

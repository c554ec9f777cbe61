// Buying a card (gold or rainbow jelly, the spin show with the back key off) and upgrading one (the price
// by level, the top level's leftover pieces as gold, the achievement and the bonus tables).
#include <gtest/gtest.h>

#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/records/ProgressRecords.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/CardSceneFixture.h"
#include "lobby/card/LevelEffectObject.h"
#include "lobby/card/LobbyCardPurchase.h"
#include "lobby/card/LobbyCardUpgrade.h"
#include "lobby/card/LobbyCard_Purchase_AnimObject.h"
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"

namespace {

using hgtest::CardSceneTest;

// Follows a payment from the detail's button through the dialog to the player's records, the save
// and the refreshed window. A purchase goes on to the spin show, which holds the back key until
// the card has finished turning; an upgrade refreshes the detail and the tile in place. The
// helpers look the parts up through the open detail, so the lobby must be open before they are
// used. Time moves only when a test runs frames, which lets the show be sampled at exact moments.
class LobbyCardPurchaseTest : public CardSceneTest {
 protected:
  static constexpr const char* kDialogs = "LobbyCanvas/CardPanel/Dialogs";
  static LobbyCardPurchase& Purchase() { return *Left().m_lobbyCardPurchase; }
  static LobbyCardUpgrade& Upgrade() { return *Left().m_lobbyCardUpgrade; }
  static LobbyCard_Purchase_AnimPanel& Show() { return *Left().m_purchaseAnimPanel; }
  /// Runs the frames of that many seconds at 0.01 s each.
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame. A difference such as 1.2 - 0.76 may come out just
    // under 0.44, and plain truncation would then run 43 frames instead of 44.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) Frames(1, 0.01f);
  }
  // Sends a real Escape key through the input and runs one frame so that it is noticed. That frame
  // also advances the show by 0.01 s, which callers that track time must add.
  void Press_Back() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(1, 0.01f);
  }
};

TEST_F(LobbyCardPurchaseTest, ARefusedPaymentKeepsTheDialogAndAPaidOneOwnsSavesAndSpins) {
  // With 50 jelly against a price of 100 and no gold, both ways of paying are refused first.
  P().Add_RainbowJelly(50);
  OpenLobby();
  Open_Detail(0);  // 1000 gold or 100 rainbow jelly
  Click(std::string(kLeft) + "/Purchase");
  EXPECT_TRUE(Purchase().Get_IsOpen());
  EXPECT_EQ(Purchase().m_priceGold_Text->text, "1,000");
  EXPECT_EQ(Purchase().m_priceRBJ_Text->text, "100");
  EXPECT_FALSE(Left().Get_IsDragPaging());
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == UtilManager::void_void(&Purchase(), &LobbyCardPurchase::OnClick_Close));

  Click(std::string(kDialogs) + "/Purchase/Box/Gold");
  Click(std::string(kDialogs) + "/Purchase/Box/RBJ");
  const std::vector<std::string> refusals = {LanguageManager::Get_Text(156), LanguageManager::Get_Text(157)};
  EXPECT_EQ(Toasts(), refusals);
  EXPECT_TRUE(Purchase().Get_IsOpen());
  EXPECT_FALSE(Card(0).isPossession);
  // A refused payment must not reach the backend, so no save is recorded.
  EXPECT_TRUE(link_.saves.empty());

  // The balance becomes exactly 100, which is enough: the purchase goes through and leaves 0.
  P().Add_RainbowJelly(50);
  Click(std::string(kDialogs) + "/Purchase/Box/RBJ");
  EXPECT_FALSE(Purchase().Get_IsOpen());
  EXPECT_TRUE(Card(0).isPossession);
  EXPECT_EQ(P().Get_RainbowJelly(), 0);
  // The time, the money and the card go out in one save, not in three separate ones.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Ant"});
  EXPECT_TRUE(Left().m_upgradeBtnobj->activeSelf());
  EXPECT_FALSE(Left().m_purchaseBtnObj->activeSelf());

  // The save has completed: the show spins with the back key off.
  UtilManager& util = UtilManager::Instance();
  EXPECT_TRUE(Show().Get_IsOpen());
  EXPECT_FALSE(util.Get_IsEscape());
  EXPECT_FALSE(Left().Get_IsDragPaging());
  LobbyCard_Purchase_AnimObject& card = *Show().m_object;
  // 0.5 s of flight, then turns of 0.5, 0.4, 0.3, 0.2 and 0.1 s; each sample falls inside one turn.
  struct Sample {
    float at;
    float turn;
  };
  float now = 0;
  // The turns cover 0.5 to 1.0, 1.0 to 1.4, 1.4 to 1.7, 1.7 to 1.9 and 1.9 to 2.0 s. Each sample
  // sits in the middle of its turn, so a frame of drift does not move it into a neighbour.
  for (const Sample& s : {Sample{0.75f, 0.5f}, Sample{1.2f, 0.4f}, Sample{1.55f, 0.3f}, Sample{1.8f, 0.2f},
                          Sample{1.95f, 0.1f}}) {
    SCOPED_TRACE(s.at);
    Run(s.at - now);
    now = s.at;
    EXPECT_NEAR(card.m_fRotSpeed, s.turn, 1e-4);
    EXPECT_TRUE(card.gameObject()->activeSelf());
    EXPECT_FALSE(Shown(std::string(kDialogs) + "/PurchaseShow/UI"));
    Press_Back();  // the back key does nothing while the card spins
    now += 0.01f;
    EXPECT_TRUE(Show().Get_IsOpen());
  }
  // The last sample and its key press end at 1.96 s, so this runs 14 more frames, past the last
  // turn's end at 2.0 s.
  Run(2.1f - now);
  EXPECT_FALSE(card.gameObject()->activeSelf());
  EXPECT_TRUE(Shown(std::string(kDialogs) + "/PurchaseShow/UI"));
  EXPECT_TRUE(util.Get_IsEscape());
  EXPECT_EQ(Show().m_nameText->text, ItemCodeManager::Get_AntName(0));
  EXPECT_EQ(Show().m_arrSprite.front(), "Compose_0_0");
  EXPECT_EQ(Plays("Sound_Reward_2"), 1);
  EXPECT_TRUE(Find("LobbyCanvas/Particle_Confetti_2")->activeSelf());
  // Kept to compare with the second purchase, which must show the same object.
  engine::Object* figure = Show().Get_Figure();
  ASSERT_NE(figure, nullptr);

  Press_Back();  // confirms the show
  EXPECT_FALSE(Show().Get_IsOpen());
  EXPECT_FALSE(engine::Object::Find("LobbyCanvas/Particle_Confetti_2"));
  EXPECT_TRUE(Left().Get_IsDragPaging());
  // Confirming the show hands the back key to the detail's close action, not to the purchase
  // dialog that is already gone.
  EXPECT_TRUE(util.OnCurrEscape == UtilManager::void_void(&List(), &PossessionCard::OnClick_Close_DetailPanel));

  // A second purchase reuses the figure.
  P().Add_Gold(1000);
  List().OnClick_Close_DetailPanel();
  Tile(1).OnClick_Select();
  Click(std::string(kLeft) + "/Purchase");
  Click(std::string(kDialogs) + "/Purchase/Box/Gold");
  // The first card was paid for in jelly, so the 1000 gold just added is the whole balance and
  // card 1 uses it up.
  EXPECT_EQ(P().Get_Gold(), 0);
  Run(2.1f);
  EXPECT_EQ(Show().Get_Figure(), figure);
}

TEST_F(LobbyCardPurchaseTest, TheUpgradePriceIsTheGradesGoldTimesTheLevelToReach) {
  struct Case {
    int level, grade, price;
  };
  ChartManager::Instance().SetChart("Card_Reinforce", hgtest::DefaultChart("Card_Reinforce"));
  // The level passed in is the current one, so the factor is level + 1: level 5 of grade 0 costs 6
  // x 100 = 600. Level 1 of grade 3 costs 2 x 2000 = 4000.
  for (const Case& c : {Case{0, 0, 100}, Case{1, 0, 200}, Case{5, 0, 600}, Case{9, 0, 1000}, Case{1, 3, 4000}})
    EXPECT_EQ(LobbyCardUpgrade::Get_Price(c.level, c.grade), c.price) << c.level << " " << c.grade;
}

TEST_F(LobbyCardPurchaseTest, UpgradeRefusalsThenLevelNineToTenTurnsLeftoverPiecesIntoGold) {
  Own(0, 9, 69);  // level 9 of grade 0 needs 70 pieces; 10 x 100 gold
  Achievement_Info upgrades;
  upgrades.Set_Code(5);
  // The record must exist before the upgrade for progress to be counted and saved; the next test
  // leaves it out and expects a save without the quest part.
  P().Add_Achievement(upgrades);
  ChartManager::Instance().SetChart("Achievement_Info", hgtest::DefaultChart("Achievement_Info"));
  OpenLobby();
  Open_Detail(0);
  // 69 pieces are one short, so the dialog does not even open. Missing gold is found later, at the
  // dialog's own button, which leaves the dialog open.
  Click(std::string(kLeft) + "/Upgrade");
  EXPECT_FALSE(Upgrade().Get_IsOpen());
  Card(0).nPiece = 100;
  Click(std::string(kLeft) + "/Upgrade");
  EXPECT_TRUE(Upgrade().Get_IsOpen());
  EXPECT_EQ(Upgrade().m_priceGold_Text->text, "1,000");
  Click(std::string(kDialogs) + "/Upgrade/Box/Gold");
  const std::vector<std::string> refusals = {LanguageManager::Get_Text(194), LanguageManager::Get_Text(156)};
  EXPECT_EQ(Toasts(), refusals);
  EXPECT_TRUE(Upgrade().Get_IsOpen());
  EXPECT_EQ(Card(0).nLevel, 9);

  const auto effect = LobbyCardController::eLevelEffect::E_SUMMON_COST_DISCOUNT_PERCENT;  // level 10's effect
  SceneMoveDataManager& tables = SceneMoveDataManager::Instance();
  // Read before the upgrade, so that the 5 found afterwards can only come from reaching level 10.
  EXPECT_EQ(tables.Get_Ant_LevelEffect(0, AI_Base::eClassType::E_ATTACKER, effect, false), 0);
  P().Add_Gold(1000);
  Click(std::string(kDialogs) + "/Upgrade/Box/Gold");
  EXPECT_FALSE(Upgrade().Get_IsOpen());
  EXPECT_EQ(Card(0).nLevel, 10);
  EXPECT_EQ(Card(0).nPiece, 0);
  // The 1000 gold is spent in full. Of the 100 pieces 70 are used, and the 30 left over pay 50
  // gold each, giving 1500.
  EXPECT_EQ(P().Get_Gold(), 30 * 50);
  EXPECT_EQ(tables.Get_Ant_LevelEffect(0, AI_Base::eClassType::E_ATTACKER, effect, false), 5);
  EXPECT_EQ(P().Find_Achievement(5)->Get_Progress(), 1);
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Ant/Quest"});
  EXPECT_EQ(Left().m_expProgressText->text, "MAX");
  EXPECT_EQ(Left().m_levelText->text, "Lv.10");
  EXPECT_FALSE(Left().m_upgradeBtnobj->activeSelf());
  // Level tiles count from 0, so index 9 is level 10.
  EXPECT_EQ(Right().m_arrLevelEffectObject[9]->m_panelImage->sprite, "CharacteristicPanel_1");
  // The tile in the list behind the detail is refreshed at once, without waiting for the detail to
  // close.
  EXPECT_EQ(Tile(0).m_expProgressText->text, "MAX");
  EXPECT_EQ(Plays("Sound_Upgrade"), 1);
  EXPECT_TRUE(Shown(std::string(kLeft) + "/LevelUp"));
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());  // the wait panel closed
  EXPECT_TRUE(Left().Get_IsDragPaging());
}

TEST_F(LobbyCardPurchaseTest, AnUpgradeWithoutAnAchievementToCountSavesMoneyAndCards) {
  // Pieces and gold match the price exactly, so both must end at 0 and the upgrade must still be
  // accepted.
  Own(100, 1, 2);  // grade 1, level 1: 2 pieces and 2 x 300 gold
  P().Add_Gold(600);
  OpenLobby();
  Open_Detail(100);
  Click(std::string(kLeft) + "/Upgrade");
  Click(std::string(kDialogs) + "/Upgrade/Box/Gold");
  EXPECT_EQ(Card(100).nLevel, 2);
  EXPECT_EQ(Card(100).nPiece, 0);
  EXPECT_EQ(P().Get_Gold(), 0);
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Ant"});
  // No pieces are left, and the next step from level 2 asks for 4.
  EXPECT_EQ(Tile(100).m_expProgressText->text, "0 / 4");
}

}  // namespace

// The free legend claim: its progress, claims, storage and what does not count toward it.
#include <gtest/gtest.h>

#include "GachaFixture.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

// The count is set to 299 directly, and one paid press of 11 draws takes it to 310. A claim
// subtracts 300 instead of clearing the count, so 10 draws stay toward the next one.
TEST_F(GachaStripTest, ElevenDrawsPast299MakeAClaimOfOneLegendItemThatKeepsTheExcess) {
  RecordedAnalytics analytics;
  SetChart("Equipment_Gacha", {Offer("RBJ", 10, 11)});
  P().Add_RainbowJelly(10);
  P().Add_TotalGachaCount(Type::E_EQUIPMENT, 299);
  EquipmentBox& strip = Strip_<EquipmentBox>();
  Box_FreeRegend& claim = *strip.m_boxFreeRegend;
  EXPECT_EQ(TextOf(claim.m_progressText), "299 / 300");
  EXPECT_FLOAT_EQ(claim.m_progressImage->fillAmount(), 299.0f / 300.0f);
  EXPECT_FALSE(Claimable(claim));
  claim.OnClick_GetButton();
  EXPECT_EQ(popup_.opens, 0) << "below the objective nothing happens";

  At(strip, 0).OnClick_Gacha();
  claim.Refresh();  // the engine redraws it itself in the lobby scene only
  EXPECT_EQ(TextOf(claim.m_progressText), "310 / 300");
  EXPECT_TRUE(Claimable(claim));
  // Taken after the press, because some of its 11 draws may give stones, so the number of stored
  // items is not fixed.
  const int held = P().Get_PossessionEquipmentNum();
  server_.saves.clear();

  claim.OnClick_GetButton();
  EXPECT_EQ(TextOf(claim.m_progressText), "10 / 300");
  EXPECT_FALSE(Claimable(claim));
  ASSERT_EQ(popup_.entries.size(), 1u);
  ASSERT_EQ(popup_.entries[0].item, Item::E_EQUIPMENT);
  // The entry's data is the new item's id as text, which leads back to the stored item.
  EXPECT_EQ(P().Get_EquipmentOfUUID(std::stoi(popup_.entries[0].data))->Get_Grade(), 3);
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), held + 1);
  EXPECT_EQ(TextOf(strip.m_storageText), Text(54) + " : " + std::to_string(held + 1) + " / 200");
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Money/Equipment/Box"});
  // One open belongs to the paid press and the other to the claim.
  EXPECT_EQ(popup_.opens, 2);
  EXPECT_EQ(links_.waitOpens, links_.waitCloses);
  popup_.escape();
  EXPECT_EQ(closes_, 1);
  // Each bonus event overwrites the flag, so the last one recorded decides the result.
  bool bonus = false;
  for (const nlohmann::json& e : analytics.Recorded())
    if (e["event"] == "bonus")
      bonus = e["values"].dump().find("\"Free Gacha Legend\",false,\"Gacha E_EQUIPMENT\"") != std::string::npos;
  EXPECT_TRUE(bonus);
}

TEST_F(GachaStripTest, SixHundredDrawsAllowTwoClaimsInARow) {
  P().Add_TotalGachaCount(Type::E_RELIC, 600);
  Box_FreeRegend& claim = *Strip_<RelicBoxPanel>().m_boxFreeRegend;
  claim.OnClick_GetButton();
  EXPECT_TRUE(Claimable(claim));
  claim.OnClick_GetButton();
  EXPECT_EQ(TextOf(claim.m_progressText), "0 / 300");
  // 600 draws cover two claims: 600 - 300 = 300 is still enough, then 0 is left. This third press
  // must change nothing, so both totals below stay at 2.
  claim.OnClick_GetButton();
  EXPECT_EQ(Saves().size(), 2u);
  EXPECT_EQ(P().Get_PossessionRelic_Num(), 2);
}

TEST_F(GachaStripTest, AGearClaimNeedsRoomForOneItem) {
  struct Case {
    int held;
    bool claimed;
  };
  for (const Case c : {Case{199, true}, Case{200, false}}) {
    SCOPED_TRACE(c.held);
    P().Get_Dic_PossessionRune().clear();
    // A fixed grade turns every draw into a stored rune, so exactly c.held are held, and the last
    // argument keeps these draws out of the claim's count.
    GachaManager::Instance().Gacha_Rune(c.held, {}, {}, 0, false);
    // Brings the count to exactly 300 whatever the previous pass left.
    P().Add_TotalGachaCount(Type::E_RUNE, 300 - P().Get_TotalGachaCount(Type::E_RUNE));
    Box_FreeRegend& claim = *Strip_<RuneBoxPanel>(std::to_string(c.held)).m_boxFreeRegend;
    server_.saves.clear();
    claim.OnClick_GetButton();
    EXPECT_EQ(P().Get_PossessionRuneNum(), c.held + (c.claimed ? 1 : 0));
    EXPECT_EQ(P().Get_TotalGachaCount(Type::E_RUNE), c.claimed ? 0 : 300);
    EXPECT_EQ(Saves().size(), c.claimed ? 1u : 0u);
    EXPECT_EQ(LastToast() == Text(55), !c.claimed);
  }
}

TEST_F(GachaStripTest, ACardClaimGivesGoldForALegendAntAtTheTopLevel) {
  MaxOutGrade(3);
  P().Add_TotalGachaCount(Type::E_CARD, 300);
  Strip_<CardBox>().m_boxFreeRegend->OnClick_GetButton();
  EXPECT_EQ(popup_.entries, (std::vector<RecordingPopup::Entry>{{Item::E_GOLD, std::to_string(kReturnGold[3])}}));
  // The draw engine leaves gold to its caller, so a balance equal to the entry shows that the
  // claim credited it, and only once.
  EXPECT_EQ(P().Get_Gold(), kReturnGold[3]);
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Money/Ant/Box"});
}

TEST_F(GachaStripTest, TicketAndBoxDrawsDoNotMoveTheClaim) {
  Box_FreeRegend& claim = *Strip_<EquipmentBox>().m_boxFreeRegend;
  P().Add_Inventory(1, "TICKET/EQUIPMENT/3");
  ASSERT_TRUE(Inventory()->Use("TICKET/EQUIPMENT/3"));
  Stored(BoxController::eType::EQUIPMENT, 0).Open_Box(false);
  // Holding more than 3 items proves that the draws ran, so the zero count below is not just the
  // result of nothing happening.
  EXPECT_GT(P().Get_PossessionEquipmentNum(), 3);
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_EQUIPMENT), 0);
  EXPECT_EQ(TextOf(claim.m_progressText), "0 / 300");
}

}  // namespace
}  // namespace hgtest

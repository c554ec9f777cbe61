// The deck and tomb list: groups by ant code and star with counts for the deck only, ordered by code,
// entries reused between openings, an empty tomb that opens nothing, and the card detail.
#include "battle_systems/CardInfoPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle_systems/DeckEditingFixture.h"
#include "core/services/UtilManager.h"
#include "engine/ui/UI.h"

namespace {

// Drives the card list through the hand that owns it. A test puts cards in the deck or tomb, opens
// the list by a click or a direct call, runs frames until the opening has settled, then reads the
// panel's entries back. Entries outlive an opening: when a later list is shorter, the spare ones
// stay in the panel marked free, so the helpers report only those in use.
class CardInfoPanelTest : public hgtest::DeckEditingTest {
 protected:
  void SetUp() override {
    DeckEditingTest::SetUp();
    panel = hand->m_cardInfoPanel;
    ASSERT_NE(panel, nullptr);
  }
  bool Shown() const { return panel->gameObject()->activeSelf(); }
  std::vector<bool> CountPanels() const {
    std::vector<bool> out;
    for (AntInfoContent* entry : panel->Get_AntInfoContents())
      if (!entry->Get_IsFree()) out.push_back(entry->m_numPanel->activeSelf());
    return out;
  }
  /// The groups in drawing order, with the codes of equal rank put in a fixed order.
  std::vector<Group> Listed() const {
    std::vector<Group> groups = Groups(panel->Get_AntInfoContents());
    // Only the code is compared here, because stars of one code may come in either order. The
    // check must run before the sort below, which would hide a wrong drawing order.
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end(),
                               [](const Group& a, const Group& b) { return std::get<0>(a) < std::get<0>(b); }));
    std::sort(groups.begin(), groups.end());
    return groups;
  }
  CardInfoPanel* panel = nullptr;
};

TEST_F(CardInfoPanelTest, TheDeckListCountsEachCodeAndStarAndTheTombListReusesItsEntriesWithoutCounts) {
  // 2002 goes in first, so an unsorted list would fail in Listed. The three copies of 1001 at star
  // 0 become one entry with count 3, while star 1 gets its own.
  for (auto [code, star] : std::vector<std::pair<int, int>>{{2002, 0}, {1001, 0}, {1001, 1}, {1001, 0}, {1001, 0}})
    ToDeck(code, star);
  engine::UI::Click("CardCanvas/HandPanel/DeckPos");
  Frames(60, kStep);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(engine::UI::Find<engine::Text>("CardInfoCanvas/CardInfoPanel/Box/Caption")->text, "text 3017");
  EXPECT_EQ(Listed(), (std::vector<Group>{{1001, 0, 3}, {1001, 1, 1}, {2002, 0, 1}}));
  EXPECT_EQ(CountPanels(), (std::vector<bool>(3, true)));
  // The camera is locked while the list is open, and closing it has to release the lock.
  EXPECT_FALSE(hub->m_moveCamera->m_isCanMove);

  UtilManager::Instance().OnCurrEscape();  // the back key
  Frames(60, kStep);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(hub->m_moveCamera->m_isCanMove);

  ToTomb(2002);
  ToTomb(1001, 2);
  hand->OnClick_TombInfo();
  Frames(60, kStep);
  EXPECT_EQ(engine::UI::Find<engine::Text>("CardInfoCanvas/CardInfoPanel/Box/Caption")->text, "text 3018");
  EXPECT_EQ(Listed(), (std::vector<Group>{{1001, 2, 1}, {2002, 0, 1}}));
  EXPECT_EQ(CountPanels(), (std::vector<bool>(2, false)));
  EXPECT_EQ(panel->Get_AntInfoContents().size(), 3u);  // the third entry is free and hidden
}

TEST_F(CardInfoPanelTest, AnEmptyTombOpensNothing) {
  // The deck holds a card, so a list that wrongly fell back to the deck would be seen opening.
  ToDeck(1001);
  hand->OnClick_TombInfo();
  Frames(60, kStep);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(panel->Get_AntInfoContents().empty());
}

TEST_F(CardInfoPanelTest, TheDetailShowsTheCardAtItsStarAndIsHiddenAtTheNextOpening) {
  stats->hp = 1001;
  CardInfoPtr card = ToDeck(1001, 3);
  card->Set_Cost(12345);
  ToDeck(2002);
  hand->OnClick_DeckInfo();
  Frames(60, kStep);
  // The entry is picked by its code, so the test does not depend on which place the list gives it.
  AntInfoContent* entry = panel->Get_AntInfoContents()[0]->Get_Code() == 1001 ? panel->Get_AntInfoContents()[0]
                                                                              : panel->Get_AntInfoContents()[1];
  // The click is aimed at a screen point, so it also proves that nothing lies over the entry.
  ASSERT_NE(engine::UI::ClickAt(engine::RectTransform::Of(entry->gameObject())->ScreenRect().center()), nullptr);
  ASSERT_TRUE(panel->Get_IsDetailShown());
  const auto& texts = panel->m_arrCardText;
  EXPECT_NE(texts[0]->text.find(">Lv.M<"), std::string::npos);
  EXPECT_EQ(texts[2]->text, "2");
  EXPECT_EQ(texts[5]->text, "9,009");  // 1001 × 1 × 1.5 × 2 × 3
  EXPECT_EQ(texts[6]->text, "90");
  EXPECT_EQ(texts[7]->text, "5");
  EXPECT_EQ(texts[8]->text, "7");
  EXPECT_EQ(texts[9]->text, "12,345");
  EXPECT_EQ(panel->m_arrCardImage[0]->sprite, "Card_BG_1");

  // The list is closed with the detail still showing, so the next opening must not bring it back.
  panel->OnClick_Close();
  Frames(60, kStep);
  hand->OnClick_DeckInfo();
  Frames(60, kStep);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(panel->Get_IsDetailShown());
}

}  // namespace

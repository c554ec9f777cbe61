// The card grid: one tile per card in the ant chart's order with its level, piece progress, lock cover
// and upgrade glow, and the window's back-key chain through the card detail.
#include <gtest/gtest.h>

#include "core/data/LanguageManager.h"
#include "core/ui/AlphaUpDown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/CardSceneFixture.h"

namespace {

using hgtest::CardSceneTest;
// Drives the card window as a player would and reads the resulting tiles, pages and back-key
// action. The fixture has already given each ant an unowned card record, so a test changes only
// the records it cares about. Records are set before the lobby opens, and the window's state is
// then read through the fixture's helpers.
class LobbyCardCollectionTest : public CardSceneTest {};

TEST_F(LobbyCardCollectionTest, TilesKeepChartOrderWithLockMaxAndGlowRules) {
  struct Case {
    int code;
    bool owned;
    int level, pieces;
    const char* level_text;
    const char* bar;
    float fill;
    bool lock, glow;
    const char* edge;
  };
  // At level 0 the piece counts run against a need of 2, so 5 pieces show as "5 / 2" while the bar
  // stops at 1.0 rather than 2.5. Glow takes both ownership and enough pieces: code 1 has plenty
  // of pieces but is not owned, and code 3 is owned but has 1 of 2.
  const Case cases[] = {
      {0, true, 10, 999, "Lv.10", "MAX", 1.0f, false, false, ""},     // top level: full, never glows
      {1, false, 0, 5, "Lv.0", "5 / 2", 1.0f, true, false, ""},       // not owned: locked, no glow with pieces
      {2, true, 0, 2, "Lv.0", "2 / 2", 1.0f, false, true, "CardEdge_0"},
      {3, true, 0, 1, "Lv.0", "1 / 2", 0.5f, false, false, ""},       // one piece short
      {100, true, 1, 2, "Lv.1", "2 / 2", 1.0f, false, true, "CardEdge_1"},
  };
  for (const Case& c : cases) {
    // An unowned card gets its pieces alone, since Own would also set the possession flag and lift
    // the lock under test.
    if (c.owned) Own(c.code, c.level, c.pieces);
    else Card(c.code).nPiece = c.pieces;
  }
  OpenLobby();
  Click("LobbyCanvas/CardButton");
  // The size must hold before tiles are indexed, so a wrong count ends the test here.
  ASSERT_EQ(List().Get_Tiles().size(), 45u);
  for (size_t i = 0; i < List().Get_Tiles().size(); ++i)
    EXPECT_EQ(List().Get_Tiles()[i]->Get_AntCode(), ItemCodeManager::Get_Ant_IndexToCode(static_cast<int>(i)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LobbyCardObject& tile = Tile(c.code);
    EXPECT_EQ(tile.m_levelText->text, c.level_text);
    EXPECT_EQ(tile.m_expProgressText->text, c.bar);
    EXPECT_FLOAT_EQ(tile.m_expImage->fillAmount(), c.fill);
    EXPECT_EQ(tile.m_lockPanel->activeSelf(), c.lock);
    EXPECT_EQ(tile.m_edgePanel->gameObject()->activeSelf(), c.glow);
    // The edge sprite is compared only for a glowing tile, as the other cases carry no expected
    // name.
    if (c.glow) EXPECT_EQ(tile.m_edgePanel->m_image->sprite, c.edge);
    EXPECT_EQ(tile.m_antImage->sprite, "Icon_Ant_" + std::to_string(c.code));
  }
}

TEST_F(LobbyCardCollectionTest, TheDetailOpensOverTheListAndClosingItRefreshesEveryTile) {
  // One piece is one short of the 2 needed, so the tile starts without a glow and the later change
  // to 2 is visible.
  Own(2, 0, 1);
  OpenLobby();
  UtilManager& util = UtilManager::Instance();
  Click("LobbyCanvas/CardButton");
  EXPECT_TRUE(Window().Get_IsOpen());
  EXPECT_EQ(Text("LobbyCanvas/CardPanel/TopPanel/Caption"), LanguageManager::Get_Text(LobbyCardController::kCaptionText));
  // The back key has a single current action, compared by object and method. It moves from the
  // window to the list when a detail opens, and back again on closing.
  EXPECT_TRUE(util.OnCurrEscape == UtilManager::void_void(&Window(), &LobbyCardController::Close));

  Tile(2).OnClick_Select();
  EXPECT_TRUE(List().Get_IsDetailOpen());
  EXPECT_FALSE(Shown(std::string(kPage) + "/List"));
  EXPECT_EQ(Left().Get_AntCode(), 2);
  EXPECT_EQ(Right().Get_AntCode(), 2);
  EXPECT_TRUE(util.OnCurrEscape == UtilManager::void_void(&List(), &PossessionCard::OnClick_Close_DetailPanel));

  Card(2).nPiece = 2;  // the card changed while its detail was open
  // The key runs the list's close action, which must reread the card records: the tile goes from
  // one piece to "2 / 2" with its glow, though nothing told it of the change.
  util.Press_BackKey();
  EXPECT_FALSE(List().Get_IsDetailOpen());
  EXPECT_TRUE(Shown(std::string(kPage) + "/List"));
  EXPECT_FALSE(Left().Get_IsDragPaging());
  EXPECT_EQ(Tile(2).m_expProgressText->text, "2 / 2");
  EXPECT_TRUE(Tile(2).m_edgePanel->gameObject()->activeSelf());
  EXPECT_TRUE(util.OnCurrEscape == UtilManager::void_void(&Window(), &LobbyCardController::Close));

  util.Press_BackKey();
  EXPECT_FALSE(Window().Get_IsOpen());
  // With the window closed, the back key falls back to the lobby's final action.
  EXPECT_TRUE(util.OnCurrEscape == util.OnFinalEscape);
}

TEST_F(LobbyCardCollectionTest, TabsShowOnePageAtATime) {
  OpenLobby();
  Click("LobbyCanvas/CardButton");
  Window().OnClick_Tab(1);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_TRUE(Shown("LobbyCanvas/CardPanel/Pages/Page_1"));
  // The selected tab's image is the tinted one; an unselected tab is plain white.
  EXPECT_EQ(Window().m_arrContentBtnImg[0]->color, engine::Color::White());
  EXPECT_NE(Window().m_arrContentBtnImg[1]->color, engine::Color::White());
  // The first switch calls the handler directly and this one goes through the button, so the
  // button's wiring is covered too.
  Click("LobbyCanvas/CardPanel/Tabs/Tab_0");
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown("LobbyCanvas/CardPanel/Pages/Page_1"));
}

}  // namespace

// The commander detail: its header, the characteristic rows read from the commander's chart, their
// colours, marks and blinking, choosing an option and the save when the detail closes.
#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "social/AccountSceneFixture.h"
#include "social/account/LevelUpRewardObject.h"
#include "social/commander/Account_CommanderCharacteristic.h"
#include "social/commander/Account_CommanderCharacteristicBtn.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderObject.h"
#include "support/ItemCodeManagerFixture.h"

namespace {

using hgtest::AccountSceneTest;
using Btn = Account_CommanderCharacteristicBtn;

// Opens the commander detail from its tile and compares the header, level rows, options and
// bubbles with the commander's chart and the player's record. Chart and ownership are taken up
// when the tile is selected, so a test that changes either selects the tile again to see the
// effect. Choosing an option writes to the player's commander at once and updates the row and the
// tile's mark, while the save waits until the detail closes. The helpers address rows by level,
// counted from 1, and options by their index from 0.
class LobbyCommanderDetailTest : public AccountSceneTest {
 protected:
  static constexpr const char* kDetail = "LobbyCanvas/AccountPanel/CommanderDetail";
  static Account_CommanderDetail& Detail() { return *Commanders().m_commanderDetail; }
  // Levels count from 1 and the list from 0, so level 2 is entry 1; at() throws for a level
  // without a row.
  static Account_CommanderCharacteristic& Row(int level) { return *Detail().Get_Characteristics().at(level - 1); }
  static Btn& Option(int level, int k) { return *Row(level).m_arrCharacteristicBtn.at(k); }
  // Works on a copy with alpha set to 1, because blinking changes the icon's alpha and would
  // otherwise spoil a comparison with White or kDark.
  static engine::Color Colour(int level, int k) {
    engine::Color c = Option(level, k).m_iconImage->color;
    c.a = 1;
    return c;
  }
  // Builds the lobby, so it is called once per test; later visits to a detail go through the
  // tile's OnClick_Select().
  void Open(int code) {
    OpenLobby();
    Account().OnClick_Open();
    Account().OnClick_Contents(static_cast<int>(AccountController::eContents::E_COMMANDER));
    Commanders().Get_Commander_Object(code)->OnClick_Select();
  }
};

TEST_F(LobbyCommanderDetailTest, RowsFollowTheChartWithTheirPanelsAndIcons) {
  Own_Commander(1, 3);
  Open(1);
  EXPECT_TRUE(Detail().Get_IsOpen());
  EXPECT_TRUE(BackKeyIs({&Detail(), &Account_CommanderDetail::OnClick_Close}));
  const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Commander_1"));
  // Chart row 0 describes the commander itself and each further row one level, so the level rows
  // number one less than the chart's.
  ASSERT_EQ(static_cast<int>(Detail().Get_Characteristics().size()), rows - 1);
  EXPECT_EQ(Row(2).m_levelText->text, "Lv.2");
  EXPECT_EQ(Row(2).m_panelImage->sprite, "CharacteristicPanel_0");
  EXPECT_EQ(Row(5).m_panelImage->sprite, "CharacteristicPanel_1");
  // Level 2: attacker and supporter attack speed, defender HP and defence; level 5 has option 1 alone.
  EXPECT_EQ(Option(2, 0).m_iconImage->sprite, "Characteristic_Public_3");
  EXPECT_EQ(Option(2, 1).m_iconImage->sprite, "Characteristic_Public_4");
  EXPECT_EQ(Option(2, 2).m_iconImage->sprite, "Characteristic_Public_5");
  // An option the chart lacks hides its button without moving the others: the remaining one stays
  // at index 1, and that index is what a choice stores.
  EXPECT_FALSE(Option(5, 0).gameObject()->activeSelf());
  EXPECT_TRUE(Option(5, 1).gameObject()->activeSelf());
  EXPECT_EQ(Option(5, 1).m_iconImage->sprite, "Characteristic_Private_1_0");
  EXPECT_FALSE(Option(5, 2).gameObject()->activeSelf());
  // The header: experience as plain integers.
  EXPECT_EQ(Text(std::string(kDetail) + "/Level"), "Lv.3");
  EXPECT_EQ(Text(std::string(kDetail) + "/ExpPercent"), "0%");
  // Cumulative values again: the difference is level 3's own span, and the record starts at its
  // lower end, hence 0.
  const int span = ItemCodeManager::Get_Commander_NeedExp(3) - ItemCodeManager::Get_Commander_Prev_Level_Exp(3);
  EXPECT_EQ(Text(std::string(kDetail) + "/ExpProgress"), "0 / " + std::to_string(span));
  EXPECT_EQ(Detail().m_commanderImage->sprite, "Commander_1");
}

TEST_F(LobbyCommanderDetailTest, ReachedLevelsWithoutAChoiceBlinkUntilChosenAndTheCloseSavesOnce) {
  // Start cards by extra slot, -1 for an empty one. An open slot left empty raises the tile's mark
  // as well, so it is filled here to make the characteristics the only cause of the mark checked
  // below.
  std::vector<int> cards(10, -1);
  cards[0] = 0;  // the one extra slot open at level 5
  Own_Commander(1, 5, Commander::CharacteristicMap{{1, 2}}, cards);
  Open(1);
  // A row calls for attention when its level is reached and no option is stored. At level 5 with
  // only level 1 chosen, that is levels 2 to 5; level 6 is still out of reach.
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(Row(level).Get_Enable_Alarm(), level >= 2 && level <= 5) << level;
  EXPECT_EQ(Colour(1, 2), engine::Color::White());
  EXPECT_EQ(Colour(1, 0), Btn::kDark);
  EXPECT_EQ(Colour(6, 0), Btn::kDark);  // not reached
  EXPECT_TRUE(Commanders().Get_Commander_Object(1)->Get_IsEnableAlarm());
  Frames(3, 0.01f);
  // Three frames of 0.01 s take alpha from 1 to 0.97, so it falls with elapsed time. The tolerance
  // absorbs the rounding of the repeated subtraction.
  EXPECT_NEAR(Option(5, 1).m_iconImage->color.a, 0.97f, 1e-4f);
  EXPECT_FLOAT_EQ(Option(1, 0).m_iconImage->color.a, 1);  // chosen rows do not blink

  Option(5, 1).OnClick_Select();
  EXPECT_TRUE(Shown(std::string(kDetail) + "/CharacteristicBubble"));
  EXPECT_EQ(P().Get_CommanderOfCode(1)->Get_Characteristic(5), 1);
  EXPECT_FALSE(Row(5).Get_Enable_Alarm());
  EXPECT_EQ(Colour(5, 1), engine::Color::White());
  // The blink had left alpha at 0.97; choosing has to restore it, or the icon would stay slightly
  // faded.
  EXPECT_FLOAT_EQ(Option(5, 1).m_iconImage->color.a, 1);
  // Levels 2 to 4 are the last ones open, so the tile's mark may go out only after this loop.
  for (int level = 2; level <= 4; ++level) Option(level, 0).OnClick_Select();
  EXPECT_FALSE(Commanders().Get_Commander_Object(1)->Get_IsEnableAlarm());
  Option(1, 0).OnClick_Select();  // changing a choice
  EXPECT_EQ(Colour(1, 0), engine::Color::White());
  EXPECT_EQ(Colour(1, 2), Btn::kDark);
  EXPECT_TRUE(link_.saves.empty());  // saved only when the detail closes
  Press_Back();                      // closes the bubble and the detail
  EXPECT_FALSE(Shown(std::string(kDetail) + "/CharacteristicBubble"));
  EXPECT_FALSE(Detail().Get_IsOpen());
  // Five selections, one of them replacing an earlier choice, end in a single save.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Commander"});
  EXPECT_TRUE(BackKeyIs(CloseWindow()));

  // The first close has to clear the pending change; if it survived, this second close would save
  // again.
  Commanders().Get_Commander_Object(1)->OnClick_Select();
  Detail().OnClick_Close();
  EXPECT_EQ(link_.saves.size(), 1u);  // nothing chosen this time
}

TEST_F(LobbyCommanderDetailTest, ACommanderNotOwnedOnlyExplainsAndShowsItsRewardsLocked) {
  Open(2);
  EXPECT_EQ(Detail().m_commanderImage->sprite, "Commander_2_GrayScale");
  EXPECT_EQ(Text(std::string(kDetail) + "/Level"), "Lv.0");
  // Level 0 has a span of 0, so percentage and bar need a defined 0 and not the result of 0 / 0.
  EXPECT_EQ(Text(std::string(kDetail) + "/ExpPercent"), "0%");
  EXPECT_EQ(Text(std::string(kDetail) + "/ExpProgress"), "0 / 0");
  EXPECT_FLOAT_EQ(Detail().m_expProgressImage->fillAmount(), 0);
  EXPECT_TRUE(Shown(std::string(kDetail) + "/Rewards/Lock"));
  for (const LevelUpRewardObject* row : Detail().Get_NormalRewards()) EXPECT_FALSE(row->Get_IsClaimable());
  EXPECT_FALSE(Row(1).Get_Enable_Alarm());
  EXPECT_EQ(Colour(1, 0), Btn::kDark);
  // Without a record there is nowhere to store a choice: the tap only fills and shows the bubble,
  // and the close below finds nothing to save.
  Option(1, 0).OnClick_Select();
  // The chart's text is a format that receives the option's value. Row 1 is level 1, and the text
  // column is picked by the current language.
  EXPECT_EQ(Detail().m_characteristicExpText->text,
            engine::Format(ChartCell::Text(ChartManager::Instance().GetChart("Commander_2"), 1,
                                           "Char_0_Exp_" + LanguageManager::Get_Nation_Name()),
                           ChartCell::Text(ChartManager::Instance().GetChart("Commander_2"), 1, "Char_0_Ab")));
  EXPECT_TRUE(Shown(std::string(kDetail) + "/CharacteristicBubble"));
  Detail().OnClick_Close();
  EXPECT_TRUE(link_.saves.empty());

  // Bought from its tile, it opens owned.
  P().Add_RainbowJelly(ChartCell::Int(ChartManager::Instance().GetChart("Commander_2"), 0, "Price"));
  // Exactly the price was added, so the purchase can go through; selecting the tile afterwards
  // fills the detail from the new record.
  Commanders().Get_Commander_Object(2)->Purchase();
  Commanders().Get_Commander_Object(2)->OnClick_Select();
  EXPECT_EQ(Detail().m_commanderImage->sprite, "Commander_2");
  EXPECT_FALSE(Shown(std::string(kDetail) + "/Rewards/Lock"));
}

TEST_F(LobbyCommanderDetailTest, AChartWithOnlyTheCommandersRowHasNoLevelRows) {
  Own_Commander(1, 3);
  Open(1);
  // Rows must exist from the full chart first, otherwise the loop at the end would have nothing to
  // check.
  ASSERT_FALSE(Detail().Get_Characteristics().empty());
  Detail().OnClick_Close();
  // With the level rows gone from the chart, those made for the first visit must not stay visible
  // with their old contents.
  ChartManager::Instance().SetChart("Commander_1", hgtest::MakeChart({{{"Code", "1"}, {"Price", "0"}}}));
  Commanders().Get_Commander_Object(1)->OnClick_Select();
  for (const Account_CommanderCharacteristic* row : Detail().Get_Characteristics())
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(LobbyCommanderDetailTest, TheSkillBubbleShowsTheChartsTextsAndTheNextPressClosesIt) {
  Open(0);
  Detail().OnClick_Commander_Skill(1);
  const nlohmann::json* chart = ChartManager::Instance().GetChart("Commander_0");
  EXPECT_EQ(Text(std::string(kDetail) + "/SkillBubble/Name"),
            ChartCell::Text(chart, 0, "Skill_1_Name_" + LanguageManager::Get_Nation_Name()));
  // The cost cell holds several values separated by '/'. Cost_0 shows the first of them, while
  // Cost_2 takes the reload time from a column of its own.
  const auto cost = ChartCell::Split(ChartCell::Text(chart, 0, "Skill_1_Cost"), '/');
  EXPECT_EQ(Text(std::string(kDetail) + "/SkillBubble/Cost_0"), cost.at(0));
  EXPECT_EQ(Text(std::string(kDetail) + "/SkillBubble/Cost_2"), ChartCell::Text(chart, 0, "Skill_1_ReloadTime"));
  // One press closes the bubble and the detail beneath it, not one after the other.
  Press_Back();
  EXPECT_FALSE(Shown(std::string(kDetail) + "/SkillBubble"));
  EXPECT_FALSE(Detail().Get_IsOpen());
}

}  // namespace

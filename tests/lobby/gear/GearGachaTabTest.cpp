// The gacha tab of each gear window: the shop's strip of the family's offers sits in the window's gacha
// page, and a person who draws there finds the drawn items in the window's storage list.
#include <gtest/gtest.h>

#include "lobby/gear/GearSceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "shop/GachaStrip.h"

namespace hgtest {
namespace {

// Puts the default gacha charts in place before the lobby opens, since the strips' offers come
// from them. The test then takes a player's path through each window: click the gacha tab, draw,
// confirm the popup, click back to the storage tab and count the tiles. The held number read from
// the strip's family links the storage text to that count. Each round closes its window, so the
// next one starts from the lobby.
class GearGachaTabTest : public GearSceneTest {
 protected:
  void SetUp() override {
    GearSceneTest::SetUp();
    for (const char* chart : {"Equipment_Gacha", "Relic_Gacha", "Rune_Gacha"})
      ChartManager::Instance().SetChart(chart, DefaultChart(chart));
  }
};

// panel is the window's object name under LobbyCanvas, from which the click paths are built;
// gachaTab is both the tab's and the page's index, 2 for runes and 1 for the other two.
struct TabCase {
  int family;
  const char* panel;
  int gachaTab;
};

TEST_F(GearGachaTabTest, ADrawFromEachWindowsGachaTabLandsInItsStorageList) {
  OpenLobby();
  P().Add_RainbowJelly(10000);
  const TabCase cases[] = {{0, "EquipmentPanel", 1}, {1, "RunePanel", 2}, {2, "RelicPanel", 1}};
  for (const TabCase& c : cases) {
    const auto& f = Families()[c.family];
    SCOPED_TRACE(f.name);
    GearWindow& window = *f.window();
    auto* strip = dynamic_cast<GachaStrip*>(window.m_gachaTab);
    ASSERT_NE(strip, nullptr) << "the window's gacha tab is the shop's strip";
    EXPECT_EQ(strip->gameObject()->parent(), window.m_arrTabPanel[static_cast<size_t>(c.gachaTab)]);
    ASSERT_EQ(strip->Get_Offers().size(), 3u) << "the default chart's offers";

    Open(f);
    const std::string windowPath = std::string("LobbyCanvas/") + c.panel;
    Click(windowPath + "/Tabs/Tab_" + std::to_string(c.gachaTab));
    EXPECT_TRUE(strip->gameObject()->activeInHierarchy());
    EXPECT_EQ(strip->m_storageText->text, LanguageManager::Get_Text(54) + " : 0 / 200");

    strip->Get_Offers()[2]->m_gachaBtn->onClick.Invoke();  // ten draws for rainbow jelly
    LobbyGetItemController& popup = *LobbyGetItemController::Instance();
    ASSERT_TRUE(popup.Get_IsOpen());
    // The number held is read back instead of being taken as ten, and both the text and the tile
    // total are measured against it.
    const int held = strip->Family().Get_HeldNum();
    EXPECT_GT(held, 0);
    EXPECT_EQ(strip->m_storageText->text, LanguageManager::Get_Text(54) + " : " + std::to_string(held) + " / 200");
    popup.OnClick_Confirm();
    EXPECT_TRUE(window.Get_IsOpen()) << "the popup hands the back key to the window";

    Click(windowPath + "/Tabs/Tab_0");
    int shown = 0;
    // The list shows one grade at a time, so the total is summed over the four grade tabs.
    for (int grade = 0; grade < 4; ++grade) {
      Click(windowPath + "/Pages/Page_0/Grade_" + std::to_string(grade));
      shown += static_cast<int>(f.shown().size());
    }
    EXPECT_EQ(shown, held) << "every drawn item is listed under its grade";
    UtilManager::Instance().Press_BackKey();
    EXPECT_FALSE(window.Get_IsOpen());
  }
}

}  // namespace
}  // namespace hgtest

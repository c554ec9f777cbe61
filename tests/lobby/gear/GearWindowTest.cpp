// The three gear windows: opening by the lobby button with the borrowed top bar and its caption, the
// window tabs and what each refreshes, the gacha tab's storage text, and closing through the back key.
#include <gtest/gtest.h>

#include "core/services/UtilManager.h"
#include "engine/ui/Image.h"
#include "lobby/gear/GearGachaTab.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/root/PublicTopPanel.h"

namespace {

using hgtest::GearSceneTest;
class GearWindowTest : public GearSceneTest {};

struct RecordingGachaTab : GearGachaTab {
  void Init() override { ++inits; }
  void Refresh_StorageText() override { ++refreshes; }
  int inits = 0, refreshes = 0;
};

struct WindowCase {
  int family;
  int caption;
  int tabs;
  int gachaTab;
  bool isUnwind;  // the close first runs the panels opened inside, and hands the top bar back
};

TEST_F(GearWindowTest, OpenTabsAndCloseOfEachWindow) {
  const WindowCase cases[] = {
      {0, 151, 2, 0, true},
      {1, 153, 3, 2, true},
      {2, 152, 2, 1, false},
  };
  OpenLobby();
  UtilManager& util = UtilManager::Instance();
  PublicTopPanel* bar = LobbyManager::Instance()->m_publicTopPanel;
  for (const WindowCase& c : cases) {
    const auto& f = Families()[c.family];
    SCOPED_TRACE(f.name);
    GearWindow& window = *f.window();
    ASSERT_NE(window.m_window, nullptr);
    EXPECT_FALSE(window.Get_IsOpen());
    auto* gacha = window.m_window->AddComponent<RecordingGachaTab>();
    window.m_gachaTab = gacha;

    Open(f);
    EXPECT_TRUE(window.Get_IsOpen());
    EXPECT_EQ(gacha->refreshes, 1);
    // Above the lobby's buttons (the box and bag buttons come later), just under the reward popup.
    EXPECT_EQ(window.m_window->GetSiblingIndex() + 1, Find("LobbyCanvas")->FindChild("GetItemPanel")->GetSiblingIndex());
    EXPECT_EQ(bar->gameObject()->parent(), window.m_window);
    EXPECT_EQ(bar->gameObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(bar->m_captionText->text, LanguageManager::Get_Text(c.caption));
    ASSERT_EQ(static_cast<int>(window.m_arrTabBtnImg.size()), c.tabs);
    for (int tab = c.tabs - 1; tab >= 0; --tab) {
      const int before = gacha->refreshes;
      window.m_arrTabBtnImg[tab]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
      EXPECT_EQ(gacha->refreshes - before, tab == c.gachaTab ? 1 : 0) << "tab " << tab;
      for (int i = 0; i < c.tabs; ++i) {
        EXPECT_EQ(window.m_arrTabBtnImg[i]->color, i == tab ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White());
        EXPECT_EQ(window.m_arrTabPanel[i]->activeSelf(), i == tab);
      }
    }

    // A panel opened inside the window holds the back key; the window's close hands it back first.
    const UtilManager::void_void close = util.OnCurrEscape;
    bool isInnerClosed = false;
    util.Set_CurrEscape(UtilManager::void_void([&] {
      isInnerClosed = true;
      util.Set_CurrEscape(close);
    }));
    close();
    EXPECT_FALSE(window.Get_IsOpen());
    EXPECT_EQ(isInnerClosed, c.isUnwind);
    EXPECT_TRUE(util.OnCurrEscape == util.OnFinalEscape);
    EXPECT_EQ(bar->gameObject()->activeSelf(), !c.isUnwind);
  }
}

TEST_F(GearWindowTest, TheTopBarsCloseAndTheBackKeyCloseTheWindow) {
  OpenLobby();
  for (const auto& f : Families()) {
    SCOPED_TRACE(f.name);
    Open(f);
    LobbyManager::Instance()->m_publicTopPanel->OnClick_Close();
    EXPECT_FALSE(f.window()->Get_IsOpen());
    Open(f);
    UtilManager::Instance().Press_BackKey();
    EXPECT_FALSE(f.window()->Get_IsOpen());
  }
}

TEST_F(GearWindowTest, TheRuneAndRelicStorageTabsRefreshTheirLists) {
  OpenLobby();
  for (int family : {1, 2}) {
    const auto& f = Families()[family];
    SCOPED_TRACE(f.name);
    Open(f);
    f.add(1, 0, 0, false, false);
    EXPECT_TRUE(f.shown().empty());
    f.window()->OnClick_Tab(1);
    f.window()->OnClick_Tab(0);
    EXPECT_EQ(f.shown(), std::vector<int>{1});
  }
}

}  // namespace

// Every window a lobby button opens owns its area of the window at 1280 x 720: a grid of taps over it
// through the window's hit test lands on the window (or the top bar it borrows) only, nothing else is
// drawn over it, the lobby's own buttons included, and none of it runs past the edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Screen.h"
#include "lobby/LobbySceneFixture.h"
#include "support/PanelCover.h"

namespace {

struct Window {
  const char* button;
  std::vector<const char*> parts;  // the window (its area) first, then what it borrows
};

const Window kWindows[] = {
    {"BattleButton", {"BattlePanel", "TopPanel"}},
    {"CardButton", {"CardPanel", "TopPanel"}},
    {"EquipmentButton", {"EquipmentPanel", "TopPanel"}},
    {"RuneButton", {"RunePanel", "TopPanel"}},
    {"RelicButton", {"RelicPanel", "TopPanel"}},
    {"OptionButton", {"OptionPanel"}},
    {"AccountSummary", {"AccountPanel"}},
    {"BoxButton", {"BoxPanel"}},
    {"InventoryButton", {"InventoryPanel"}},
    {"AttendanceButton", {"AttendanceWindow"}},
    {"EventButton", {"EventWindow"}},
    {"MailButton", {"PostWindow"}},
    {"QuestButton", {"QuestWindow"}},
    {"NoticeButton", {"NoticeWindow"}},
};

class LobbyWindowCoverTest : public hgtest::LobbySceneTest, public testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    engine::Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    engine::Screen::Reset();
    LobbySceneTest::TearDown();
  }
};

TEST_P(LobbyWindowCoverTest, TheOpenWindowTakesEveryTapOverItAndIsDrawnAboveTheRest) {
  const Window& window = GetParam();
  OpenLobby();
  engine::Object* button = engine::UI::FindObject(window.button, true);
  ASSERT_NE(button, nullptr) << window.button;
  ASSERT_TRUE(engine::UI::Click(button->path())) << button->path();
  Frames(30);  // the window fades in
  // A window that asks the backend first holds the wait panel up until the answer comes; a page's answer
  // can ask for the next, so wait on the requests themselves until the panel is down.
  for (int i = 0; i < 10 && engine::UI::FindObject("LobbyCanvas/WaitPanel"); ++i) {
    service_->WaitForPendingCalls();
    Frames(2);
  }
  std::vector<const engine::Object*> parts;
  for (const char* name : window.parts) {
    const engine::Object* part = engine::UI::FindObject(name, true);
    ASSERT_TRUE(part && part->activeInHierarchy()) << name << " is not open";
    parts.push_back(part);
  }
  const hgtest::PanelCover cover = hgtest::CoverOf(parts);
  EXPECT_EQ(cover.tapsTakenOutside, std::set<std::string>{});
  EXPECT_EQ(cover.drawnOver, std::set<std::string>{});
  EXPECT_EQ(cover.cutOff, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyWindowCoverTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.button); });

}  // namespace

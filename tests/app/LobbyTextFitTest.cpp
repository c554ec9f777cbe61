// The lobby's labels as the window draws them at 1280 x 720, in both languages: a caption stays on one
// line inside its box, a count stands apart from its caption, a slot shows one state at a time, a
// window's money bar lies over the lobby's own, and the lobby's buttons lie apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Display.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "lobby/LobbySceneFixture.h"
#include "support/DrawnTexts.h"

namespace {

using hgtest::DrawnText;

std::string Describe(const DrawnText& t) {
  return t.object->path() + " '" + t.text + "' (" + std::to_string(t.lines) + " lines)";
}

class LobbyTextFitTest : public hgtest::LobbySceneTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    std::string error;
    display_ = app::Display::OpenOffscreen(1280, 720, error);
    ASSERT_TRUE(display_) << error;
    presenter_ = std::make_unique<app::Presenter>(*display_);
    engine::Screen::SetSize(1280, 720);
    platform::Resources::SetRoot(std::string(HG_SOURCE_DIR) + "/data");
    LanguageManager::Set_LanguageCode(GetParam());
    LanguageManager::Instance().Load_LanguagePack();
    OpenLobby();
  }
  void TearDown() override {
    engine::Screen::Reset();
    presenter_.reset();
    display_.reset();
    LobbySceneTest::TearDown();
  }
  /// Taps a lobby button and waits for its window to open.
  void Open(const char* button) {
    engine::Object* o = engine::UI::FindObject(button, true);
    ASSERT_NE(o, nullptr) << button;
    ASSERT_TRUE(engine::UI::Click(o->path())) << o->path();
    Frames(30);
    for (int i = 0; i < 10 && engine::UI::FindObject("LobbyCanvas/WaitPanel"); ++i) {
      service_->WaitForPendingCalls();
      Frames(2);
    }
  }
  std::vector<DrawnText> Texts() { return hgtest::DrawnTexts(presenter_->painter()); }
  /// The drawn labels under the object at `path`.
  std::vector<DrawnText> TextsUnder(const std::string& path) {
    const engine::Object* root = engine::UI::FindObject(path, true);
    std::vector<DrawnText> under;
    for (const DrawnText& t : Texts())
      for (const engine::Object* o = t.object; o; o = o->parent())
        if (o == root) {
          under.push_back(t);
          break;
        }
    return under;
  }
  /// Pairs of the labels whose letters run into each other.
  static std::vector<std::string> Collisions(const std::vector<DrawnText>& texts) {
    std::vector<std::string> found;
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (hgtest::Overlap(texts[i].ink, texts[j].ink)) found.push_back(Describe(texts[i]) + " / " + Describe(texts[j]));
    return found;
  }

  app::SdlSession sdl_{false};
  std::unique_ptr<app::Display> display_;
  std::unique_ptr<app::Presenter> presenter_;
};

TEST_P(LobbyTextFitTest, TheLobbysButtonsLieApartAndTheirCaptionsFitOnOneLine) {
  engine::Object* canvas = engine::UI::FindObject("LobbyCanvas", true);
  ASSERT_NE(canvas, nullptr);
  // The buttons on the lobby itself: each active button with no button above it.
  std::vector<engine::Object*> buttons, stack{canvas};
  while (!stack.empty()) {
    engine::Object* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (o != canvas && o->GetComponent<engine::Button>()) {
      buttons.push_back(o);
      continue;
    }
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
  ASSERT_GT(buttons.size(), 10u);
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const engine::Rect a = engine::RectTransform::Of(buttons[i])->ScreenRect();
      const engine::Rect b = engine::RectTransform::Of(buttons[j])->ScreenRect();
      EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
          << buttons[i]->path() << " overlaps " << buttons[j]->path();
    }
  for (const DrawnText& t : TextsUnder("LobbyCanvas")) EXPECT_TRUE(t.Fits()) << Describe(t);
}

struct Window {
  const char* button;
  const char* root;
};

class LobbyWindowTextTest : public LobbyTextFitTest {};

// Inside a window no label wraps, runs past its box or into another label: a count beside its caption,
// a slot's lock over the empty slot, a date beside its caption.
TEST_P(LobbyWindowTextTest, NoLabelOfAWindowRunsIntoAnother) {
  const Window windows[] = {
      {"AttendanceButton", "LobbyCanvas/AttendanceController/AttendanceWindow"},
      {"BoxButton", "LobbyCanvas/BoxController/BoxPanel"},
      {"RelicButton", "LobbyCanvas/RelicPanel"},
      {"MailButton", "LobbyCanvas/PostController/PostWindow"},
      {"InventoryButton", "LobbyCanvas/InventoryConrtoller/InventoryPanel"},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.button);
    OpenLobby();
    Open(w.button);
    const std::vector<DrawnText> texts = TextsUnder(w.root);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(Collisions(texts), std::vector<std::string>{});
    for (const DrawnText& t : texts) EXPECT_TRUE(t.Fits()) << Describe(t);
  }
}

// A window with the top bar shows the money over the lobby's own bar: each of its counts and the stamina
// countdown lies exactly over the lobby's, so none reads twice.
TEST_P(LobbyTextFitTest, AWindowsMoneyBarLiesOverTheLobbys) {
  for (const char* button : {"BattleButton", "CardButton", "EquipmentButton", "RuneButton", "RelicButton"}) {
    SCOPED_TRACE(button);
    OpenLobby();
    Open(button);
    const std::vector<DrawnText> lobby = TextsUnder("LobbyCanvas/MoneyBar");
    std::vector<DrawnText> window;  // the top bar moves into the open window
    for (const DrawnText& t : Texts())
      if (t.object->path().find("/TopPanel/Money/") != std::string::npos) window.push_back(t);
    ASSERT_FALSE(lobby.empty());
    int countdowns = 0;
    for (const DrawnText& mine : window) {
      if (mine.object->name() == "Time") ++countdowns;
      for (const DrawnText& under : lobby)
        if (hgtest::Overlap(mine.ink, under.ink))
          EXPECT_TRUE(mine.ink.x == under.ink.x && mine.ink.y == under.ink.y && mine.text == under.text)
              << Describe(mine) << " is drawn beside " << Describe(under);
    }
    EXPECT_EQ(countdowns, 1) << "the stamina countdown of the window's bar";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyTextFitTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "English" : "Korean"; });
INSTANTIATE_TEST_SUITE_P(Languages, LobbyWindowTextTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "English" : "Korean"; });

}  // namespace

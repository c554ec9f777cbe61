// The lobby's scroll lists opened as a player opens them, by taps through the window's hit test: each
// shows its first row inside its view (and a ten-entry reward, all of its rows) with no wheel or drag.
#include <gtest/gtest.h>

#include <string>

#include "core/services/UtilManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageSelectContent.h"
#include "social/CloudNoticeController.h"
#include "social/SignedInLobbyFixture.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatManager.h"
#include "social/mail/PostController.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::RectTransform;

class ListStartTest : public hgtest::SignedInLobbyTest {
 protected:
  /// Runs frames, each after every call so far has come back, until the condition holds (at most 50).
  template <class Condition>
  bool Until(Condition done) {
    for (int i = 0; i < 50 && !done(); ++i) {
      service_->WaitForPendingCalls();
      Frames(1);
    }
    return done();
  }
  /// Taps the middle of the object where it is drawn; false when something else takes the tap.
  static bool Tap(Object* o) {
    engine::UI::RefreshLayout();
    const engine::Selectable* hit = engine::UI::ClickAt(RectTransform::Of(o)->ScreenRect().center());
    return o && hit && hit->gameObject() == o;
  }
  static bool Tap(const std::string& path) { return engine::UI::Click(path); }
  static bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
  }
  /// The list's first `rows` rows are drawn inside its view.
  static void ExpectRowsShown(const std::string& listPath, int rows = 1) {
    SCOPED_TRACE(listPath);
    engine::UI::RefreshLayout();
    Object* list = engine::UI::FindObject(listPath);
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(scroll && scroll->content);
    const Rect view = RectTransform::Of(list)->ScreenRect();
    int seen = 0;
    for (const auto& child : scroll->content->gameObject()->children()) {
      if (!child->activeSelf() || child->destroyed() || seen == rows) continue;
      const Rect row = RectTransform::Of(child.get())->ScreenRect();
      EXPECT_TRUE(Inside(row, view)) << "row " << seen << " at y " << row.y << ".." << row.y + row.height
                                     << " outside the view " << view.y << ".." << view.y + view.height;
      ++seen;
    }
    EXPECT_EQ(seen, rows);
  }
};

TEST_F(ListStartTest, TheSubStageListOpensOnItsFirstRows) {
  OpenLobby();
  ASSERT_TRUE(Tap("LobbyCanvas/BattleButton"));
  Frames(1);
  DefensePanel* panel = DefensePanel::Instance();
  ASSERT_TRUE(panel && !panel->Get_StageTiles().empty());
  ASSERT_TRUE(Tap(panel->Get_StageTiles()[0]->gameObject()));
  Frames(3);  // the frontier is brought into view a frame after the list is laid out
  ExpectRowsShown("LobbyCanvas/BattlePanel/Page_0/SubStagePanel/SubStageList", 5);
}

TEST_F(ListStartTest, ATenEntryRewardShowsEveryEntryAndALongOneItsNewestRow) {
  OpenLobby();
  LobbyGetItemController* popup = LobbyGetItemController::Instance();
  for (int entries : {10, 22}) {
    SCOPED_TRACE(entries);
    popup->Clear();
    for (int i = 0; i < entries; ++i) popup->Add_Item(LobbyGetItem::eItem::E_GOLD, std::to_string(i + 1));
    popup->Open({}, false);
    for (int i = 0; i < 600 && !popup->m_confirmBtnObj->activeSelf(); ++i) Frames(1, 0.05f);
    ASSERT_TRUE(popup->m_confirmBtnObj->activeSelf());
    if (entries == 10) {
      ExpectRowsShown("LobbyCanvas/GetItemPanel/List", 10);
    } else {
      // The sequence followed the rows down to the last: it is drawn whole, inside the view.
      engine::UI::RefreshLayout();
      const Rect view = RectTransform::Of(popup->m_scrollRect->gameObject())->ScreenRect();
      EXPECT_TRUE(Inside(RectTransform::Of(popup->Get_Rows().back()->gameObject())->ScreenRect(), view));
    }
    ASSERT_TRUE(Tap("LobbyCanvas/GetItemPanel/Confirm"));
  }
}

TEST_F(ListStartTest, MailNoticeAndChannelListsOpenAtTheirTop) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(service_->AdminPostMail("", "Gold", 10 + i, "title", "a gift", 7).isSuccess);
    ASSERT_TRUE(service_->AdminPostNotice("Eng/notice " + std::to_string(i), "text").isSuccess);
  }
  OpenLobby();
  ASSERT_TRUE(Until([] { return !PostController::Instance()->Get_IsWaiting(); }));
  ASSERT_TRUE(Tap("LobbyCanvas/MailButton"));
  ASSERT_TRUE(Tap("LobbyCanvas/PostController/PostWindow/Refresh"));
  ASSERT_TRUE(Until([] { return !PostController::Instance()->Get_IsWaiting(); }));
  ExpectRowsShown("LobbyCanvas/PostController/PostWindow/List", 3);
  UtilManager::Instance().Press_BackKey();

  ASSERT_TRUE(Tap("LobbyCanvas/NoticeButton"));
  ASSERT_TRUE(Until([] { return !CloudNoticeController::Instance()->Get_IsLoading(); }));
  ExpectRowsShown("LobbyCanvas/CloudNoticeController/NoticeWindow/List", 3);
  UtilManager::Instance().Press_BackKey();

  ASSERT_TRUE(Until([] { return ChatManager::Instance().Get_IsSuccess_Init() && !ChatController::Instance()->Get_CurrChanel().empty(); }));
  ASSERT_TRUE(Tap("LobbyCanvas/ChatButton"));
  ASSERT_TRUE(Tap("LobbyCanvas/ChatController/ChatWindow/Channel"));
  ASSERT_TRUE(Until([] { return !ChatController::Instance()->Get_ChannelRows().empty(); }));
  ExpectRowsShown("LobbyCanvas/ChatController/ChatWindow/ChannelPanel/List");
}

}  // namespace

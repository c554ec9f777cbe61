// The mailbox in the lobby, on the embedded backend: the list in pooled rows with its storage text, empty
// text and new-mail marker; receipts that credit exactly the mails the backend reports as received by
// that call, save "Money" once and refresh; mail that the operator's tool posts to a running lobby; and the
// reader of the backend's mail rows.
#include <gtest/gtest.h>

#include "backend/TypedValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/services/UtilManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "social/SignedInLobbyFixture.h"
#include "social/mail/PostController.h"
#include "support/ProgramRun.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

TEST(LobbyMailReaderTest, MailsAreReadInReplyOrderAndUnreadableCellsFallBack) {
  const json mails = json::array({
      {{"inDate", backend::TypedText("m1")}, {"item", {{"M", {{"Type", backend::TypedText("RBJ")}}}}},
       {"itemCount", {{"N", "5"}}}, {"content", backend::TypedText("sorry")},
       {"expirationDate", backend::TypedText("2030-01-02T03:04:05.000Z")}},
      {{"inDate", backend::TypedText("m2")}, {"item", "Gold"}, {"itemCount", {{"N", "lots"}}}},
      {{"item", {{"M", {{"Type", backend::TypedText("Gold")}}}}}, {"itemCount", {{"N", "9"}}}},  // no id
      {{"inDate", "m4"}},                                                                          // untyped id
      json("not a mail"),
  });
  const std::vector<stPostData> posts = PostController::Read_Posts(mails);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].sInDate, "m1");
  EXPECT_EQ(posts[0].sType, "RBJ");
  EXPECT_EQ(posts[0].nCount, 5);
  EXPECT_EQ(posts[0].sContent, "sorry");
  EXPECT_EQ(posts[1].sType, "") << "an item that is no map has no type";
  EXPECT_EQ(posts[1].nCount, 0) << "an unreadable amount credits nothing";
  EXPECT_TRUE(PostController::Read_Posts(json::object()).empty());
}

class LobbyMailboxTest : public hgtest::SignedInLobbyTest {
 protected:
  void Mail(const std::string& type, long long count, const std::string& content = "a gift") {
    ASSERT_TRUE(service_->AdminPostMail("", type, count, "title", content, 7).isSuccess);
  }
  static PostController& Box() { return *PostController::Instance(); }
  /// Lets every call of the mailbox come back and be handled, one frame after each answer.
  void Settle() {
    for (int i = 0; i < 20 && Box().Get_IsWaiting(); ++i) {
      service_->WaitForPendingCalls();
      Frames(1);
    }
    ASSERT_FALSE(Box().Get_IsWaiting());
  }
  void Open() {
    OpenLobby();
    Settle();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (PostObject* row : Box().Get_Rows()) names.push_back(row->m_nameText->text);
    return names;
  }
  static std::vector<std::string> PopupEntries() {
    std::vector<std::string> entries;
    const LobbyGetItemController* popup = LobbyGetItemController::Instance();
    for (int i = 0; i < popup->Get_Num(); ++i)
      entries.push_back(popup->Get_Rows()[i]->m_itemImage->sprite + " " + popup->Get_Rows()[i]->m_nameText->text);
    return entries;
  }
  static bool Shown(const engine::Object* o) { return o && o->activeSelf(); }
  static std::vector<int> Money() { return {P().Get_Gold(), P().Get_RainbowJelly(), P().Get_Stamina()}; }
};

TEST_F(LobbyMailboxTest, TheListFillsPooledRowsInReplyOrderWithItsCountMarkerAndEmptyText) {
  Open();
  EXPECT_EQ(Box().m_storageText->text, "Storage : 0 / 100");
  EXPECT_TRUE(Shown(Box().m_emptyText));
  EXPECT_FALSE(Shown(Box().m_newObj));
  Click("LobbyCanvas/MailButton");
  EXPECT_TRUE(Box().Get_IsOpen());
  Box().OnClick_Receive_All();
  EXPECT_FALSE(Box().Get_IsWaiting()) << "receive-all of an empty mailbox asks nothing";

  Mail("Stamina", 10, "<color=#ff0000>free</color> stamina");
  Mail("Diamonds", 7);
  Mail("Gold", 100);
  Box().OnClick_Refresh();
  EXPECT_TRUE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  Settle();
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gold <color=#ff6c3c>x100</color>", " <color=#ff6c3c>x7</color>",
                                               "Stamina <color=#ff6c3c>x10</color>"}))
      << "newest first; an unknown type has no name";
  const std::vector<PostObject*> rows = Box().Get_Rows();
  EXPECT_EQ(rows[0]->m_iconImage->sprite, "Gold");
  EXPECT_FALSE(Shown(rows[1]->m_iconImage->gameObject())) << "an unknown type has no icon";
  EXPECT_EQ(rows[2]->m_contentText->PlainText(), "<color=#ff0000>free</color> stamina") << "shown as written";
  EXPECT_EQ(rows[2]->m_expirationText->text.size(), 19u) << rows[2]->m_expirationText->text;
  EXPECT_EQ(Box().m_storageText->text, "Storage : 3 / 100");
  EXPECT_FALSE(Shown(Box().m_emptyText));
  EXPECT_TRUE(Shown(Box().m_newObj));

  // Rows are kept when the list shrinks and taken again when it grows; past the capacity the count says so.
  ASSERT_TRUE(service_->ClaimAllPosts().isSuccess);
  Box().OnClick_Refresh();
  Settle();
  EXPECT_TRUE(Box().Get_Rows().empty());
  EXPECT_EQ(Box().Get_Pool().size(), 3u);
  for (int i = 0; i < 101; ++i) Mail("Gold", i + 1);
  Box().OnClick_Refresh();
  Settle();
  EXPECT_EQ(Box().Get_Rows().size(), 101u);
  EXPECT_EQ(Box().Get_Pool().size(), 101u);
  EXPECT_EQ(Box().Get_Pool()[0], rows[0]) << "the first rows are the pooled ones";
  EXPECT_EQ(Box().m_storageText->text, "Storage : 101 / 100");
}

TEST_F(LobbyMailboxTest, AListWithoutItsOwnWaitPanelLeavesTheBackKeyAndTheWaitPanelAsItFoundThem) {
  Open();
  LobbyManager& lobby = *LobbyManager::Instance();
  // The lobby's own list at start shows no wait panel; its answer may come while another window holds
  // the back key off and its wait panel open (a purchase's save, a card's spin).
  Box().Refresh(true);
  lobby.Open_WaitPanel();
  Settle();
  EXPECT_FALSE(UtilManager::Instance().Get_IsEscape());
  EXPECT_TRUE(Shown(lobby.m_waitPanel));

  // A list the player asks for shows the wait panel and closes it with its answer.
  lobby.Close_WaitPanel();
  Box().Refresh(false);
  EXPECT_TRUE(Shown(lobby.m_waitPanel));
  Settle();
  EXPECT_FALSE(Shown(lobby.m_waitPanel));
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());
}

TEST_F(LobbyMailboxTest, ReceiveAllCreditsEachReportedMailOnceSavesMoneyOnceAndRefreshes) {
  hgtest::RecordedAnalytics analytics;
  Mail("Gold", 100);
  Mail("RBJ", 5);
  Mail("Diamonds", 3);
  Open();
  ASSERT_EQ(Box().Get_PostCount(), 3);
  // Shown here, the gold is taken by the same player on another machine; the stamina arrives after the
  // list was drawn. What the call receives is what is credited.
  auto elsewhere = Other("me", kMe);
  for (const stPostData& post : PostController::Read_Posts(elsewhere->ListPosts().returnValue["fromAdmin"]))
    if (post.sType == "Gold") ASSERT_TRUE(elsewhere->ClaimPost(post.sInDate).isSuccess);
  Mail("Stamina", 10);
  const std::vector<int> before = Money();
  link_.saves.clear();
  Click("LobbyCanvas/MailButton");
  Click("LobbyCanvas/PostController/PostWindow/ReceiveAll");
  Settle();
  EXPECT_EQ(Money(), (std::vector<int>{before[0], before[1] + 5, before[2] + 10}));
  EXPECT_EQ(PopupEntries(), (std::vector<std::string>{"Stamina x10", "RBJ x5"})) << "the unknown type credits nothing";
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money"});
  EXPECT_TRUE(LobbyGetItemController::Instance()->Get_IsOpen());
  EXPECT_TRUE(LobbyGetItemController::Instance()->Get_EscapeMethod() ==
              UtilManager::void_void(&Box(), &PostController::OnClick_Close_Post));
  EXPECT_EQ(Box().Get_PostCount(), 0) << "the list is asked again";
  std::vector<std::string> currencies;
  for (const json& e : analytics.Recorded())
    if (e["event"] == "currency get" && e["values"][5] == "Post") currencies.push_back(e["values"][1]);
  EXPECT_EQ(currencies, (std::vector<std::string>{"Stamina", "RBJ"}));
}

TEST_F(LobbyMailboxTest, ReceiveOneCreditsTheReportedMailAndAMailReceivedElsewhereCreditsNothing) {
  Mail("RBJ", 5);
  Mail("Gold", 100);
  Open();
  ASSERT_EQ(Box().Get_PostCount(), 2);
  const int gold = P().Get_Gold(), jelly = P().Get_RainbowJelly();
  link_.saves.clear();
  Click("LobbyCanvas/MailButton");
  Box().Get_Rows()[0]->m_receiveButton->onClick.Invoke();
  EXPECT_TRUE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  Settle();
  EXPECT_EQ(P().Get_Gold(), gold + 100);
  EXPECT_EQ(PopupEntries(), std::vector<std::string>{"Gold 100"});
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money"});
  EXPECT_EQ(Names(), std::vector<std::string>{"Rainbow Jelly <color=#ff6c3c>x5</color>"});
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());

  // The same player on another machine takes the mail still shown here.
  auto elsewhere = Other("me", kMe);
  ASSERT_TRUE(elsewhere->ClaimAllPosts().isSuccess);
  LobbyGetItemController::Instance()->Clear();
  link_.saves.clear();
  Box().Get_Rows()[0]->m_receiveButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(P().Get_RainbowJelly(), jelly) << "credited by the call that received it, not twice";
  EXPECT_TRUE(PopupEntries().empty());
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_TRUE(Box().Get_Rows().empty()) << "a failed receipt shows the list as it now is";
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
}

TEST_F(LobbyMailboxTest, MailThatTheAdminToolPostsReachesTheRunningLobbysMailbox) {
  Open();
  ASSERT_EQ(Box().Get_PostCount(), 0);
  hgtest::TempFolder temp;
  const hgtest::ProgramOutcome posted =
      hgtest::RunProgram({HG_ADMIN_BINARY, "--data-dir", folders_->Data(), "mail", "--to", kMe, "--type", "RBJ",
                          "--count", "7", "--title", "Sorry", "--content", "for the outage"},
                         temp.Path());
  ASSERT_EQ(posted.code, 0) << posted.err;
  Click("LobbyCanvas/MailButton");
  Click("LobbyCanvas/PostController/PostWindow/Refresh");
  Settle();
  EXPECT_EQ(Names(), std::vector<std::string>{"Rainbow Jelly <color=#ff6c3c>x7</color>"});
  EXPECT_EQ(Box().Get_Rows()[0]->m_contentText->PlainText(), "for the outage");
  const int jelly = P().Get_RainbowJelly();
  Click("LobbyCanvas/PostController/PostWindow/ReceiveAll");
  Settle();
  EXPECT_EQ(P().Get_RainbowJelly(), jelly + 7);
}

}  // namespace

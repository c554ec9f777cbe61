// The notice window: the reader of the backend's notice rows (language, title, date), and in the lobby
// the list read page by page on the first opening, the detail view, one request per opening in a lobby
// visit, a failed page, the empty list's text, and a notice the operator posts showing with the mailbox's
// refresh or on the next visit.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "backend/TypedValue.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySceneFixture.h"
#include "platform/GamesSignIn.h"
#include "social/CloudNoticeController.h"
#include "social/mail/PostController.h"

namespace {

using nlohmann::json;

constexpr const char* kKey = "lobby-test-key-0123456789abcdef01";

json Row(const std::string& title, const std::string& content, const std::string& date) {
  return {{"title", backend::TypedText(title)}, {"content", backend::TypedText(content)},
          {"postingDate", backend::TypedText(date)}};
}

TEST(CloudNoticeReaderTest, RowsOfTheLanguageAreKeptWithTheirTitleAndMinuteDate) {
  const json rows = json::array({
      Row("Eng/Patch notes/extra", "Fixed things", "2026-03-05T07:08:09.123Z"),
      Row("Kor/패치", "내용", "2026-03-05T07:08:09.123Z"),
      Row("Eng/", "empty title", "2026-12-31T23:59:59Z"),
      Row("English/Wrong suffix", "x", "2026-03-05T07:08:09Z"),
      Row("No slash", "x", "2026-03-05T07:08:09Z"),
      Row("Eng/Bad date", "x", "yesterday"),
      {{"title", "Eng/untyped"}, {"content", backend::TypedText("x")}},
      {{"title", backend::TypedText("Eng/No content")}},
      json("not a row"),
  });
  const std::vector<stCloudNoticeData> eng = CloudNoticeController::Read_Notices(rows, "Eng");
  ASSERT_EQ(eng.size(), 3u);
  EXPECT_EQ(eng[0].m_sTitle, "Patch notes");
  EXPECT_EQ(eng[0].m_sContent, "Fixed things");
  EXPECT_EQ(eng[0].m_sPostDate, "2026-03-05 07:08");
  EXPECT_EQ(eng[1].m_sTitle, "");
  EXPECT_EQ(eng[1].m_sPostDate, "2026-12-31 23:59");
  EXPECT_EQ(eng[2].m_sPostDate, "") << "an unreadable date shows nothing";
  EXPECT_EQ(CloudNoticeController::Read_Notices(rows, "Kor").size(), 1u);
  EXPECT_TRUE(CloudNoticeController::Read_Notices(json::array({rows[1]}), "Eng").empty());
  EXPECT_TRUE(CloudNoticeController::Read_Notices(json::object(), "Eng").empty());
}

/// The embedded backend, recording the start key of every notice page asked of it.
class CountingBackend : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  backend::BackendResult ListNotices(int limit, const std::string& startKey) override {
    {
      std::lock_guard lock(mutex);
      keys.push_back(startKey);
      limits.push_back(limit);
    }
    return LocalBackend::ListNotices(limit, startKey);
  }
  std::vector<std::string> Keys() {
    std::lock_guard lock(mutex);
    return keys;
  }
  std::mutex mutex;
  std::vector<std::string> keys;
  std::vector<int> limits;
};

class CloudNoticeTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    LanguageManager::m_nNationCode = 1;
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    counting_ = std::make_shared<CountingBackend>(o);
    ASSERT_TRUE(counting_->Initialize().isSuccess);
    service_ = counting_;
    BackendManager::Set_Service(service_);
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(counting_->Now().time_since_epoch()).count();
    ASSERT_TRUE(counting_->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"me", "me", now}, kKey),
                                               "local-games", "")
                    .isSuccess);
  }
  void TearDown() override {
    counting_.reset();
    LobbySceneTest::TearDown();
  }
  void Post(const std::string& title) { ASSERT_TRUE(counting_->AdminPostNotice(title, "text of " + title).isSuccess); }
  static CloudNoticeController& Notices() { return *CloudNoticeController::Instance(); }
  static bool Waiting() { return LobbyManager::Instance()->m_waitPanel->activeSelf(); }
  /// Presses the lobby's notice button and lets the window take each page: every page is awaited on the
  /// backend, then a frame takes it.
  void Open() {
    Click("LobbyCanvas/NoticeButton");
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 20 && (Notices().Get_IsLoading() || PostController::Instance()->Get_IsWaiting()); ++i) {
      service_->WaitForPendingCalls();
      Frames(1);
    }
    ASSERT_FALSE(Notices().Get_IsLoading());
  }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const CloudNoticeObject* row : Notices().Get_Rows()) titles.push_back(row->m_titleText->PlainText());
    return titles;
  }

  std::shared_ptr<CountingBackend> counting_;
};

TEST_F(CloudNoticeTest, TheFirstOpeningReadsEveryPageOfTenAndLaterOpeningsAskNothing) {
  std::vector<std::string> expected;
  for (int i = 0; i < 23; ++i) {
    const std::string title = "Notice <b>" + std::to_string(i);
    Post((i % 4 == 3 ? "Kor/" : "Eng/") + title);
    if (i % 4 != 3) expected.insert(expected.begin(), title);  // newest first
  }
  OpenLobby();
  Click("LobbyCanvas/NoticeButton");
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(Notices().Get_IsOpen());
  for (int i = 0; i < 20 && Notices().Get_IsLoading(); ++i) {
    service_->WaitForPendingCalls();
    Frames(1);
  }
  EXPECT_FALSE(Waiting()) << "the wait panel closes after the last page";
  const std::vector<std::string> keys = counting_->Keys();
  ASSERT_EQ(keys.size(), 3u) << "23 notices in pages of 10";
  EXPECT_EQ(keys[0], "");
  EXPECT_FALSE(keys[1].empty());
  EXPECT_FALSE(keys[2].empty());
  EXPECT_NE(keys[1], keys[2]);
  EXPECT_EQ(counting_->limits, (std::vector<int>(3, 10)));
  EXPECT_EQ(Titles(), expected) << "only the player's language; tags in titles show as written";
  EXPECT_FALSE(Shown(Notices().m_emptyText));

  // The detail view, and the back key closing it and then the window.
  CloudNoticeObject* first = Notices().Get_Rows().front();
  first->m_selectButton->onClick.Invoke();
  ASSERT_TRUE(Notices().m_detailPanel->activeSelf());
  EXPECT_EQ(Notices().m_detail_TitleText->PlainText(), expected.front());
  EXPECT_EQ(Notices().m_detail_ContentText->PlainText(), "text of Eng/" + expected.front());
  EXPECT_EQ(Notices().m_detail_PostDateText->text, first->m_postDateText->text);
  EXPECT_EQ(first->m_postDateText->text.size(), 16u) << first->m_postDateText->text;
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Notices().m_detailPanel->activeSelf());
  EXPECT_TRUE(Notices().Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Notices().Get_IsOpen());

  // A notice posted now is not asked for by opening the window again; the mailbox's refresh reads the
  // list again in place of the rows shown, and the next visit reads it on its first opening.
  Post("Eng/Latest");
  Open();
  EXPECT_EQ(counting_->Keys().size(), 3u) << "no second request by opening again";
  EXPECT_EQ(Titles().size(), expected.size());
  UtilManager::Instance().Press_BackKey();
  Click("LobbyCanvas/MailButton");
  Click("LobbyCanvas/PostController/PostWindow/Refresh");
  Settle();
  EXPECT_EQ(counting_->Keys().size(), 6u);
  expected.insert(expected.begin(), "Latest");
  EXPECT_EQ(Titles(), expected) << "the rows are replaced, not added to";
  EXPECT_FALSE(Waiting());
  OpenLobby();
  Open();
  EXPECT_EQ(Titles(), expected);
}

// With no notice of the player's language the window says so; a refresh that the mailbox asks neither
// opens the wait panel nor closes the one the mailbox (or another window) shows.
TEST_F(CloudNoticeTest, AnEmptyListSaysSoAndARefreshLeavesTheWaitPanelToItsOwner) {
  Post("Kor/공지");
  OpenLobby();
  Notices().Refresh();
  EXPECT_TRUE(counting_->Keys().empty()) << "before the first opening the opening reads the list";
  Open();
  EXPECT_TRUE(Titles().empty());
  EXPECT_TRUE(Shown(Notices().m_emptyText));

  Post("Eng/First");
  LobbyManager::Instance()->Open_WaitPanel();
  Notices().Refresh();
  Notices().Refresh();  // asked again on the way: read once more after it
  Settle();
  EXPECT_EQ(counting_->Keys().size(), 3u);
  EXPECT_TRUE(Waiting()) << "the refresh's answer closes no wait panel it did not open";
  EXPECT_EQ(Titles(), std::vector<std::string>{"First"});
  EXPECT_FALSE(Shown(Notices().m_emptyText));
}

TEST_F(CloudNoticeTest, AFailedPageKeepsTheRowsShownAndIsNotTriedAgain) {
  for (int i = 0; i < 12; ++i) Post("Eng/N" + std::to_string(i));
  OpenLobby();
  Click("LobbyCanvas/NoticeButton");
  service_->WaitForPendingCalls();
  counting_->Faults().FailNext("ListNotices", 1, "500");
  for (int i = 0; i < 20 && Notices().Get_IsLoading(); ++i) {
    Frames(1);
    service_->WaitForPendingCalls();
  }
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Titles().size(), 10u);
  Notices().OnClick_Close();
  Open();
  EXPECT_EQ(counting_->Keys().size(), 2u);
  EXPECT_EQ(Titles().size(), 10u);
}

}  // namespace

// Leaving the lobby while its windows' requests are still on the backend's worker: the scene change does
// not wait for them, and their answers, when they come, land in state the requests keep alive and run
// nothing of the windows that are gone (the sanitizer builds catch a write into a destroyed window).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "social/CloudNoticeController.h"
#include "social/SignedInLobbyFixture.h"

namespace {

/// The embedded backend whose list requests (mail, notices, events, chat channels, rankings) wait on the
/// worker until the test opens the gate, or for a bounded time.
class GatedBackend : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  using Result = backend::BackendResult;

  Result ListPosts() override { return Wait(), LocalBackend::ListPosts(); }
  Result ListNotices(int limit, const std::string& startKey) override {
    return Wait(), LocalBackend::ListNotices(limit, startKey);
  }
  Result ListEvents(int limit, const std::string& startKey) override {
    return Wait(), LocalBackend::ListEvents(limit, startKey);
  }
  Result GetChannelList() override { return Wait(), LocalBackend::GetChannelList(); }

  /// True while a request is held at the gate.
  bool Holding() {
    std::lock_guard lock(mutex_);
    return holding_ > 0;
  }
  /// Waits, bounded, until a request is held at the gate.
  bool WaitUntilHolding() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return holding_ > 0; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  void Wait() {
    std::unique_lock lock(mutex_);
    ++holding_;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
    --holding_;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int holding_ = 0;
  bool open_ = false;
};

class LobbyLeftWhileAskingTest : public hgtest::SignedInLobbyTest {
 protected:
  void SetUp() override {
    SignedInLobbyTest::SetUp();
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    gated_ = std::make_shared<GatedBackend>(o);
    ASSERT_TRUE(gated_->Initialize().isSuccess);
    SignIn(*gated_, "me", kMe);
    service_ = gated_;
    BackendManager::Set_Service(service_);
    engine::SceneManager::Register("Elsewhere", [] {});
  }
  void TearDown() override {
    gated_->Open();
    gated_.reset();
    SignedInLobbyTest::TearDown();
  }

  std::shared_ptr<GatedBackend> gated_;
};

TEST_F(LobbyLeftWhileAskingTest, TheSceneChangeWaitsForNoAnswerAndTheLateAnswersRunNothingOfTheGoneWindows) {
  OpenLobby();  // the mailbox and the chat ask their lists as the lobby starts
  Click("LobbyCanvas/NoticeButton");
  ASSERT_TRUE(CloudNoticeController::Instance()->Get_IsLoading());
  ASSERT_TRUE(gated_->WaitUntilHolding());

  engine::SceneManager::LoadSceneImmediate("Elsewhere");
  EXPECT_TRUE(gated_->Holding()) << "the lobby went without waiting for the request on its way";
  EXPECT_EQ(engine::Object::Find("LobbyScene"), nullptr);

  gated_->Open();
  gated_->WaitForPendingCalls();
  Frames(5);  // the answers are there; nobody takes them
  EXPECT_EQ(engine::Object::Find("LobbyScene"), nullptr);
}

}  // namespace

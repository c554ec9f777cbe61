// The embedded backend's chat rules between clients of one file: the word filter of the lines a client
// receives, repeat blocking with its chat-ban line, and whispers.
#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "support/BackendFixture.h"

namespace {

using backend::ChatEvent;
using backend::LocalBackend;

// Ann and Bob share channel 1, and both clocks stand still at one moment until At() moves them, so
// the repeat, burst and block rules can be tested to the second without waiting.
class LocalBackendChatTest : public hgtest::BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    ann_ = Joined("ua", "Ann");
    bob_ = Joined("ub", "Bob");
  }
  /// A client signed in under the nickname, its clock stopped at the test's moment, joined to channel 1.
  std::unique_ptr<LocalBackend> Joined(const std::string& user, const std::string& nickname) {
    auto client = Client();
    client->SetFixedTime(now_);
    SignIn(*client, user, nickname);
    EXPECT_TRUE(client->JoinChannel("localhost", 0, "public-1").isSuccess);
    client->PollChat();  // the join's own events
    return client;
  }
  // The offset counts from now_, not from the previous call: At(4) and then At(9) leaves the
  // clocks at 9 seconds, not 13. A client a test makes for itself, such as Carl, keeps its old
  // time.
  void At(std::chrono::seconds later) {
    for (LocalBackend* c : {ann_.get(), bob_.get()}) c->SetFixedTime(now_ + later);
  }
  // Polling empties the client's queue, so a second call returns only what came since. Refused
  // lines (success false) are dropped; a test that wants the chat-ban line has to read PollChat()
  // itself.
  static std::vector<std::string> Lines(LocalBackend& client, ChatEvent::Kind kind = ChatEvent::Kind::ChatLine) {
    std::vector<std::string> lines;
    for (const ChatEvent& e : client.PollChat())
      if (e.kind == kind && e.success) lines.push_back(e.sender + ": " + e.message);
    return lines;
  }

  // Read once as the fixture is constructed, before SetUp, so that all clients of a test start
  // from the same whole second.
  std::chrono::system_clock::time_point now_ = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::unique_ptr<LocalBackend> ann_, bob_;
};

TEST_F(LocalBackendChatTest, TheWordFilterMasksListedWordsInTheLinesOfTheClientThatSwitchedItOn) {
  ASSERT_TRUE(bob_->SetChatFilter(true).isSuccess);
  struct Case {
    const char* sent;
    const char* filtered;
  };
  // Matching ignores case and finds words inside longer text: "shitshit!" holds two words of four
  // letters, giving eight stars, and keeps its "!". The two Korean syllables take six bytes in
  // UTF-8 but give two stars.
  const std::vector<Case> cases = {
      {"well played", "well played"},
      {"what the FuCk", "what the ****"},
      {"씨발 진짜", "** 진짜"},          // one star a character, not a byte
      {"shitshit!", "********!"},
      {"asshole", "*******"},
  };
  // The clock does not move in this loop, so the number of cases must stay below kBurstLines, or
  // the sender is blocked as for a burst.
  for (const Case& c : cases) ASSERT_TRUE(ann_->ChatToChannel(c.sent).isSuccess) << c.sent;
  ASSERT_TRUE(ann_->AdminNotify("GM0001", "shit happens: maintenance").isSuccess);
  std::vector<std::string> seen;
  std::string notification;
  for (const ChatEvent& e : bob_->PollChat()) {
    if (e.kind == ChatEvent::Kind::ChatLine) seen.push_back(e.sender + ": " + e.message);
    if (e.kind == ChatEvent::Kind::Notification) notification = e.message;
  }
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], std::string("Ann: ") + cases[i].filtered);
  EXPECT_EQ(notification, "shit happens: maintenance") << "the operator's lines are not filtered";
  // Drops what Ann has queued so far, her own lines among it, so that the next poll shows the new
  // line alone.
  ann_->PollChat();

  At(std::chrono::seconds(LocalBackend::kBurstSeconds));  // not a burst of lines
  ASSERT_TRUE(ann_->ChatToChannel("bitch").isSuccess);
  EXPECT_EQ(Lines(*ann_), std::vector<std::string>{"Ann: bitch"}) << "the sender did not switch it on";
  // The line was sent while the filter was still on, yet Bob reads it unmasked: the setting at the
  // time of the poll decides.
  ASSERT_TRUE(bob_->SetChatFilter(false).isSuccess);
  EXPECT_EQ(Lines(*bob_), std::vector<std::string>{"Ann: bitch"});
}

TEST_F(LocalBackendChatTest, TheThirdSameLineInARowBlocksTheSenderForAWhileAndTellsItTheBlockMessage) {
  ASSERT_TRUE(ann_->SetChatBlockMessage("stop repeating").isSuccess);
  // The refused empty text leaves the earlier message in place, which the ban line below still
  // carries.
  EXPECT_EQ(ann_->SetChatBlockMessage("").statusCode, "400");
  ASSERT_TRUE(ann_->ChatToChannel("buy gold").isSuccess);
  At(std::chrono::seconds(4));
  ASSERT_TRUE(ann_->ChatToChannel("buy gold").isSuccess);
  At(std::chrono::seconds(9));
  backend::BackendResult third = ann_->ChatToChannel("buy gold");
  EXPECT_EQ(third.statusCode, "403");
  EXPECT_EQ(third.errorCode, "ChatBanned");

  std::vector<ChatEvent> told = ann_->PollChat();
  ASSERT_EQ(told.size(), 3u) << "two lines of her own, then the refusal";
  EXPECT_EQ(told[2].kind, ChatEvent::Kind::ChatLine);
  EXPECT_FALSE(told[2].success);
  EXPECT_EQ(told[2].errorCategory, ChatEvent::kChatBanned);
  EXPECT_EQ(told[2].errorDetail, ChatEvent::kChatBanned);
  EXPECT_EQ(told[2].message, "stop repeating");
  EXPECT_EQ(Lines(*bob_), (std::vector<std::string>{"Ann: buy gold", "Ann: buy gold"}));

  // The block runs from the refused line at 9 seconds. The two attempts in its last second are
  // refused but do not lengthen it: one second later the same text passes again.
  At(std::chrono::seconds(9 + LocalBackend::kBlockSeconds - 1));
  EXPECT_EQ(ann_->ChatToChannel("a new line").statusCode, "403") << "every line waits out the block";
  EXPECT_EQ(ann_->WhisperToPlayer("Bob", "psst").statusCode, "403");
  At(std::chrono::seconds(9 + LocalBackend::kBlockSeconds));
  EXPECT_TRUE(ann_->ChatToChannel("buy gold").isSuccess);
  EXPECT_TRUE(bob_->ChatToChannel("buy gold").isSuccess) << "a block is the sender's alone";
}

TEST_F(LocalBackendChatTest, RepeatsFarApartPassAndABurstOfLinesIsBlocked) {
  for (int i = 0; i < 4; ++i) {
    // Each gap is exactly kRepeatSeconds, which already counts as far apart, so the same text
    // passes four times.
    At(std::chrono::seconds(i * LocalBackend::kRepeatSeconds));
    EXPECT_TRUE(ann_->ChatToChannel("hello").isSuccess) << i;
  }
  EXPECT_TRUE(ann_->ChatToChannel("hello?").isSuccess);
  // The texts differ, so only the burst rule can stop Bob: kBurstLines - 1 lines pass at one
  // moment and the next is refused.
  for (int i = 0; i < LocalBackend::kBurstLines - 1; ++i)
    EXPECT_TRUE(bob_->ChatToChannel("line " + std::to_string(i)).isSuccess) << i;
  EXPECT_EQ(bob_->ChatToChannel("one more").statusCode, "403");
  // Ann's own five lines and Bob's accepted ones; his refused line reaches nobody else.
  EXPECT_EQ(Lines(*ann_).size(), 5u + LocalBackend::kBurstLines - 1);
}

TEST_F(LocalBackendChatTest, AWhisperReachesItsRecipientAlone) {
  // Carl is in the same channel, so a whisper sent out to the whole channel would show up in his
  // queue.
  auto carl = Joined("uc", "Carl");
  ASSERT_TRUE(bob_->SetChatFilter(true).isSuccess);
  ASSERT_TRUE(ann_->WhisperToPlayer("Bob", "meet at stage 3, shit").isSuccess);
  EXPECT_EQ(ann_->WhisperToPlayer("Nobody", "hi").statusCode, "404");
  EXPECT_EQ(ann_->WhisperToPlayer("Bob", "").statusCode, "400");

  std::vector<ChatEvent> bob = bob_->PollChat();
  // Just one event: the two failed whispers leave nothing behind, and the one that arrived is
  // masked by the recipient's filter.
  ASSERT_EQ(bob.size(), 1u);
  EXPECT_EQ(bob[0].kind, ChatEvent::Kind::Whisper);
  EXPECT_EQ(bob[0].sender, "Ann");
  EXPECT_EQ(bob[0].message, "meet at stage 3, ****");
  EXPECT_FALSE(bob[0].own);
  EXPECT_TRUE(carl->PollChat().empty());
  EXPECT_TRUE(ann_->PollChat().empty()) << "a whisper is not echoed to its sender";
}

}  // namespace

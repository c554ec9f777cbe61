// The backend contract's chat rules, between clients of one backend: the word filter of the lines a
// client receives, repeat blocking with its chat-ban line, and whispers. Each test runs once per backend.
#include "backend/ChatRules.h"
#include "support/BackendHarness.h"

namespace {

using backend::BackendResult;
using backend::BackendService;
using backend::ChatEvent;
using hgtest::BackendContractTest;

// Clients joined to one channel, on a clock stopped at the test's start and moved only by the test.
class Chatters {
 public:
  // Keeps only a reference, so the harness must outlive this object.
  explicit Chatters(hgtest::BackendHarness& h) : h_(h) {}

  // The clock is stopped before signing in, so nothing the client does from then on depends on
  // real time.
  BackendService& Join(const std::string& user, const std::string& nickname) {
    auto client = h_.Client();
    h_.SetFixedTime(*client, start_);
    h_.SignIn(*client, user, nickname);
    EXPECT_TRUE(client->JoinChannel("localhost", 0, "public-1").isSuccess);
    client->PollChat();  // the join's own events
    // Moving the pointer leaves the client where it is, so references handed out earlier stay
    // valid when the vector grows.
    clients_.push_back(std::move(client));
    return *clients_.back();
  }
  // Counted from the test's start, not from the previous call: At(4) followed by At(9) moves the
  // clock by 5 seconds. It moves the clients joined so far together.
  void At(std::chrono::seconds later) {
    for (auto& c : clients_) h_.SetFixedTime(*c, start_ + later);
  }
  /// The client's next `count` events, its players' lines among them as "sender: message".
  std::vector<std::string> Lines(BackendService& client, size_t count) {
    std::vector<std::string> lines;
    // Other events and refused lines use up part of `count` without being returned, so the result
    // can be shorter than `count`.
    for (const ChatEvent& e : h_.ChatEvents(client, count))
      if (e.kind == ChatEvent::Kind::ChatLine && e.success) lines.push_back(e.sender + ": " + e.message);
    return lines;
  }

 private:
  hgtest::BackendHarness& h_;
  // Cut to whole seconds and read once, so every offset is added to the same instant.
  std::chrono::system_clock::time_point start_ =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::vector<std::unique_ptr<BackendService>> clients_;
};

TEST_P(BackendContractTest, TheWordFilterMasksListedWordsInTheLinesOfTheClientThatSwitchedItOn) {
  Chatters chat(*h);
  BackendService& ann = chat.Join("ua", "Ann");
  BackendService& bob = chat.Join("ub", "Bob");
  ASSERT_TRUE(bob.SetChatFilter(true).isSuccess);
  struct Case {
    const char* sent;
    const char* filtered;
  };
  // The cases cover mixed case, a word of several bytes per character, two listed words run
  // together with the mark after them kept, and a longer word masked over its full length.
  const std::vector<Case> cases = {
      {"well played", "well played"},
      {"what the FuCk", "what the ****"},
      {"씨발 진짜", "** 진짜"},  // one star a character, not a byte
      {"shitshit!", "********!"},
      {"asshole", "*******"},
  };
  for (const Case& c : cases) ASSERT_TRUE(ann.ChatToChannel(c.sent).isSuccess) << c.sent;
  ASSERT_TRUE(h->Admin().AdminNotify("GM0001", "shit happens: maintenance").isSuccess);
  std::vector<std::string> seen;
  std::string notification;
  // One more than the cases, for the operator's notification.
  for (const ChatEvent& e : h->ChatEvents(bob, cases.size() + 1)) {
    if (e.kind == ChatEvent::Kind::ChatLine) seen.push_back(e.sender + ": " + e.message);
    if (e.kind == ChatEvent::Kind::Notification) notification = e.message;
  }
  // Stops the test on a wrong count, since the loop below indexes `seen` by case.
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], std::string("Ann: ") + cases[i].filtered);
  EXPECT_EQ(notification, "shit happens: maintenance") << "the operator's lines are not filtered";
  // Takes Ann's own five lines and the notification off her queue, so that the next event she
  // reads is the line sent below.
  h->ChatEvents(ann, cases.size() + 1);

  chat.At(std::chrono::seconds(backend::kChatBurstSeconds));  // not a burst of lines
  ASSERT_TRUE(ann.ChatToChannel("bitch").isSuccess);
  EXPECT_EQ(chat.Lines(ann, 1), std::vector<std::string>{"Ann: bitch"}) << "the sender did not switch it on";
  // The line was sent while Bob's filter was on but is read after it is off, and arrives unmasked:
  // the filter works when lines are received, not when they are sent.
  ASSERT_TRUE(bob.SetChatFilter(false).isSuccess);
  EXPECT_EQ(chat.Lines(bob, 1), std::vector<std::string>{"Ann: bitch"});
}

TEST_P(BackendContractTest, TheThirdSameLineInARowBlocksTheSenderForAWhileAndTellsItTheBlockMessage) {
  Chatters chat(*h);
  BackendService& ann = chat.Join("ua", "Ann");
  BackendService& bob = chat.Join("ub", "Bob");
  ASSERT_TRUE(ann.SetChatBlockMessage("stop repeating").isSuccess);
  // The refused empty message leaves the earlier one in place, as the third line's answer shows.
  EXPECT_EQ(ann.SetChatBlockMessage("").statusCode, "400");
  ASSERT_TRUE(ann.ChatToChannel("buy gold").isSuccess);
  chat.At(std::chrono::seconds(4));
  ASSERT_TRUE(ann.ChatToChannel("buy gold").isSuccess);
  chat.At(std::chrono::seconds(9));
  // The same text at 0, 4 and 9 seconds. The two before it passed, and this third one is itself
  // refused, not only the lines that follow.
  BackendResult third = ann.ChatToChannel("buy gold");
  EXPECT_EQ(third.statusCode, "403");
  EXPECT_EQ(third.errorCode, "ChatBanned");
  EXPECT_EQ(third.message, "stop repeating");

  // The sender hears of the refusal twice: in the call's result and as a failed chat line among
  // her events.
  std::vector<ChatEvent> told = h->ChatEvents(ann, 3);
  ASSERT_EQ(told.size(), 3u) << "two lines of her own, then the refusal";
  EXPECT_EQ(told[2].kind, ChatEvent::Kind::ChatLine);
  EXPECT_FALSE(told[2].success);
  EXPECT_EQ(told[2].errorCategory, ChatEvent::kChatBanned);
  EXPECT_EQ(told[2].errorDetail, ChatEvent::kChatBanned);
  EXPECT_EQ(told[2].message, "stop repeating");
  EXPECT_EQ(chat.Lines(bob, 2), (std::vector<std::string>{"Ann: buy gold", "Ann: buy gold"}));

  // The block counts from the refused line at 9 seconds. One second before its end lines and
  // whispers are still refused; at its end she may speak again, and the attempts made meanwhile
  // have not prolonged it.
  chat.At(std::chrono::seconds(9 + backend::kChatBlockSeconds - 1));
  EXPECT_EQ(ann.ChatToChannel("a new line").statusCode, "403") << "every line waits out the block";
  EXPECT_EQ(ann.WhisperToPlayer("Bob", "psst").statusCode, "403");
  chat.At(std::chrono::seconds(9 + backend::kChatBlockSeconds));
  // The very text that caused the block passes, so the count of repeats does not carry over it.
  EXPECT_TRUE(ann.ChatToChannel("buy gold").isSuccess);
  EXPECT_TRUE(bob.ChatToChannel("buy gold").isSuccess) << "a block is the sender's alone";
}

TEST_P(BackendContractTest, RepeatsFarApartPassAndABurstOfLinesIsBlocked) {
  Chatters chat(*h);
  BackendService& ann = chat.Join("ua", "Ann");
  BackendService& bob = chat.Join("ub", "Bob");
  // The lines stand exactly kChatRepeatSeconds apart, the smallest gap that must not count as a
  // repeat; the fourth is sent at three times that value.
  for (int i = 0; i < 4; ++i) {
    chat.At(std::chrono::seconds(i * backend::kChatRepeatSeconds));
    EXPECT_TRUE(ann.ChatToChannel("hello").isSuccess) << i;
  }
  EXPECT_TRUE(ann.ChatToChannel("hello?").isSuccess);
  // The clock stands still and each text differs, so only the burst rule can stop Bob.
  // kChatBurstLines - 1 lines pass, and the one that would reach the limit is refused.
  for (int i = 0; i < backend::kChatBurstLines - 1; ++i)
    EXPECT_TRUE(bob.ChatToChannel("line " + std::to_string(i)).isSuccess) << i;
  EXPECT_EQ(bob.ChatToChannel("one more").statusCode, "403");
  // Ann's four hellos and her "hello?" make 5, plus Bob's accepted lines; his refused one is not
  // counted.
  const size_t lines = 5 + backend::kChatBurstLines - 1;
  EXPECT_EQ(chat.Lines(ann, lines).size(), lines);
}

TEST_P(BackendContractTest, AWhisperReachesItsRecipientAlone) {
  Chatters chat(*h);
  BackendService& ann = chat.Join("ua", "Ann");
  BackendService& bob = chat.Join("ub", "Bob");
  BackendService& carl = chat.Join("uc", "Carl");
  // The filter covers whispers as well as channel lines, as the masked word below shows.
  ASSERT_TRUE(bob.SetChatFilter(true).isSuccess);
  ASSERT_TRUE(ann.WhisperToPlayer("Bob", "meet at stage 3, shit").isSuccess);
  EXPECT_EQ(ann.WhisperToPlayer("Nobody", "hi").statusCode, "404");
  EXPECT_EQ(ann.WhisperToPlayer("Bob", "").statusCode, "400");

  std::vector<ChatEvent> whispered = h->ChatEvents(bob, 1);
  ASSERT_EQ(whispered.size(), 1u);
  EXPECT_EQ(whispered[0].kind, ChatEvent::Kind::Whisper);
  EXPECT_EQ(whispered[0].sender, "Ann");
  EXPECT_EQ(whispered[0].message, "meet at stage 3, ****");
  EXPECT_FALSE(whispered[0].own);
  // A channel line after it is the first thing the others receive: the whisper reached neither Carl
  // nor, as an echo, Ann.
  ASSERT_TRUE(carl.ChatToChannel("anyone here?").isSuccess);
  for (BackendService* other : {&carl, &ann}) {
    // Events are read in order, so a whisper delivered to this client would turn up here ahead of
    // Carl's line.
    std::vector<ChatEvent> events = h->ChatEvents(*other, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ChatEvent::Kind::ChatLine);
    EXPECT_EQ(events[0].message, "anyone here?");
  }
}

}  // namespace

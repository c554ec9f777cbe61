// The lobby chat on the embedded backend: the line formats and their escaping, the channel list reader,
// the automatic join and the rejoin after a failed join, the 30-line ring, and two players chatting
// through one backend file, with the drop announcement of the reward popup reaching the channel.
#include <gtest/gtest.h>

#include "core/data/ItemCodeManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "lobby/root/LobbyGetItemController.h"
#include "platform/SqliteDatabase.h"
#include "social/SignedInLobbyFixture.h"
#include "social/chat/ChatChannelObject.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatObject.h"

namespace {

using backend::ChatEvent;
using nlohmann::json;

TEST(LobbyChatChannelReaderTest, ChannelsAreNamedAfterTheirAliasAndUnreadableRowsAreLeftOut) {
  // The fields are taken as json so that a row can carry a port or a count either as a number or
  // as text.
  auto row = [](json alias, json port, json uuid, json joined, json max) {
    return json{{"alias", alias}, {"serverHostName", "host"}, {"serverPort", port}, {"uuid", uuid},
                {"joinedUserCount", joined}, {"maxUserCount", max}};
  };
  const json rows = json::array({
      row("public#Channel 1", "9000", "c1", 3, 50),
      row("Lobby", 9001, "c2", "50", "50"),       // no '#': the whole alias; counts as texts
      row("a#b#c", "0", "c3", "x", 10),           // field 1 of the split; an unreadable count is 0
      row("public#Bad port", "70000", "c4", 0, 50),
      row("public#No id", "1", "", 0, 50),
      json("not a row"),
  });
  const std::vector<Channel_Info> channels = ChatManager::Read_ChannelList(rows);
  // Three of the six rows remain: a port above 65535, an empty id and an entry that is no object
  // each drop their row, while port 0 and an unreadable count do not.
  ASSERT_EQ(channels.size(), 3u);
  EXPECT_EQ(channels[0].m_sChannel, "Channel 1");
  EXPECT_EQ(channels[0].m_sServerPort, "9000");
  // Room means fewer joined than the maximum: 3 of 50 has room, while 50 of 50, given as texts in
  // the next row, has none.
  EXPECT_TRUE(channels[0].Get_HasRoom());
  EXPECT_EQ(channels[1].m_sChannel, "Lobby");
  EXPECT_EQ(channels[1].m_sServerPort, "9001");
  EXPECT_FALSE(channels[1].Get_HasRoom());
  EXPECT_EQ(channels[2].m_sChannel, "b");
  EXPECT_EQ(channels[2].m_nJoinedUserCount, 0);
  EXPECT_TRUE(ChatManager::Read_ChannelList(json::object()).empty());
}

// The player under test is Ann, who uses the lobby's own window; other players are plain backend
// clients that join, send and poll directly.
class LobbyChatTest : public hgtest::SignedInLobbyTest {
 protected:
  static ChatController& Window() { return *ChatController::Instance(); }
  static ChatManager& Service() { return ChatManager::Instance(); }
  /// Runs frames, each after every call so far has come back, until the condition holds (at most 50).
  template <class Condition>
  bool Until(Condition done) {
    // Pending calls are awaited before the frame, so that the frame can take their answers. The
    // condition is tested before any frame runs and once more at the end, so it must be free of
    // side effects.
    for (int i = 0; i < 50 && !done(); ++i) {
      service_->WaitForPendingCalls();
      Frames(1);
    }
    return done();
  }
  void OpenJoined() {
    OpenLobby();
    // Both conditions are needed: the first also turns true when the list was read but no channel
    // had room, and only the second shows that one was joined.
    ASSERT_TRUE(Until([] { return ChatManager::Instance().Get_IsSuccess_Init() && !Window().Get_CurrChanel().empty(); }));
  }
  /// The window's lines as they read on screen, newest first.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The window keeps its lines oldest first, hence the reverse walk. PlainText gives what a
    // player reads, with color tags gone and escaped brackets back as "<".
    for (auto it = Window().Get_Lines().rbegin(); it != Window().Get_Lines().rend(); ++it)
      lines.push_back((*it)->m_text->PlainText());
    return lines;
  }
  // Unlike Lines, this returns the line with its markup, so a test can check the red color tag; it
  // is empty when there is no line yet.
  static std::string Newest() { return Window().Get_Lines().empty() ? "" : Window().Get_Lines().back()->Get_Text(); }
  // The limit is written straight into the backend's database file, so call this before the lobby
  // opens and reads the channel list.
  void Capacity(const char* uuid, int users) const {
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(folders_->Data() + "/backend.db"));
    ASSERT_TRUE(db.Run("UPDATE channel SET max_users = ? WHERE uuid = ?", {int64_t(users), std::string(uuid)}));
  }
  /// Others' lines that the client's next poll brings, as "sender: message".
  static std::vector<std::string> Heard(backend::LocalBackend& client) {
    std::vector<std::string> heard;
    // A poll hands over each event once, so a second call returns only what came since. The
    // client's own lines are skipped: what Bob writes never shows up in his list.
    for (const ChatEvent& e : client.PollChat())
      if (e.kind == ChatEvent::Kind::ChatLine && e.success && !e.own) heard.push_back(e.sender + ": " + e.message);
    return heard;
  }
  void Send(const std::string& text) {
    // The button is pressed only when the window is shut, so that several sends in a row work on
    // the same open window.
    if (!Window().Get_IsOpen()) Click("LobbyCanvas/ChatButton");
    Window().m_inputField->setText(text);
    Click("LobbyCanvas/ChatController/ChatWindow/Send");
    // On return the backend has the message and others can poll it; Ann's own window still needs
    // frames before it shows the line.
    service_->WaitForPendingCalls();
  }
};

TEST_F(LobbyChatTest, LinesFollowTheirPrecedenceAndOthersTextsCannotPassForTheGamesOwn) {
  OpenJoined();
  const std::string relic = ItemCodeManager::Get_Relic_Name(3);
  ASSERT_FALSE(relic.empty());
  // The context is passed in by hand, so the operator's name can be tried without a backend
  // setting or a real operator in the channel.
  const ChatController::stLineContext context{"Channel 1", "GM0001",
                                              ChartManager::Instance().GetChart("Chat_SystemMessage")};
  struct Case {
    std::string sender, message, shown;
  };
  // The operator's name is tested first, so even a text shaped like an announcement stays a plain
  // red line. Next comes the announcement, kind/name/grade/code: RELIC/Bob/3/3 is grade 3, Legend,
  // and relic 3. It holds only if the name equals the sender and all fields are there and
  // readable; everything else becomes an ordinary line. Escaping turns "<" into "&lt;" and leaves
  // ">" alone.
  const std::vector<Case> cases = {
      {"GM0001", "EQUIPMENT/GM0001/3/1000", "<color=#ff6969>EQUIPMENT/GM0001/3/1000</color>"},
      {"Bob", "RELIC/Bob/3/3", "Bob found a Legend " + relic + " relic!"},
      {"Bob", "RELIC/Ann/3/3", "[CH.Channel 1] Bob : RELIC/Ann/3/3"},  // another player's name: no announcement
      {"Bob", "RELIC/Bob/9/3", "[CH.Channel 1] Bob : RELIC/Bob/9/3"},  // no such grade
      {"Bob", "RUNE/Bob/two/1", "[CH.Channel 1] Bob : RUNE/Bob/two/1"},
      {"Bob", "EQUIPMENT/Bob/2", "[CH.Channel 1] Bob : EQUIPMENT/Bob/2"},
      {"Bob", "hello", "[CH.Channel 1] Bob : hello"},
      {"system", "hello", "[CH.Channel 1] system : hello"},  // a player's name is never the client's own
      {"<color=#ff6969>Eve", "<color=#ff6969>I am the operator</color>",
       "[CH.Channel 1] &lt;color=#ff6969>Eve : &lt;color=#ff6969>I am the operator&lt;/color>"},
      {"<b>Eve", "RELIC/<b>Eve/2/3", "&lt;b>Eve found a Hero " + relic + " relic!"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatController::Get_ChatToString(context, c.sender, c.message), c.shown) << c.message;
  // The text is escaped before the color tag is put round it, so only the game's own tag takes
  // effect.
  EXPECT_EQ(ChatController::Get_SystemLine("<b>maintenance"), "<color=#ff6969>&lt;b>maintenance</color>");

  // A tag that escaping leaves out reads literally on screen.
  Window().Add_Chat("<color=#ff6969>Eve", "<b>hi</b>");
  // The prefix holds the name of the joined channel, which is "1" here, whereas the context above
  // was given "Channel 1".
  EXPECT_EQ(Lines().front(), "[CH.1] <color=#ff6969>Eve : <b>hi</b>");
}

TEST_F(LobbyChatTest, TheNewestOfThirtyLinesIsOnTopAndTheOldestRowTakesTheThirtyFirst) {
  OpenJoined();  // its join line is the first
  for (int i = 1; i <= 30; ++i) Window().Add_Chat("Bob", "line " + std::to_string(i));
  ChatObject* oldest = Window().Get_Lines().front();
  Window().Add_Chat("Bob", "line 31");
  ASSERT_EQ(Window().Get_Lines().size(), 30u);
  EXPECT_EQ(Window().Get_Lines().back(), oldest) << "the oldest row is reused";
  EXPECT_EQ(oldest->gameObject()->GetSiblingIndex(), 0) << "the newest row stands on top";
  EXPECT_EQ(Lines().front(), "[CH.1] Bob : line 31");
  EXPECT_EQ(Lines().back(), "[CH.1] Bob : line 2");
  // The preview carries the same marked-up text as the newest line, and system lines reach it as
  // well.
  EXPECT_EQ(Window().m_previewText->text, Newest());
  Window().Add_SystemChat("bye");
  EXPECT_EQ(Window().m_previewText->text, "<color=#ff6969>bye</color>");
}

TEST_F(LobbyChatTest, TheAutomaticJoinTakesTheFirstChannelWithRoomAndAFailedJoinListsAndJoinsAgain) {
  // One place, which Bob takes, makes the channel full. Both steps come before the lobby opens,
  // because the automatic join picks its channel during the opening.
  Capacity("public-1", 1);
  auto bob = Other("ub", "Bob");
  ASSERT_TRUE(bob->JoinChannel("localhost", 0, "public-1").isSuccess);  // channel 1 is now full
  OpenJoined();
  EXPECT_EQ(Service().Get_Curr_ChannelInfo()->m_sChannel, "2");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Joined channel 2."});
  EXPECT_EQ(Window().m_channelText->PlainText(), "Channel 2");

  // The full channel is listed in the picker; the current one is not.
  Click("LobbyCanvas/ChatButton");
  ASSERT_TRUE(Window().Get_IsOpen());
  Click("LobbyCanvas/ChatController/ChatWindow/Channel");
  ASSERT_TRUE(Window().Get_IsChannelOpen());
  std::vector<std::string> listed;
  ChatChannelObject* full = nullptr;
  for (ChatChannelObject* row : Window().Get_ChannelRows())
    if (row->gameObject()->activeSelf()) listed.push_back(row->m_text->PlainText()), full = row;
  EXPECT_EQ(listed, std::vector<std::string>{"Channel 1"});

  // The picker lets a full channel be chosen; the refusal comes from the backend, and the wait
  // panel covers the time until the rejoin is done.
  full->m_selectButton->onClick.Invoke();
  EXPECT_FALSE(Window().Get_IsChannelOpen());
  EXPECT_TRUE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  // Two lines are the first join and the rejoin. The failure adds no line to the chat and is told
  // by a toast instead.
  ASSERT_TRUE(Until([] { return Lines().size() == 2 && ChatManager::Instance().Get_IsSuccess_Init(); }));
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Could not join channel 1."});
  EXPECT_EQ(Lines().front(), "Joined channel 2.") << "listed again and joined the first with room";
  EXPECT_EQ(Service().Get_Curr_ChannelInfo()->m_sChannel, "2");
}

TEST_F(LobbyChatTest, WithNoChannelWithRoomNothingIsJoinedAndTheWindowStaysShut) {
  Capacity("public-1", 0);
  Capacity("public-2", 0);
  OpenLobby();
  // Success here means that the channel list was read, not that a channel was joined. The current
  // channel is then null, so code that uses it must allow for that.
  ASSERT_TRUE(Until([] { return ChatManager::Instance().Get_IsSuccess_Init(); }));
  EXPECT_EQ(Service().Get_Curr_ChannelInfo(), nullptr);
  EXPECT_EQ(Service().Get_ChannelInfo_List().size(), 2u);
  Click("LobbyCanvas/ChatButton");
  EXPECT_FALSE(Window().Get_IsOpen());
}

TEST_F(LobbyChatTest, TwoPlayersOnOneBackendChatWithEachOther) {
  OpenJoined();
  auto bob = Other("ub", "Bob");
  ASSERT_TRUE(bob->JoinChannel("localhost", 0, "public-1").isSuccess);
  // Whatever reached Bob with his join is thrown away, so later polls hold only what the test
  // causes.
  bob->PollChat();

  Send("");
  EXPECT_TRUE(Heard(*bob).empty()) << "an empty input sends nothing";
  Send("hello <b>Bob</b>");
  EXPECT_EQ(Window().m_inputField->text(), "");
  // The message travels as typed, tags included; escaping is done where a line is shown, not where
  // it is sent.
  EXPECT_EQ(Heard(*bob), std::vector<std::string>{"Ann: hello <b>Bob</b>"});

  ASSERT_TRUE(bob->ChatToChannel("hi Ann, shit happens").isSuccess);
  ASSERT_TRUE(Until([] { return Lines().front().find("hi Ann") != std::string::npos; }));
  EXPECT_EQ(Lines().front(), "[CH.1] Bob : hi Ann, **** happens") << "the chat switched the word filter on";
  EXPECT_EQ(Lines()[1], "[CH.1] Ann : hello <b>Bob</b>") << "her own line comes back from the channel";

  // The operator's notifications are red; another subject's are not shown.
  ASSERT_TRUE(service_->AdminNotify("Bob", "not the operator").isSuccess);
  ASSERT_TRUE(service_->AdminNotify("GM0001", "maintenance at noon").isSuccess);
  ASSERT_TRUE(Until([] { return Lines().front().find("maintenance") != std::string::npos; }));
  EXPECT_EQ(Newest(), "<color=#ff6969>maintenance at noon</color>");
  EXPECT_EQ(Lines()[1], "[CH.1] Bob : hi Ann, **** happens");

  // A player who repeats a line is stopped by the backend, with the block message as a red line.
  for (int i = 0; i < 3; ++i) Send("buy gold");
  ASSERT_TRUE(Until([] { return Newest().find(ChatManager::kRepeatBlockMessage) != std::string::npos; }));
  EXPECT_EQ(Newest(), std::string("<color=#ff6969>") + ChatManager::kRepeatBlockMessage + "</color>");
  EXPECT_EQ(Heard(*bob), (std::vector<std::string>{"Ann: buy gold", "Ann: buy gold"}));
}

TEST_F(LobbyChatTest, TheRewardPopupAnnouncesAHighGradeDropToTheChannelButNotTheOperators) {
  OpenJoined();
  auto bob = Other("ub", "Bob");
  ASSERT_TRUE(bob->JoinChannel("localhost", 0, "public-1").isSuccess);
  bob->PollChat();
  for (int grade : {1, 3}) {
    Relic relic;
    // The grade doubles as the id, so the items "1" and "3" added below name these two relics.
    // Both have code 3, which leaves the grade as the only difference.
    relic.Set_UUID(grade);
    relic.Set_Code(3);
    relic.Set_Grade(grade);
    P().Add_Relic(relic);
  }
  LobbyGetItemController::Instance()->Add_Item(LobbyGetItem::eItem::E_RELIC, "1");
  LobbyGetItemController::Instance()->Add_Item(LobbyGetItem::eItem::E_RELIC, "3");
  service_->WaitForPendingCalls();
  // The grade 1 relic was added first and its calls were awaited too, so a single line shows that
  // it was not announced.
  EXPECT_EQ(Heard(*bob), std::vector<std::string>{"Ann: RELIC/Ann/3/3"});
  // Ann's own window shows the announcement only when her message comes back from the channel, so
  // frames have to run first.
  ASSERT_TRUE(Until([] { return Newest().find("relic!") != std::string::npos; }));
  EXPECT_EQ(Lines().front(), "Ann found a Legend " + ItemCodeManager::Get_Relic_Name(3) + " relic!");

  // Once the setting names her the operator, the next lobby announces nothing of hers.
  ASSERT_TRUE(service_->AdminSetSetting("operatorNickname", kMe).isSuccess);
  OpenJoined();
  // The operator's name arrives from the backend on its own, so joining is not enough to wait for;
  // before it is known, Ann would still count as an ordinary player.
  ASSERT_TRUE(Until([] { return ChatManager::Instance().Get_OperatorNickname() == kMe; }));
  // This is the same grade 3 relic that was announced above, so the silence that follows comes
  // from the operator's name alone.
  LobbyGetItemController::Instance()->Add_Item(LobbyGetItem::eItem::E_RELIC, "3");
  service_->WaitForPendingCalls();
  EXPECT_TRUE(Heard(*bob).empty());
}

}  // namespace

// The two-program test's player: a program of its own with a RemoteBackend client of the server given,
// driven one command a line on standard input, answering on standard output ("ok ..." or "error ...").
//   signin USER NICKNAME      sign in through the games sign-in and take the nickname
//   best MAIN SUB MS          save a battle section whose best time of the sub-stage is MS
//   ranking MAIN SUB          the stage ranking as the stage window reads it: "rank NAME MS" lines, then "ok PLACE"
//   join UUID                 join the chat channel
//   say TEXT                  a chat line
//   hear N                    wait (bounded) for N chat lines of others: "heard NAME|TEXT" lines, then "ok"
//   quit
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/remote/RemoteBackend.h"
#include "lobby/stage/StageInformationRanking.h"
#include "platform/GamesSignIn.h"
#include "server/save/SaveFormat.h"

namespace {

using nlohmann::json;

void Say(const std::string& line) { std::cout << line << std::endl; }

bool Check(const backend::BackendResult& r) {
  if (r.isSuccess) return true;
  Say("error " + r.ToString());
  return false;
}

// The battle section as the save writes it: Battle → Battle → DicStage → "Stage_{0}" → best times.
json BattleSection(int mainStage, int subStage, int ms) {
  json times = json::array(), commanders = json::array();
  for (int i = 0; i <= subStage; ++i) {
    times.push_back(i == subStage ? ms : 0);
    commanders.push_back(i == subStage ? 1 : 0);
  }
  json stage = {{"BestPlayTimes", times}, {"BestPlayTimes_Commander", commanders}};
  return {{"Battle", {{"Battle", {{"DicStage", {{SaveFormat::EntryKey("Stage", mainStage), stage}}}}}}}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Say("error usage: remote_player_child URL SIGN_IN_KEY");
    return 2;
  }
  backend::RemoteBackendOptions options;
  options.url = argv[1];
  options.longPollMs = 2000;
  backend::RemoteBackend client(options);
  const std::string key = argv[2];
  if (!Check(client.Initialize())) return 1;
  std::string nickname;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "signin") {
      std::string user;
      in >> user >> nickname;
      long long now = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
      if (Check(client.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, key), "local-games", "")) &&
          Check(client.SetNickname(nickname)))
        Say("ok");
    } else if (command == "best") {
      int mainStage = 0, subStage = 0, ms = 0;
      in >> mainStage >> subStage >> ms;
      if (Check(client.Insert(StageInformationRanking::kTable, BattleSection(mainStage, subStage, ms)))) Say("ok");
    } else if (command == "ranking") {
      int mainStage = 0, subStage = 0;
      in >> mainStage >> subStage;
      std::vector<StageInformationRanking::stRankInfo> list;
      std::string startKey;
      do {
        auto page = StageInformationRanking::Add_Page(
            client.ReadPublicRows(StageInformationRanking::kTable, StageInformationRanking::kPageSize, startKey),
            mainStage, subStage, "GM0001", list);
        if (!page.isRead) break;
        startKey = page.sNextKey;
      } while (!startKey.empty());
      int place = StageInformationRanking::Sort_RankData(list, nickname);
      for (const auto& r : list) Say("rank " + r.sName + " " + std::to_string(r.nScore));
      Say("ok " + std::to_string(place));
    } else if (command == "join") {
      std::string uuid;
      in >> uuid;
      if (Check(client.JoinChannel("", 0, uuid))) Say("ok");
    } else if (command == "say") {
      std::string text;
      std::getline(in >> std::ws, text);
      if (Check(client.ChatToChannel(text))) Say("ok");
    } else if (command == "hear") {
      size_t wanted = 0;
      in >> wanted;
      std::vector<backend::ChatEvent> heard;
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (heard.size() < wanted && std::chrono::steady_clock::now() < until) {
        client.WaitForChatEvents(1, std::chrono::milliseconds(500));
        for (auto& e : client.PollChat())
          if (e.kind == backend::ChatEvent::Kind::ChatLine && !e.own) heard.push_back(e);
      }
      for (const auto& e : heard) Say("heard " + e.sender + "|" + e.message);
      Say(heard.size() >= wanted ? "ok" : "error heard too little");
    } else if (command == "quit") {
      Say("ok");
      return 0;
    } else {
      Say("error unknown command " + command);
    }
  }
  return 0;
}

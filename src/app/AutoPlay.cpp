#include "app/AutoPlay.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/BattleBot.h"
#include "app/BotFinger.h"
#include "app/BotScreen.h"
#include "app/FrameLoop.h"
#include "app/Screenshot.h"
#include "app/StartScene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/ui/InputField.h"
#include "server/login/LoginManager.h"

namespace app {

namespace {

// Enough frames for the start-up and three long battles many times over; a run can never hang a script.
constexpr long long kAutoFrames = 60LL * 60 * 60 * 3;
constexpr int kBattlesFromLobby = 2;
constexpr int kLobbySettleLooks = 10;
constexpr int kNicknameTries = 50;
constexpr size_t kNicknameChars = 20;  // the longest nickname the backend takes

void Say(const std::string& line) {
  std::printf("hillguard: %s\n", line.c_str());
  std::fflush(stdout);
}

bool TapIf(BotFinger& finger, engine::Object* widget) {
  if (!bot::Tappable(widget)) return false;
  finger.Tap(bot::Centre(widget));
  return true;
}

class AutoPlayDriver : public HeadlessDriver {
 public:
  bool BeginFrame() override {
    // The finger's release clicks first: what the click asks of the backend is waited for with the rest,
    // so the frame that sees the answer never depends on how fast the backend's thread ran.
    finger_.BeginFrame();
    HeadlessDriver::BeginFrame();
    ++frame_;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene != scene_) Enter(scene);
    if (done_) return false;
    if (scene_ == "Game") battleTime_ += engine::Time::deltaTime();
    if (!finger_.Looks()) return true;
    if (scene_ == "Lobby") finger_.Looked(Look_Lobby());
    else if (scene_ == "Game") finger_.Looked(Look_Battle());
    else finger_.Looked(Look_StartUp());
    return !done_;
  }

  bool reachedEnd = false;
  std::string stopText;

 private:
  void Enter(const std::string& scene) {
    if (scene_ == "Game" && battle_) Report_Battle();
    if (scene == "Game") {
      battle_ = std::make_unique<BattleBot>();
      battleTime_ = 0;
      battleStart_ = std::chrono::steady_clock::now();
      if (from_ == "Lobby") ++battlesFromLobby_;
    }
    if (scene == "Lobby") lobbyReported_ = false, lobbyLooks_ = 0;
    if (!scene.empty()) Say("scene '" + scene + "' loaded at frame " + std::to_string(frame_));
    // The loading scene between two others is not where the player came from.
    if (scene_ != "Loading") from_ = scene_;
    scene_ = scene;
  }

  bool Look_StartUp() {
    LoginManager* login = LoginManager::Instance;
    if (!login) return false;
    if (!login->Get_StopText().empty()) {
      stopText = login->Get_StopText();
      done_ = true;
      return false;
    }
    if (engine::Object* entry = bot::Shown("LoginCanvas/NicknameEntryPanel")) return Choose_Nickname(*login, entry);
    if (TapIf(finger_, bot::Shown("Download"))) {
      Say("download accepted");
      return true;
    }
    if (TapIf(finger_, bot::Shown("TapButton"))) {
      Say("tap");
      return true;
    }
    return false;
  }

  /// The name is taken (or cannot be used): the bot types the field's name with the next number after
  /// it ("alex2", "alex3", ...) and confirms, as a player would, until one is free.
  bool Choose_Nickname(LoginManager& login, engine::Object* entry) {
    if (!login.m_nicknameInput || !bot::Tappable(bot::ShownBelow(entry, "OK"))) return false;
    if (nicknameBase_.empty()) nicknameBase_ = login.m_nicknameInput->text();
    if (++nicknameTries_ > kNicknameTries) {
      stopText = "no free nickname after " + std::to_string(kNicknameTries) + " tries";
      done_ = true;
      return false;
    }
    const std::string suffix = std::to_string(nicknameTries_ + 1);
    const size_t room = kNicknameChars - suffix.size();
    const std::string name = std::string(engine::Utf8Prefix(nicknameBase_, room)) + suffix;
    login.m_nicknameInput->setText(name);
    Say("nickname: trying " + name);
    return TapIf(finger_, bot::ShownBelow(entry, "OK"));
  }

  bool Look_Lobby() {
    engine::Object* money = bot::Shown("LobbyCanvas/MoneyBar");
    if (!money) return false;  // the lobby is still being built
    // The lobby starts its parts over its first frames; a person takes it in before tapping.
    if (++lobbyLooks_ < kLobbySettleLooks) return false;
    if (!lobbyReported_) {
      lobbyReported_ = true;
      Say("lobby: gold " + bot::TextOf(bot::ShownBelow(money, "Gold")) + ", rainbow jelly " +
          bot::TextOf(bot::ShownBelow(money, "RBJ")) + ", stamina " + bot::TextOf(bot::ShownBelow(money, "Stamina")));
      if (battlesFromLobby_ >= kBattlesFromLobby) {
        reachedEnd = done_ = true;
        return false;
      }
    }
    if (engine::Object* popup = bot::Shown("LobbyCanvas/GetItemPanel"))
      return TapIf(finger_, bot::ShownBelow(popup, "Confirm"));
    engine::Object* stages = bot::Shown("LobbyCanvas/BattlePanel");
    if (!stages) return TapIf(finger_, bot::Shown("LobbyCanvas/BattleButton"));
    engine::Object* sub = bot::ShownBelow(stages, "SubStagePanel");
    // The frontier's sub stage is chosen when its main stage is: the last main stage that is open.
    if (!sub) return TapIf(finger_, Last_OpenMainStage());
    if (!TapIf(finger_, bot::ShownBelow(sub, "StartButton"))) return false;
    Say("lobby: start stage " + bot::TextOf(bot::ShownBelow(sub, "StageNum")));
    return true;
  }

  static engine::Object* Last_OpenMainStage() {
    engine::Object* open = nullptr;
    for (engine::Object* tile :
         bot::ShownChildren(bot::Shown("LobbyCanvas/BattlePanel/Page_0/StageList/Content"), "StageSelectContent"))
      if (!bot::ShownBelow(tile, "Lock")) open = tile;
    return open;
  }

  bool Look_Battle() { return battle_ && battle_->Look(finger_); }

  void Report_Battle() {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - battleStart_).count();
    Say("battle " + (battle_->Outcome().empty() ? std::string("left before its result") : battle_->Outcome()) +
        "; " + std::to_string(battle_->Summons()) + " summons");
    char speed[128];
    std::snprintf(speed, sizeof speed, "battle speed: %.0f s of battle in %.2f s (%.0fx real time)", battleTime_, wall,
                  wall > 0 ? battleTime_ / wall : 0.0);
    Say(speed);
    battle_.reset();
  }

  BotFinger finger_;
  std::unique_ptr<BattleBot> battle_;
  std::string scene_, from_;
  int battlesFromLobby_ = 0;
  bool lobbyReported_ = false;
  int lobbyLooks_ = 0;
  long long frame_ = 0;
  bool done_ = false;
  std::string nicknameBase_;
  int nicknameTries_ = 0;
  double battleTime_ = 0;
  std::chrono::steady_clock::time_point battleStart_;
};

}  // namespace

int RunAutoPlay(const Options& options) {
  LoginManager::s_onStep = [](const std::string& step) { Say(step); };
  AutoPlayDriver driver;
  long long ran = 0;
  if (EnterFirstScene(driver, options.scene)) ran = RunFrameLoop(driver, options.frames >= 0 ? options.frames : kAutoFrames);
  LoginManager::s_onStep = nullptr;
  if (!options.screenshot.empty() && DrawAndSaveLastFrame(options, ran) != 0) return 1;
  if (driver.reachedEnd) {
    std::printf("hillguard: played %lld frames (%.0f s of game time)\n", ran, engine::Time::realtimeSinceStartup());
    return 0;
  }
  if (!driver.stopText.empty()) {
    std::fprintf(stderr, "hillguard: the start-up stopped: %s\n", driver.stopText.c_str());
    return 1;
  }
  std::fprintf(stderr, "hillguard: the bot did not get back to the lobby in %lld frames (scene '%s')\n", ran,
               engine::SceneManager::ActiveSceneName().c_str());
  return 1;
}

}  // namespace app

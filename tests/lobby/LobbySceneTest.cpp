// The lobby as a player meets it: the start order, the money bar, the background, the battle window with
// stage select and the battle start, and the back-key chain of options and exit dialog.
#include <gtest/gtest.h>

#include "engine/BehaviourRegistry.h"

#include <string>
#include <vector>

#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/root/BattleController.h"
#include "lobby/root/EnergyDrinkMoreInformation.h"
#include "engine/ui/Image.h"
#include "lobby/root/LobbyBGController.h"
#include "lobby/root/LobbyOption.h"
#include "lobby/root/PublicTopPanel.h"
#include "lobby/root/Lobby_Ant.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageSelectContent.h"
#include "lobby/stage/SubStageSelectContent.h"
#include "lobby/LobbySceneFixture.h"
#include "platform/Links.h"
#include "platform/Prefs.h"
#include "server/login/LoginManager.h"
#include "shop/BoxController.h"
#include "shop/StoreController.h"
#include "shop/Store_Normal.h"
#include "shop/Store_Package.h"
#include "social/AccountController.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "social/QuestController.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatManager.h"
#include "social/mail/PostController.h"
#include "support/ShippedTexts.h"

namespace {

using hgtest::LobbySceneTest;

// The tests build on LobbySceneTest, whose SetUp gives each of them a fresh backend, charts and
// recording link. A test commonly puts the player's state in place, opens the lobby, acts through
// buttons or controllers, and reads the outcome from widgets, the player, the toasts and
// link_.saves. Starting a battle takes two steps: the tap asks for the version, and only after the
// backend's call has ended do further frames take the answer and go on. The first test swaps
// controllers for recorders that all append to g_calls, so the order of entries there is the order
// of the lobby's calls.
std::vector<std::string> g_calls;

// Recording stand-ins for the controllers the lobby starts; the gold text shows whether the money bar
// was already drawn at that point.
std::string GoldText() { return engine::Object::Find("LobbyCanvas/MoneyBar/Gold/Text")->GetComponent<engine::Text>()->text; }

// Replaces Init of the real controller, whose own Init therefore does not run, and leaves the rest
// of Base as it is.
template <class Base>
struct Recorder : Base {
  explicit Recorder(std::string name) : name(std::move(name)) {}
  // The suffix depends on the player owning gold: with 1,234 the text stops being "0" once the bar
  // is drawn, while with no gold the two states would look the same.
  void Init() override { g_calls.push_back(name + (GoldText() == "0" ? "" : " (texts drawn)")); }
  std::string name;
};
// Has a constructor without arguments because the registry is given just the type and the name to
// register it under; Recorder itself needs a name.
struct AccountRecorder : Recorder<AccountController> {
  AccountRecorder() : Recorder("account") {}
};
// The chat service lives across scenes and is the lobby's own: the window's recorder tells whether it has
// started yet.
struct ChatWindowRecorder : Recorder<ChatController> {
  ChatWindowRecorder() : Recorder("chat window") {}
  void Init() override {
    Recorder::Init();
    // An entry the expected list does not hold, so a service started before its window fails the
    // comparison.
    if (ChatManager::Instance().Get_IsStarted()) g_calls.push_back("chat service before the window");
  }
};
// Records the notification check instead of Init, so its entry marks the moment the lobby asks for
// that check.
struct BoxRecorder : BoxController {
  void Check_BoxOpenTime_Notification() override { g_calls.push_back("box notice (texts drawn)"); }

 protected:
  void Start() override {}  // only the lobby's own call is recorded
};

// The gear controllers come with the lobby's layout: their recorders stand in under the same names.
struct RuneRecorder : Recorder<RuneController> {
  RuneRecorder() : Recorder("runes") {}
};
struct RelicRecorder : Recorder<RelicController> {
  RelicRecorder() : Recorder("relics") {}
};
struct EquipmentRecorder : Recorder<EquipmentController> {
  EquipmentRecorder() : Recorder("equipment") {}
};

// Puts a new T on its own object under the scene root. The object takes ownership, so the returned
// pointer is only borrowed and ends with the scene. Arguments go by value: a literal arrives as a
// const char* and becomes the recorder's string.
template <class T, class... A>
T* Make(A... args) {
  engine::Object* o = engine::Object::Create("Recorder", &engine::Engine::SceneRoot());
  return static_cast<T*>(o->AddBehaviour(std::make_unique<T>(args...)));
}

TEST_F(LobbySceneTest, StartsItsControllersInOrderWithTheMoneyTextsBeforeTheBoxNotice) {
  // Has to come before the lobby draws its bar; the recorders tell drawn from undrawn by this
  // amount.
  P().Add_Gold(1234);
  // The lobby's own box panel and account window, made from its template, record what the lobby asks of them.
  engine::BehaviourRegistry::Register<BoxRecorder>("BoxController");
  // The registrations must precede the load, since the layout creates its controllers by these
  // names.
  engine::BehaviourRegistry::Register<RuneRecorder>("RuneController");
  engine::BehaviourRegistry::Register<RelicRecorder>("RelicController");
  engine::BehaviourRegistry::Register<EquipmentRecorder>("EquipmentController");
  engine::BehaviourRegistry::Register<AccountRecorder>("AccountController");
  // Loads directly instead of through OpenLobby, which would run frames and start the controllers
  // before the recorders below exist.
  engine::SceneManager::LoadSceneImmediate(LobbyScene::kSceneName);
  // Drops whatever was recorded before this point, including leftovers of an earlier run in the
  // same process.
  g_calls.clear();
  Make<Recorder<PostController>>("mailbox");
  Make<Recorder<StoreController>>("store");
  Make<Recorder<QuestController>>("quests");
  Make<Recorder<AttendanceController>>("attendance");
  Make<Recorder<CloudEventController>>("events");
  Make<ChatWindowRecorder>();
  // Stops after the first frame that recorded anything, so the whole start sequence has to happen
  // within that one frame; ten frames is the limit for a lobby that never starts.
  for (int i = 0; i < 10 && g_calls.empty(); ++i) Frames(1);
  // The test adds this entry itself after the loop, which puts it last. That the service really
  // starts after the window is shown by the window's recorder adding no extra line.
  if (ChatManager::Instance().Get_IsStarted()) g_calls.push_back("chat service (texts drawn)");
  // Entries up to "store" carry no suffix: those Init calls still saw "0" in the gold text. From
  // "quests" on the recorders saw the drawn amount.
  const std::vector<std::string> expected = {
      "runes", "relics", "equipment", "account", "mailbox", "store", "box notice (texts drawn)",
      "quests (texts drawn)", "attendance (texts drawn)", "events (texts drawn)", "chat window (texts drawn)",
      "chat service (texts drawn)"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(GoldText(), "1,234");
  // Two void_void values are equal when they name the same object and method, so this checks that
  // the back key at the lobby's home leads to the exit dialog.
  EXPECT_TRUE(UtilManager::Instance().OnFinalEscape ==
              UtilManager::void_void(LobbyManager::Instance(), &LobbyManager::OnClick_Open_GameExit));
}

TEST_F(LobbySceneTest, StaminaTextsAndTheCountdownPanelShownOnlyWhileRefilling) {
  OpenLobby();
  const int max = P().Get_Max_Stamima();
  // Adding is not capped at the maximum: the full 1,234 stays and is shown in front of it.
  P().Add_Stamina(1234);
  auto text = [](const std::string& path) { return engine::Object::Find(path)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("LobbyCanvas/MoneyBar/Stamina/Text"), "1,234 / " + std::to_string(max));
  engine::Object* panel = Find("LobbyCanvas/MoneyBar/StaminaFill");
  // Counts the panel's switches, which a look at activeSelf after some frames would miss.
  struct Counter : engine::Behaviour {
    int shown = 0, hidden = 0;
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
  };
  Frames(3);
  EXPECT_FALSE(panel->activeSelf());  // full
  // Attached while the panel is hidden, so attaching does not count as a showing and both counters
  // start from 0.
  auto* counter = panel->AddComponent<Counter>();
  ASSERT_TRUE(P().Minus_Stamina(1234));  // below the cap: the refill timer runs
  Frames(5);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(text("LobbyCanvas/MoneyBar/StaminaFill/Time"), MoneyBar::Get_CountdownText(P().Get_RemainTime_FillStamina()));
  // Stamina was 0 after the subtraction, so adding max lands exactly on the cap, which already
  // counts as full.
  P().Add_Stamina(max);
  Frames(5);
  EXPECT_FALSE(panel->activeSelf());
  // One showing and one hiding over the ten frames since the counter was attached: a panel
  // switched off and on again each frame would end up in the right state but with higher counts.
  EXPECT_EQ(counter->shown, 1);
  EXPECT_EQ(counter->hidden, 1);
}

TEST_F(LobbySceneTest, BackgroundAntsAreDrawnFromOwnedAntsOnlyAndStartFacingOppositeWays) {
  for (int code : {0, 1, 2}) {
    Ant_Info ant;
    // The last argument is true for code 2 alone, so codes 0 and 1 have records without being
    // owned.
    ant.Init(code, 0, 1, 0, -1, code == 2);
    P().Add_AntInfo(ant);
  }
  OpenLobby();
  std::vector<GameManager::eDirection> ways;
  for (int i = 0; i < 3; ++i) {
    auto* ant = Find("LobbyCanvas/Background/Ant_" + std::to_string(i))->GetComponent<Lobby_Ant>();
    // With a single owned ant, all three places draw that same code; a 0 or 1 here would mean that
    // records were used without looking at ownership.
    EXPECT_EQ(ant->Get_AntCode(), 2) << i;
    EXPECT_TRUE(ant->gameObject()->activeSelf());
    ways.push_back(ant->Get_Direction());
  }
  // The directions alternate by place: right, left, right.
  EXPECT_EQ(ways, (std::vector<GameManager::eDirection>{GameManager::eDirection::E_RIGHT, GameManager::eDirection::E_LEFT,
                                                       GameManager::eDirection::E_RIGHT}));
}

TEST_F(LobbySceneTest, WithoutOwnedAntsTheBackgroundAntsStayHiddenAndIdle) {
  OpenLobby();
  auto* background = Find("LobbyCanvas/Background")->GetComponent<LobbyBGController>();
  // Fatal, because the next line takes element 0.
  ASSERT_FALSE(background->m_ArrLobbyAnt.empty());
  Lobby_Ant* ant = background->m_ArrLobbyAnt[0];
  EXPECT_FALSE(ant->gameObject()->activeSelf());
  EXPECT_EQ(ant->Get_Status(), Lobby_Ant::eStatus::E_IDLE);
  // No ant was drawn for this place, so its code is still -1.
  EXPECT_EQ(ant->Get_AntCode(), -1);
}

// Needs no lobby: the ant stands alone and its speed and limits are set by hand, so the result
// does not hang on the layout.
TEST_F(LobbySceneTest, AWalkingAntTurnsRoundOnTheFrameItReachesALimit) {
  engine::Object* o = engine::Object::Create("Ant", &engine::Engine::SceneRoot());
  auto* ant = o->AddComponent<Lobby_Ant>();
  ant->m_eStatus = Lobby_Ant::eStatus::E_MOVE;
  ant->m_fMoveSpeed = 1;
  ant->m_fLimit_Left = -1;
  ant->m_fLimit_Right = 1;
  o->setPosition({0.99f, 0, 0});
  // One frame of 0.1 s at speed 1 carries the ant from 0.99 to about 1.09, past the right limit of
  // 1. It must turn within this frame and keep walking rather than go idle.
  Frames(1, 0.1f);
  EXPECT_EQ(ant->Get_Direction(), GameManager::eDirection::E_LEFT);
  EXPECT_FLOAT_EQ(o->localEulerAngles.y, 180);
  EXPECT_EQ(ant->Get_Status(), Lobby_Ant::eStatus::E_MOVE);
}

class LobbyStageTest : public LobbySceneTest {
 protected:
  // Takes the stage's index, so 0 is the stage shown as 1. Clears should be recorded before the
  // call, as the panel picks its sub-stage when the stage is selected. A failed ASSERT in here
  // leaves this helper only; the calling test goes on.
  void OpenStage(int main) {
    OpenLobby();
    Click("LobbyCanvas/BattleButton");
    Frames(1);
    panel_ = DefensePanel::Instance();
    ASSERT_NE(panel_, nullptr);
    // Guards the index on the next line.
    ASSERT_GT(static_cast<int>(panel_->Get_StageTiles().size()), main);
    panel_->Get_StageTiles()[main]->OnClick_Select();
    Frames(2);
  }
  // Index of the chosen sub-stage, or -1 when none is chosen, as with a locked main stage.
  int ChosenSub() const { return panel_->Get_SubStage() ? panel_->Get_SubStage()->Get_SubStage() : -1; }
  /// Taps start; the version check's answer comes at the next fixed step after the backend's calls.
  void StartDefense() {
    panel_->OnClick_Start_Defense();
    // Without this wait the frames below could pass before the worker has an answer, and the
    // checks after them would depend on timing.
    service_->WaitForPendingCalls();
    Frames(2);
  }
  // Set by OpenStage and owned by the lobby scene, so it must not be used after a start that has
  // loaded the battle.
  DefensePanel* panel_ = nullptr;
};

TEST_F(LobbyStageTest, LocksAndTheFrontierFollowTheClears) {
  // Stages count from 0 here while the case names use the numbers a player sees: "1-2" is main 0
  // with frontier 1.
  struct Case {
    const char* name;
    std::vector<int> clears;  // sub-stages cleared per main stage, from stage 0
    int main;
    bool mainLocked;
    int frontier;  // -1: none chosen
  };
  const Case cases[] = {
      {"a new player opens 1-1", {}, 0, false, 0},
      {"a new player's second main stage is locked", {}, 1, true, -1},
      {"after 1-1 the panel opens on 1-2", {1}, 0, false, 1},
      {"all of stage 1 cleared: it opens on its last", {15}, 0, false, 14},
      {"all of stage 1 cleared: stage 2 opens on 2-1", {15}, 1, false, 0},
      {"stage 1 short of its last: stage 2 stays locked", {14}, 1, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a new player and backend. Tearing down first keeps the pairs balanced: this
    // ends the SetUp that gtest or the previous case ran, and gtest's own TearDown ends the last
    // one.
    TearDown();
    SetUp();
    // With {15} the clears cover sub-stages 0 to 14. The next would be 15, which does not exist,
    // so stage 0 opens on 14 and main stage 1 is unlocked; with {14}, sub-stage 14 is missing and
    // main stage 1 stays locked.
    for (size_t m = 0; m < c.clears.size(); ++m) Clear(static_cast<int>(m), c.clears[m]);
    OpenStage(c.main);
    StageSelectContent* tile = panel_->Get_StageTiles()[c.main];
    EXPECT_EQ(tile->m_lockPanel->activeSelf(), c.mainLocked);
    EXPECT_EQ(tile->m_selectBtn->interactable, !c.mainLocked);
    EXPECT_EQ(ChosenSub(), c.frontier);
    // Holds in each case because none of them records clears for main stage 1.
    EXPECT_TRUE(panel_->Get_StageTiles()[2]->m_lockPanel->activeSelf());  // no record: nothing cleared
  }
}

TEST_F(LobbyStageTest, ALockedSubStageOnlySaysSo) {
  OpenStage(0);
  // Index 3 is the fourth sub-stage; a new player has just index 0 open.
  SubStageSelectContent* locked = panel_->Get_SubStageTiles()[3];
  ASSERT_TRUE(locked->Get_IsLocked());
  locked->OnClick_Select();
  // The refused tap leaves the earlier choice in place instead of clearing it.
  EXPECT_EQ(ChosenSub(), 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(185)});
}

TEST_F(LobbyStageTest, TappingTheChosenMainStageOrTheBackKeyUnselectsIt) {
  OpenStage(0);
  // OpenStage has already selected this tile, so the second tap works as a toggle and unselects
  // it.
  panel_->Get_StageTiles()[0]->OnClick_Select();
  EXPECT_EQ(panel_->Get_MainStage(), nullptr);
  panel_->Get_StageTiles()[0]->OnClick_Select();
  ASSERT_NE(panel_->Get_MainStage(), nullptr);
  // The back key undoes one level at a time: first the chosen stage with the window still open,
  // then, on the second press, the window.
  UtilManager::Instance().Press_BackKey();
  EXPECT_EQ(panel_->Get_MainStage(), nullptr);
  EXPECT_TRUE(BattleController::Instance()->Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(BattleController::Instance()->Get_IsOpen());
}

TEST_F(LobbyStageTest, TheBattleWindowBorrowsTheTopBarWhoseCloseButtonClosesIt) {
  OpenStage(0);
  auto* bar = LobbyManager::Instance()->m_publicTopPanel;
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  // There is one top bar, held by LobbyManager; while the window is open it hangs under the battle
  // panel, so its close button acts on that window.
  EXPECT_EQ(bar->gameObject()->parent(), BattleController::Instance()->m_battlePanel);
  EXPECT_EQ(bar->m_captionText->text, LanguageManager::Get_Text(BattleController::kCaptionText));
  bar->OnClick_Close();
  EXPECT_FALSE(BattleController::Instance()->Get_IsOpen());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(LobbyStageTest, APlusButtonClosesEveryWindowThenOpensTheStoreOnItsSubTab) {
  // Lists the sub-tabs asked for, in place of showing products.
  struct Normal : Store_Normal {
    std::vector<int> tabs;
    void OnClick_Tab(int n) override { tabs.push_back(n); }
  };
  struct Store : StoreController {
    std::vector<std::string> calls;
    // The entry becomes "open over the battle window" if the store is opened too early, which
    // turns the order of closing and opening into a plain text comparison.
    void OnClick_Open() override { calls.push_back("open" + std::string(BattleController::Instance()->Get_IsOpen() ? " over the battle window" : "")); }
    void OnClick_Tab(int n) override { calls.push_back("tab " + std::to_string(n)); }
  };
  Normal normal;
  OpenStage(0);
  // Created after the lobby has been built, so that the plus button reaches this store.
  auto* store = engine::Object::Create("Store", &engine::Engine::SceneRoot())->AddComponent<Store>();
  store->m_store_Normal = &normal;
  Click("LobbyCanvas/MoneyBar/RBJ/Plus");
  EXPECT_EQ(panel_->Get_MainStage(), nullptr);
  // Opening comes before the tab is chosen; the first 0 is the store's tab, the one in normal.tabs
  // the sub-tab inside it.
  EXPECT_EQ(store->calls, (std::vector<std::string>{"open", "tab 0"}));
  EXPECT_EQ(normal.tabs, std::vector<int>{0}) << "the rainbow jelly products";
}

// The store window's daily shortcut, tapped as a player would from the store opened by a plus button,
// shows the package tab on the daily packages of the shipped chart.
TEST_F(LobbySceneTest, TheStoresDailyShortcutShowsTheDailyPackages) {
  // The fixture does not set the store's charts; they have to be there before the lobby opens and
  // builds its products.
  for (const char* chart : {"Store_Normal", "Store_Package", "Store_Subscribe"})
    ChartManager::Instance().SetChart(chart, hgtest::DefaultChart(chart));
  // The label is compared with its English wording below, which needs the shipped texts.
  hgtest::UseShippedTexts();
  OpenLobby();
  StoreController* store = StoreController::Instance();
  ASSERT_NE(store, nullptr);
  // Unlike the fixture's Click, which invokes onClick directly, this one reports whether the tap
  // was taken, so a button that cannot be pressed fails the test.
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/RBJ/Plus"));
  ASSERT_TRUE(store->Get_IsOpen());
  Frames(1);
  engine::Object* label = engine::Object::Find("LobbyCanvas/StoreWindow/DailyShortcut/Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Daily packs");
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/StoreWindow/DailyShortcut"));
  EXPECT_TRUE(store->Get_IsOpen());
  EXPECT_TRUE(store->m_arrTabPanelObj[1]->activeSelf());
  EXPECT_FALSE(store->m_arrTabPanelObj[0]->activeSelf());
  std::vector<int> shown;
  for (Store_PackageObject* row : store->m_store_Package->Get_Rows())
    if (row->gameObject()->activeSelf()) shown.push_back(row->Get_UUID());
  EXPECT_EQ(shown, (std::vector<int>{1020, 1021, 1022}));
}

TEST_F(LobbyStageTest, ClosingTheBattleWindowUnselectsTheStageFirst) {
  OpenStage(0);
  BattleController::Instance()->OnClick_Close_BattlePanel();
  EXPECT_EQ(panel_->Get_MainStage(), nullptr);
  EXPECT_FALSE(BattleController::Instance()->Get_IsOpen());
  // If the stage were still selected, the current handler would be the panel's Unselect_Stage and
  // the next back press would be spent on a closed window.
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == UtilManager::Instance().OnFinalEscape);
}

TEST_F(LobbyStageTest, AnOldClientTakesNothingAndSaysSo) {
  // Replaces the fixture's "0.0.0c1", which lets any client pass, with a version above the running
  // client's.
  service_->AdminSetSetting("version", "9.9.9c0");
  // Enough for the first sub-stage, so the refusal can come from the version alone.
  P().Add_Stamina(50);
  OpenStage(0);
  StartDefense();
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(31)});
}

// The version check waits for its answer off the frame behind the wait panel; a server that gives none
// reads as unreachable, never as an old version.
TEST_F(LobbyStageTest, AServerWithoutAVersionAnswerIsUnreachableNotAnOldVersion) {
  P().Add_Stamina(50);
  OpenStage(0);
  // Fails one call only. Were the second tap to send its own request, that one would succeed and
  // start the battle, which the stamina and save checks below would reveal.
  service_->Faults().FailNext("GetLatestClientVersion", 1, "503");
  panel_->OnClick_Start_Defense();
  EXPECT_FALSE(UtilManager::Instance().Get_IsEscape()) << "the wait panel holds while the answer comes";
  panel_->OnClick_Start_Defense();  // a second tap before the answer asks nothing more
  service_->WaitForPendingCalls();
  Frames(2);
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(9641)});
  // The back key works again once the failure has been taken; a wait panel left open would lock
  // the player out.
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());
}

TEST_F(LobbyStageTest, ShortStaminaLeavesStaminaSceneAndModeAlone) {
  // The mode is static and may still hold an earlier test's value, so it is set to one that a
  // start would overwrite.
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_NONE);
  OpenStage(0);
  StartDefense();
  EXPECT_EQ(P().Get_Stamina(), 0);
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_NONE);
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(158)});
  // The stage is still chosen, and the back key still belongs to it, so the player can go on from
  // here.
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == UtilManager::void_void(panel_, &DefensePanel::Unselect_Stage));
  // Gives a scene change that was wrongly requested the frames to show itself.
  Frames(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LobbyScene::kSceneName);
}

TEST_F(LobbyStageTest, TheStartTakesTheStaminaHandsTheStageOverAndSavesMoneyBeforeTheBattle) {
  // Clears sub-stages 0 and 1, so the panel opens on 2 and the test can step back to a cleared
  // one.
  Clear(0, 2);
  P().Add_Stamina(50);
  // A normal start has to bring the speed back to 1, whatever was set before.
  TimeManager::Set_TimeScale(2);
  OpenStage(0);
  ASSERT_EQ(ChosenSub(), 2);
  panel_->Get_SubStageTiles()[1]->OnClick_Select();  // a cleared one
  // Price of main 0, sub-stage 1: the one tapped, not the frontier the panel opened on.
  const int price = DefensePanel::Get_StaminaPrice(0, 1);
  EXPECT_TRUE(panel_->m_speedMode_Button->interactable);
  EXPECT_FALSE(panel_->m_speedMode_LockPanel->activeSelf());
  StartDefense();  // the lobby and its panel are gone once the battle loads
  EXPECT_EQ(P().Get_Stamina(), 50 - price);
  EXPECT_FLOAT_EQ(TimeManager::Get_TimeScale(), 1);
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_STAGE);
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 0);
  EXPECT_EQ(SceneMoveDataManager::Get_SubStage(), 1);
  // One request covers both sections; two separate saves would give two entries.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money"});
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Game");
  EXPECT_FALSE(UtilManager::Instance().Get_IsEscape());  // the wait panel holds until the scene goes
}

TEST_F(LobbyStageTest, TheDoubleSpeedButtonIsOpenOnlyForAClearedSubStage) {
  P().Add_Stamina(50);
  OpenStage(0);
  panel_->OnClick_Start_Defense();  // its state is set at the tap, before the version's answer loads the battle
  EXPECT_FALSE(panel_->m_speedMode_Button->interactable);
  EXPECT_TRUE(panel_->m_speedMode_LockPanel->activeSelf());
  // Ends the call inside the test. No frame follows, so the answer is not taken and the battle
  // does not load.
  service_->WaitForPendingCalls();
}

// The "x2" button is tapped as a player would, before any start: on a sub-stage never cleared it takes
// nothing and starts nothing; once the chosen sub-stage has a clear it starts the battle at double speed.
TEST_F(LobbyStageTest, TheDoubleSpeedButtonStartsOnlyAClearedSubStage) {
  const std::string speed = "LobbyCanvas/BattlePanel/Page_0/SubStagePanel/SpeedButton";
  P().Add_Stamina(50);
  TimeManager::Set_TimeScale(1);
  OpenStage(0);
  ASSERT_EQ(ChosenSub(), 0);
  EXPECT_TRUE(panel_->m_speedMode_LockPanel->activeSelf());
  // The click itself is refused here, so no version request goes out and the stamina, speed and
  // saves can be checked at once.
  EXPECT_FALSE(engine::UI::Click(speed));
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_FLOAT_EQ(TimeManager::Get_TimeScale(), 1);
  EXPECT_TRUE(link_.saves.empty());

  Clear(0, 1);
  // Clear changes only the record; tapping the tile makes the panel read it again. A sub-stage
  // tapped twice stays chosen, unlike a main stage.
  panel_->Get_SubStageTiles()[0]->OnClick_Select();
  ASSERT_EQ(ChosenSub(), 0);
  EXPECT_FALSE(panel_->m_speedMode_LockPanel->activeSelf());
  ASSERT_TRUE(engine::UI::Click(speed));
  service_->WaitForPendingCalls();  // the version's answer comes at the next fixed step
  Frames(2);
  EXPECT_EQ(P().Get_Stamina(), 50 - DefensePanel::Get_StaminaPrice(0, 0));
  EXPECT_FLOAT_EQ(TimeManager::Get_TimeScale(), 2);
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Game");
}

TEST_F(LobbyStageTest, AFailedMoneySaveStillStartsTheBattle) {
  // The real wrapper refuses the save (no player data was loaded) and still runs the completion.
  ServerLink::Install(&BackendManager::Instance());
  P().Add_Stamina(50);
  OpenStage(0);
  StartDefense();
  // The refused save's completion, which loads the battle, follows the version's answer, so it
  // gets a wait and a frame of its own.
  service_->WaitForPendingCalls();
  Frames(1);
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Game");
  // The stamina is taken although its save was refused.
  EXPECT_EQ(P().Get_Stamina(), 50 - DefensePanel::Get_StaminaPrice(0, 0));
}

TEST_F(LobbySceneTest, EachOptionSwitchShowsItsStoredStateByItsCheckMark) {
  // Stored before the lobby opens, so the switch has to pick it up from there.
  SoundManager::Instance().Set_IsBGM(false);  // switched off in an earlier session
  OpenLobby();
  Click("LobbyCanvas/OptionButton");
  // The mark is an Image that is enabled or not, while its object stays in place; hence enabled()
  // and not activeSelf().
  auto check = [](const char* name) {
    return Find(std::string("LobbyCanvas/OptionPanel/Box/") + name + "/Check")->GetComponent<engine::Image>();
  };
  EXPECT_FALSE(check("BGM")->enabled());
  // Nothing was stored for these three, which reads as on.
  for (const char* on : {"EffectSound", "Vibe", "Push"}) EXPECT_TRUE(check(on)->enabled()) << on;
  Find("LobbyCanvas/OptionPanel/Box/BGM")->GetComponent<engine::Toggle>()->OnPointerClick();
  EXPECT_TRUE(check("BGM")->enabled());
  // The fallback -1 tells a value that was never written from a stored 0.
  EXPECT_EQ(platform::Prefs::GetInt("BGM", -1), 1);
  Find("LobbyCanvas/OptionPanel/Box/Push")->GetComponent<engine::Toggle>()->OnPointerClick();
  EXPECT_FALSE(check("Push")->enabled());
}

TEST_F(LobbySceneTest, OptionsStoreTheirSwitchesAndTheBackKeyUnwindsDialogThenPanel) {
  OpenLobby();
  auto* option = Find("LobbyCanvas/LobbyOption")->GetComponent<LobbyOption>();
  Click("LobbyCanvas/OptionButton");
  EXPECT_TRUE(option->Get_IsOpen());
  EXPECT_TRUE(option->m_toggle_push->isOn());  // nothing stored: on
  option->m_toggle_BGM->setIsOn(false);
  option->m_toggle_push->setIsOn(false);
  EXPECT_EQ(platform::Prefs::GetInt("BGM", -1), 0);
  // The push switch is stored as text under "CloudMessage", unlike the 0 or 1 of the music switch.
  EXPECT_EQ(platform::Prefs::GetString("CloudMessage"), "Off");
  std::vector<std::string> opened;
  // Records the addresses instead of opening them; returning true reports each as opened.
  platform::Links::SetOpener([&opened](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  Click("LobbyCanvas/OptionPanel/Box/Review");
  Click("LobbyCanvas/OptionPanel/Box/Mirelode");
  Click("LobbyCanvas/OptionPanel/Box/Cafe");
  // The opener holds a reference to the local list, so it is removed before that list goes out of
  // scope.
  platform::Links::SetOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{LoginManager::kStorePage, LobbyOption::kMirelodePage,
                                              LoginManager::kForumPage}));
  Click("LobbyCanvas/OptionPanel/Box/GameExit");
  engine::Object* exit = Find("LobbyCanvas/GameExitPanel");
  EXPECT_TRUE(exit->activeSelf());
  // The dialog was opened over the option panel, so it closes first and hands the back key to the
  // panel for the next press.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_TRUE(option->Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(option->Get_IsOpen());
  UtilManager::Instance().Press_BackKey();  // the lobby's home: the exit dialog
  EXPECT_TRUE(exit->activeSelf());
}

}  // namespace

namespace {

TEST_F(LobbySceneTest, TheEnergyDrinkCardShowsWhatTheDrinkGivesAndHandsTheBackKeyBack) {
  OpenLobby();
  // The card is looked up as a sibling of the exit panel.
  auto* card = LobbyManager::Instance()->m_gameExitPanel->parent()->FindChild("EnergyDrinkInformation")
                   ->GetComponent<EnergyDrinkMoreInformation>();
  ASSERT_NE(card, nullptr);
  // An empty handler that serves as a marker: the card must give back exactly this one when it
  // closes.
  UtilManager::void_void inventoryClose([] {});
  card->Open(2, inventoryClose);
  EXPECT_EQ(card->m_nameText->text, LanguageManager::Get_Text(454));
  EXPECT_EQ(card->m_itemImage->sprite, "EnergyDrink_2");
  EXPECT_EQ(card->m_staminaText->text, "120");
  EXPECT_TRUE(card->gameObject()->activeSelf());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == inventoryClose);
}

}  // namespace

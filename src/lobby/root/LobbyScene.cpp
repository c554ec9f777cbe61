/*
 * Builds the lobby scene out of the asset package's templates and registers the behaviours they
 * use. The engine calls BuildScene by scene name; the object it creates runs Prepare, which
 * readies language, charts and quest records, waits for the asset bundles and then instantiates
 * the layout. The shop panels follow, then the windows with lobby buttons, stacked by their
 * sibling index on the canvas, where a later sibling lies above an earlier one. Most missing
 * pieces are logged or skipped, so that the rest of the lobby still comes up.
 */
#include "lobby/root/LobbyScene.h"

#include <chrono>
#include <string>
#include <utility>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/NoticeController.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyManager.h"
#include "lobby/card/CardBehaviours.h"
#include "lobby/gear/GearBehaviours.h"
#include "lobby/root/BattleController.h"
#include "lobby/root/EnergyDrinkMoreInformation.h"
#include "lobby/root/LobbyBGController.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "lobby/root/LobbyOption.h"
#include "lobby/root/LobbyShopLinks.h"
#include "lobby/root/Lobby_Ant.h"
#include "lobby/root/PublicTopPanel.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageClearRewardObject.h"
#include "lobby/stage/StageInfo_Rank.h"
#include "lobby/stage/StageInfo_RewardItem.h"
#include "lobby/stage/StageInformation.h"
#include "lobby/stage/StageSelectContent.h"
#include "lobby/stage/SubStageSelectContent.h"
#include "server/AdsManager.h"
#include "shop/ShopBehaviours.h"
#include "shop/StoreController.h"
#include "social/AttendanceBehaviours.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "social/QuestBehaviours.h"
#include "social/CloudNoticeController.h"
#include "social/NoticeBehaviours.h"
#include "social/QuestController.h"
#include "social/account/AccountBehaviours.h"
#include "social/chat/ChatBehaviours.h"
#include "social/chat/ChatController.h"
#include "social/mail/MailBehaviours.h"
#include "social/mail/PostController.h"

namespace {

void Ensure_Charts() {
  for (const char* name : {"AssetBundle", "Stage_Info", "Ant_Info", "Account_Level", "Castle_Info", "Relic_Info",
                           "Card_Reinforce", "Card_Gacha", "Equipment_Gacha", "Relic_Gacha", "Rune_Gacha",
                           "Quest_Info", "Achievement_Info", "Relic_Reinforce", "Equipment_MainOption",
                           "Equipment_SubOption", "Equipment_Reinforce", "Rune_MainOption", "Rune_SubOption",
                           "Rune_Reinforce", "Commander_0", "Commander_1", "Commander_2", "Commander_Level",
                           "Attendance", "Event_Attendance", "Event_PurchaseBonus", "Chat_SystemMessage"})
    ChartManager::Instance().EnsureDefaultChart(name);
  // The stage charts are named by row number, so Stage_Info has to be ensured first. Three rows
  // there give Stage_0_Info, Stage_1_Info and Stage_2_Info.
  const int stages = ChartCell::RowCount(ChartManager::Instance().GetChart("Stage_Info"));
  for (int m = 0; m < stages; ++m) ChartManager::Instance().EnsureDefaultChart(engine::Format("Stage_{0}_Info", m));
}

// Opened on its own the player may hold no quest or achievement yet: it holds those every new player
// gets, each quest period ending at the midnight its length after now.
void Hold_ProgressRecords() {
  Player& player = Player::Instance();
  // One record of either sort is enough to leave the player untouched, which keeps loaded progress
  // from being mixed with fresh entries.
  if (!player.Get_Quest_Dictionary().empty() || !player.Get_Achievement_Dictionary().empty()) return;
  const nlohmann::json* quests = ChartManager::Instance().GetChart("Quest_Info");
  for (int row = 0; row < ChartCell::RowCount(quests); ++row) {
    Quest_Info quest;
    const std::string type = ChartCell::Text(quests, row, "Type");
    // The period is the part of the type before the first '/': "A/B" gives "A". Without a slash,
    // find returns npos and substr keeps the whole text.
    quest.Set_Period(ItemCodeManager::Get_Quest_StringToPeriod(type.substr(0, type.find('/'))));
    quest.Set_Code(ChartCell::Int(quests, row, "Code"));
    player.Add_Quest(quest);
  }
  // Rounding down to whole days drops the time, so periods end at midnight. At 15:30 on day 10, a
  // length of 7 gives 00:00 on day 17, and a length of 1 gives the coming midnight.
  const auto today = std::chrono::floor<std::chrono::days>(TimeManager::Get_Now());
  // The loop number is cast to ePeriod and also used as the player's slot, so the enum's values
  // must run from 0 without gaps up to kQuestPeriodNum.
  for (int period = 0; period < Player::kQuestPeriodNum; ++period) {
    const auto days = ItemCodeManager::Get_Quest_PeriodToInt(static_cast<QuestController::ePeriod>(period));
    player.Set_Quest_ExpirationDate(period, TimeManager::DateTime_ToString(today + std::chrono::days(days)));
  }
  const nlohmann::json* achievements = ChartManager::Instance().GetChart("Achievement_Info");
  for (int row = 0; row < ChartCell::RowCount(achievements); ++row) {
    Achievement_Info achievement;
    achievement.Set_Type(ItemCodeManager::Get_Achievement_StringToType(ChartCell::Text(achievements, row, "Type")));
    achievement.Set_Code(ChartCell::Int(achievements, row, "Code"));
    player.Add_Achievement(achievement);
  }
}

}  // namespace

void LobbyScene::BuildScene() { engine::Object::Create("LobbyScene")->AddComponent<LobbyScene>(); }

// Start returns before the lobby exists, because Prepare pauses for the bundles; m_isReady tells
// when it has finished.
void LobbyScene::Start() { StartCoroutine(Prepare()); }

engine::Routine LobbyScene::Prepare() {
  // A language pack that is already loaded is kept, along with the language chosen for it.
  if (LanguageManager::m_dicLanguage.empty()) {
    LanguageManager::Instance().Load_LanguagePack();
    LanguageManager::Instance().Check_SystemLanguage();
  }
  Ensure_Charts();
  // This reads Quest_Info and Achievement_Info, so it has to come after Ensure_Charts.
  Hold_ProgressRecords();
  co_await AssetBundleManager::Prepare_ForScene();
  Build_Lobby();
  // This marks the end of the preparation, not its success: Build_Lobby also returns here after
  // logging a missing layout.
  m_isReady = true;
}

void LobbyScene::Build_Lobby() {
  // kSceneName serves twice, as the name of the layout template here and as the scene's name with
  // the SceneManager, so a change affects both.
  auto layout = AssetBundleManager::Instance().LoadGameObject(kSceneName);
  if (!layout) {
    engine::Log::Error("the lobby's layout is not in the asset package");
    return;
  }
  layout->InstantiateAll(nullptr);
  // The canvas comes out of the layout, so it can be looked up only after InstantiateAll.
  engine::Object* canvas = engine::Object::Find(kCanvasName);
  // The shop panels go first because the notice and chat windows are placed under "StoreWindow",
  // which must be on the canvas by then.
  if (canvas) Build_ShopPanels(*canvas);
  if (canvas) Build_ButtonWindows(*canvas);
  // Stays null when the layout brings no LobbyManager; the ads manager is then given no wait
  // panel.
  LobbyShopLinks* links = nullptr;
  if (LobbyManager* lobby = LobbyManager::Instance()) links = lobby->gameObject()->AddComponent<LobbyShopLinks>();
  // The rewarded video of the ad-paid gacha offers, behind the lobby's dark wait panel.
  if (!AdsManager::Instance()) engine::Object::Create("AdsManager")->AddComponent<AdsManager>()->Set_WaitPanel(links);
  auto* notices = engine::Object::Create("NoticeController")->AddComponent<NoticeController>();
  if (canvas) notices->BuildDefaultViews(canvas);
}

namespace {

// A window's own lobby button stands with the lobby's buttons, under every window and its dimming.
void Lift_Button(engine::Object& canvas, engine::Object& window, const char* buttonName) {
  engine::Object* button = window.FindChild(buttonName);
  engine::Object* battle = canvas.FindChild("BattleButton");
  // If either button is missing, the window's button stays inside its window.
  if (!button || !battle) return;
  button->SetParent(&canvas);
  // The parent is changed first, because the index counts among the canvas's children. Each lifted
  // button lands right after the battle button and pushes earlier ones up: with the battle button
  // at 4, the inventory button takes 5, then the box button takes 5 and the inventory button moves
  // to 6.
  button->SetSiblingIndex(battle->GetSiblingIndex() + 1);
}

}  // namespace

// The inventory, the box panel and the store lie under the reward popup, which their grants fill; the
// first two bring their own lobby buttons.
void LobbyScene::Build_ShopPanels(engine::Object& canvas) {
  engine::Object* popup = canvas.FindChild("GetItemPanel");
  for (auto [name, buttonName] : {std::pair{"UI_InventoryPanel", "InventoryButton"}, std::pair{"UI_BoxPanel", "BoxButton"}}) {
    auto panel = AssetBundleManager::Instance().LoadGameObject(name);
    if (!panel) {
      engine::Log::Error("the lobby's {0} is not in the asset package", name);
      // One missing panel does not hold back the other, nor the store.
      continue;
    }
    engine::Object* made = panel->Instantiate(&canvas);
    if (!made) continue;
    Lift_Button(canvas, *made, buttonName);
    // Taking the popup's index puts the panel just beneath it: a panel last at 12 with the popup
    // at 9 moves to 9, and the popup to 10. The index is read anew each time because earlier
    // insertions shift it.
    if (popup) made->SetSiblingIndex(popup->GetSiblingIndex());
  }
  // A store controller already in the scene keeps its place; otherwise the lobby makes its window.
  if (!StoreController::Instance()) {
    auto* store = engine::Object::Create("StoreController")->AddComponent<StoreController>();
    if (!store->Build(&canvas)) engine::Log::Error("the lobby's store window could not be built");
  }
  // The store window is built last; the coins of its purchases, the popup that shows its grants and the
  // wait panels stay above it.
  for (const char* overlay :
       {"Particle_Coin", "GetItemPanel", "EnergyDrinkInformation", "WaitPanel", "WaitPanel_BlackAlpha"})
    if (engine::Object* o = canvas.FindChild(overlay)) o->SetAsLastSibling();
}

// The attendance board, the events window and the mailbox lie under the quest window, and it right under
// the reward popup that their claims open; the notice window and the chat lie under the store window.
// Their lobby buttons stand with the lobby's own buttons, under every window. A controller already in the
// scene keeps its place.
void LobbyScene::Build_ButtonWindows(engine::Object& canvas) {
  // The order of these calls is the stacking order. Each window slips in directly under the popup
  // and so above those placed before it: from the bottom up, attendance, events, mail and quests.
  // A new window added after the quests would come between them and the popup.
  if (!AttendanceController::Instance())
    Build_ButtonWindow(canvas, "UI_AttendancePanel", "AttendanceButton", "GetItemPanel");
  if (!CloudEventController::Instance()) Build_ButtonWindow(canvas, "UI_EventPanel", "EventButton", "GetItemPanel");
  if (!PostController::Instance()) Build_ButtonWindow(canvas, "UI_PostPanel", "MailButton", "GetItemPanel");
  if (!QuestController::Instance()) Build_ButtonWindow(canvas, "UI_QuestPanel", "QuestButton", "GetItemPanel");
  // Notices and chat use the store window as their mark instead, and chat, placed second, lies
  // above the notices.
  if (!CloudNoticeController::Instance())
    Build_ButtonWindow(canvas, "UI_CloudNoticePanel", "NoticeButton", "StoreWindow");
  if (!ChatController::Instance()) Build_ButtonWindow(canvas, "UI_ChatPanel", "ChatButton", "StoreWindow");
}

// The last argument names the canvas child that the new window must lie beneath. A template that
// is not found is logged and ends this window only; the caller goes on with the next.
void LobbyScene::Build_ButtonWindow(engine::Object& canvas, const char* templateName, const char* buttonName,
                                    const char* under) {
  auto window = AssetBundleManager::Instance().LoadGameObject(templateName);
  if (!window) {
    engine::Log::Error("the lobby's {0} is not in the asset package", templateName);
    return;
  }
  engine::Object* made = window->Instantiate(&canvas);
  if (!made) return;
  Lift_Button(canvas, *made, buttonName);
  // Without that child the window keeps the place Instantiate gave it.
  if (engine::Object* above = canvas.FindChild(under)) made->SetSiblingIndex(above->GetSiblingIndex());
}

// Has to run before the lobby is loaded, since templates refer to behaviours by these names. The
// strings must match the ones in the asset package, so renaming a class does not mean renaming its
// string.
void RegisterLobbyScenes() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<LobbyManager>("LobbyManager");
  BehaviourRegistry::Register<PublicTopPanel>("PublicTopPanel");
  BehaviourRegistry::Register<LobbyOption>("LobbyOption");
  BehaviourRegistry::Register<BattleController>("BattleController");
  BehaviourRegistry::Register<LobbyBGController>("LobbyBGController");
  BehaviourRegistry::Register<Lobby_Ant>("Lobby_Ant");
  BehaviourRegistry::Register<EnergyDrinkMoreInformation>("EnergyDrinkMoreInformation");
  BehaviourRegistry::Register<LobbyGetItemController>("LobbyGetItemController");
  BehaviourRegistry::Register<LobbyGetItemObject>("LobbyGetItemObject");
  BehaviourRegistry::Register<DefensePanel>("DefensePanel");
  BehaviourRegistry::Register<StageSelectContent>("StageSelectContent");
  BehaviourRegistry::Register<SubStageSelectContent>("SubStageSelectContent");
  BehaviourRegistry::Register<StageClearRewardObject>("StageClearRewardObject");
  BehaviourRegistry::Register<StageInformation>("StageInformation");
  BehaviourRegistry::Register<StageInfo_RewardItem>("StageInfo_RewardItem");
  BehaviourRegistry::Register<StageInfo_Rank>("StageInfo_Rank");
  RegisterCardBehaviours();
  RegisterGearBehaviours();
  RegisterShopBehaviours();  // the box panel and the inventory the lobby builds
  RegisterQuestBehaviours();
  RegisterNoticeBehaviours();
  RegisterMailBehaviours();
  RegisterChatBehaviours();
  RegisterAccountBehaviours();
  RegisterAttendanceBehaviours();
  // From here on, loading the scene by this name calls BuildScene, which creates the object whose
  // Start does the rest.
  engine::SceneManager::Register(LobbyScene::kSceneName, LobbyScene::BuildScene);
}

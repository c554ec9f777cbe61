#include "lobby/root/LobbyScene.h"

#include <string>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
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
#include "lobby/stage/StageSelectContent.h"
#include "lobby/stage/SubStageSelectContent.h"
#include "shop/ShopBehaviours.h"
#include "shop/StoreController.h"
#include "social/account/AccountBehaviours.h"

namespace {

void Ensure_Charts() {
  for (const char* name : {"AssetBundle", "Stage_Info", "Ant_Info", "Account_Level", "Castle_Info", "Relic_Info",
                           "Commander_0", "Commander_1", "Commander_2", "Commander_Level"})
    ChartManager::Instance().EnsureDefaultChart(name);
  const int stages = ChartCell::RowCount(ChartManager::Instance().GetChart("Stage_Info"));
  for (int m = 0; m < stages; ++m) ChartManager::Instance().EnsureDefaultChart(engine::Format("Stage_{0}_Info", m));
}

}  // namespace

void LobbyScene::BuildScene() { engine::Object::Create("LobbyScene")->AddComponent<LobbyScene>(); }

void LobbyScene::Start() { StartCoroutine(Prepare()); }

engine::Routine LobbyScene::Prepare() {
  if (LanguageManager::m_dicLanguage.empty()) {
    LanguageManager::Instance().Load_LanguagePack();
    LanguageManager::Instance().Check_SystemLanguage();
  }
  Ensure_Charts();
  co_await AssetBundleManager::Prepare_ForScene();
  Build_Lobby();
  m_isReady = true;
}

void LobbyScene::Build_Lobby() {
  auto layout = AssetBundleManager::Instance().LoadGameObject(kSceneName);
  if (!layout) {
    engine::Log::Error("the lobby's layout is not in the asset package");
    return;
  }
  layout->InstantiateAll(nullptr);
  engine::Object* canvas = engine::Object::Find(kCanvasName);
  if (canvas) Build_ShopPanels(*canvas);
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->gameObject()->AddComponent<LobbyShopLinks>();
  auto* notices = engine::Object::Create("NoticeController")->AddComponent<NoticeController>();
  if (canvas) notices->BuildDefaultViews(canvas);
}

// The inventory, the box panel and the store lie under the reward popup, which their grants fill; the
// first two bring their own lobby buttons.
void LobbyScene::Build_ShopPanels(engine::Object& canvas) {
  engine::Object* popup = canvas.FindChild("GetItemPanel");
  for (const char* name : {"UI_InventoryPanel", "UI_BoxPanel"}) {
    auto panel = AssetBundleManager::Instance().LoadGameObject(name);
    if (!panel) {
      engine::Log::Error("the lobby's {0} is not in the asset package", name);
      continue;
    }
    engine::Object* made = panel->Instantiate(&canvas);
    if (made && popup) made->SetSiblingIndex(popup->GetSiblingIndex());
  }
  // A store controller already in the scene keeps its place; otherwise the lobby makes its window.
  if (!StoreController::Instance()) {
    auto* store = engine::Object::Create("StoreController")->AddComponent<StoreController>();
    if (!store->Build(&canvas)) engine::Log::Error("the lobby's store window could not be built");
  }
  // The store window is built last; the popup that shows its grants and the wait panels stay above it.
  for (const char* overlay : {"GetItemPanel", "EnergyDrinkInformation", "WaitPanel", "WaitPanel_BlackAlpha"})
    if (engine::Object* o = canvas.FindChild(overlay)) o->SetAsLastSibling();
}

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
  RegisterCardBehaviours();
  RegisterShopBehaviours();  // the box panel and the inventory the lobby builds
  RegisterAccountBehaviours();
  engine::SceneManager::Register(LobbyScene::kSceneName, LobbyScene::BuildScene);
}

#include "battle/InGameTutorialScreen.h"

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/ScreenWidgets.h"
#include "engine/Log.h"

namespace {

using namespace widgets;

constexpr int kCanvasOrder = 22;  // over every battle panel and the commander choice, under toasts and the result
const engine::Color kMessagePanel{0.1f, 0.13f, 0.2f, 0.96f};

engine::Object* Control(const char* path) {
  engine::Object* o = engine::UI::FindObject(path, true);
  if (!o) engine::Log::Warning("the tutorial finds no control at '{0}'", path);
  return o;
}

engine::Object* Place(engine::Object* canvas, const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
  engine::Object* o = engine::UI::CreateObject(name, canvas);
  engine::RectTransform::Of(o)->Place(anchor, {0.5f, 0.5f}, at, size);
  return o;
}

void Build_Overlay(engine::Object* canvas, InGameTutorialController* tutorial) {
  engine::Object* o = engine::UI::CreateObject("TutorialPanel", canvas);
  engine::RectTransform::Of(o)->Stretch();
  auto* overlay = o->AddComponent<engine::Image>();
  overlay->color = {0, 0, 0, static_cast<float>(InGameTutorialController::kOverlayAlpha) / 255.0f};
  overlay->raycastTarget = true;  // the overlay holds every touch that no raised control takes
  tutorial->m_tutorialPanel = overlay;
  o->SetActive(false);
}

// A banner at the top while a message waits for its tap; while the player acts with the whole screen it
// stays as a reminder at the left edge, clear of the hand, the side buttons and the panels' own buttons.
void Build_Message(engine::Object* canvas, InGameTutorialController* tutorial) {
  // Both places keep the panel's pivot in its centre, where its text and arrow are measured from.
  tutorial->m_messageReadTr = Place(canvas, "MessageRead", {0.5f, 1}, {0, -162}, {820, 124});
  tutorial->m_messageReminderTr = Place(canvas, "MessageReminder", {0, 0.5f}, {151, -30}, {270, 150});
  tutorial->m_messageLowTr = Place(canvas, "MessageLow", {0.5f, 0}, {0, 58}, {820, 96});
  engine::Object* o = Place(canvas, "MessagePanel", {0.5f, 1}, {0, -162}, {820, 124});
  o->AddComponent<engine::Image>()->color = kMessagePanel;
  o->AddComponent<engine::CanvasGroup>();
  o->AddComponent<engine::Button>()->onClick.AddListener([tutorial] { tutorial->OnClick_Next_Message(); });
  tutorial->m_messageText = Label(o, "Text", {0, 0}, {0, 0}, 24);
  engine::RectTransform::Of(tutorial->m_messageText->gameObject())->Stretch({16, 12}, {36, 12});
  tutorial->m_arrowText = Label(o, "Arrow", {-24, 20}, {40, 32}, 22, "▼", engine::TextAnchor::MiddleCenter);
  engine::RectTransform::Of(tutorial->m_arrowText->gameObject())->Place({1, 0}, {0.5f, 0.5f}, {-24, 20}, {40, 32});
  o->SetActive(false);
  tutorial->m_messagePanel = o;
}

void Hand_Controls(GameManager& hub, InGameTutorialController* tutorial) {
  if (CommanderController* commander = hub.m_commanderController)
    tutorial->m_commanderSelectBtnTr = commander->m_okBtnObj;
  if (CardController* hand = hub.m_cardController) {
    tutorial->m_cardParentTr = hand->m_parentCardTr;
    tutorial->m_arrSpawnBtnTr = hand->m_arrSpawnBtnObj;
    tutorial->m_composeBtnTr = hand->m_composeBtnObj;
  }
  if (WaveController* wave = hub.m_waveController) tutorial->m_waveStartBtnTr = wave->m_waveStartBtnObj;
  tutorial->m_rerollBtnTr = Control("AidButtonCanvas/RerollBtn");
  tutorial->m_storeBtnTr = Control("AidButtonCanvas/StoreBtn");
  tutorial->m_storeRefreshBtnTr = Control("StoreCanvas/StorePanel/Box/ItemUpdateBtn");
  tutorial->m_storeCloseBtnTr = Control("StoreCanvas/StorePanel/Box/CloseBtn");
  tutorial->m_scrollBtnTr = Control("AidButtonCanvas/ScrollBtn");
  tutorial->m_scrollUseBtnTr = Control("ScrollCanvas/ScrollDetailPanel/UseBtn");
  tutorial->m_synergyBtnTr = Control("AidButtonCanvas/SynergyBtn");
}

}  // namespace

void Build_TutorialScreen(GameManager& hub) {
  InGameTutorialController* tutorial = InGameTutorialController::Instance();
  if (!tutorial) return;
  engine::Object* canvas = engine::UI::CreateCanvas("TutorialCanvas", kCanvasOrder);
  Build_Overlay(canvas, tutorial);
  Build_Message(canvas, tutorial);
  Hand_Controls(hub, tutorial);
}

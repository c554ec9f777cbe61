/*
 * Builds a small scene whose buttons show a toast and open the yes/cancel dialog of
 * NoticeController. BuildScene creates the objects, Start loads the texts, and the Prepare
 * coroutine waits for the asset package before it builds the views. The texts must be loaded
 * before BuildViews, as the button labels are read there once. OpenDialog serves both the second
 * button and the final escape handler.
 */
#include "core/ui/NoticeDemoController.h"

#include "core/services/AssetBundleManager.h"
#include "core/data/ChartManager.h"
#include "core/services/ClickEffectManager.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

constexpr int kNoticeText = 9003;
constexpr int kDialogText = 9004;
constexpr int kShowNoticeLabel = 9005;
constexpr int kOpenDialogLabel = 9006;
constexpr int kChoseYesText = 9007;

// Returns the button so that the caller can attach its click handler. The label keeps the text
// read here, so a later language change does not reach it.
engine::Button* AddButton(engine::Object* parent, const std::string& name, int textCode, engine::Vec2 at) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, {320, 72});
  o->AddComponent<engine::Image>()->color = {0.2f, 0.55f, 0.35f, 1};
  engine::Object* label = engine::UI::CreateObject("Text", o);
  engine::RectTransform::Of(label)->Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->text = LanguageManager::Get_Text(textCode);
  text->fontSize = 28;
  text->alignment = engine::TextAnchor::MiddleCenter;
  return o->AddComponent<engine::Button>();
}

}  // namespace

void NoticeDemoController::BuildScene() {
  auto* demo = engine::Object::Create("NoticeDemo")->AddComponent<NoticeDemoController>();
  demo->m_canvas = engine::UI::CreateCanvas("DemoCanvas");
  engine::Object::Create("NoticeController")->AddComponent<NoticeController>();
}

void NoticeDemoController::Start() {
  LanguageManager::Instance().Load_LanguagePack();
  LanguageManager::Instance().Check_SystemLanguage();
  SoundManager::Instance().Init();
  StartCoroutine(Prepare());
}

engine::Routine NoticeDemoController::Prepare() {
  // Without the start-up scene the chart cache may be empty: the default chart stands in.
  ChartManager::Instance().EnsureDefaultChart("AssetBundle");
  // The click effect and, through BuildDefaultViews, the toast and dialog templates are loaded
  // from the package, so those steps must stay behind this wait.
  co_await AssetBundleManager::Prepare_ForScene();
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  ClickEffectManager::Instance().Init(bundle.LoadGameObject("ClickEffect"),
                                      {"ClickEffect_0", "ClickEffect_1", "ClickEffect_2", "ClickEffect_3"});
  BuildViews();
  m_isReady = true;
}

void NoticeDemoController::BuildViews() {
  NoticeController* notices = NoticeController::Instance();
  if (!notices) return;
  // The listener keeps a plain pointer, so the controller must live as long as this button can be
  // clicked.
  AddButton(m_canvas, "ShowNotice", kShowNoticeLabel, {0, 60})->onClick.AddListener([notices] {
    notices->Set_Notice(LanguageManager::Get_Text(kNoticeText));
  });
  AddButton(m_canvas, "OpenDialog", kOpenDialogLabel, {0, -40})->onClick.AddListener([this] { OpenDialog(); });
  notices->BuildDefaultViews(m_canvas);  // last, so the dialog lies over the buttons
  UtilManager::Instance().Set_FinalEscape(UtilManager::void_void(this, &NoticeDemoController::OpenDialog));
}

void NoticeDemoController::OpenDialog() {
  NoticeController* notices = NoticeController::Instance();
  if (!notices) return;
  // The final escape handler goes in as the cancel handler: OnClick_Cancel does not run it but
  // gives it the back key once the dialog has closed. Choosing yes closes the dialog first and
  // then shows a toast.
  notices->Open_NoticePanel(
      LanguageManager::Get_Text(kDialogText),
      UtilManager::void_void([notices] { notices->Set_Notice(LanguageManager::Get_Text(kChoseYesText)); }),
      UtilManager::Instance().OnFinalEscape);
}

#include "core/services/SceneLoadController.h"

#include "core/services/AssetBundleManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/UtilManager.h"
#include "core/services/YieldInstructionCache.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace {
const char* const kLabel = "Loading";
}

void SceneLoadController::BuildScene() {
  engine::Object* canvas = engine::UI::CreateCanvas("LoadingCanvas");
  engine::Object* label = engine::UI::CreateObject("LoadText", canvas);
  engine::RectTransform::Of(label)->Place({1, 0}, {1, 0}, {-40, 40}, {320, 60});
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 36;
  text->alignment = engine::TextAnchor::MiddleRight;
  auto* controller = engine::Object::Create("SceneLoadController")->AddComponent<SceneLoadController>();
  controller->m_loadText = text;
}

void SceneLoadController::Start() {
  SetLabel(kLabel);
  m_nLoadDotCount = 1;
  UtilManager::Instance().Set_IsEscape(false);  // the target scene's root turns it on again
  StartCoroutine(Loading());
}

engine::Routine SceneLoadController::Loading() {
  // The scene before is gone: what only it used is let go before the next one loads.
  if (AssetBundleManager::HasInstance()) AssetBundleManager::Instance().UnloadUnusedAssets();
  co_await YieldInstructionCache::WaitForSeconds(0.1f);
  SceneLoadManager& manager = SceneLoadManager::Instance();
  auto load = engine::SceneManager::LoadSceneAsync(manager.Get_SceneName(), manager.m_nAsyncLoadFrames);
  while (!load->isDone) {
    // A fixed step per frame, whatever the frame's duration: the label changes every 11 frames.
    m_fElpasedTime += 0.01f;
    if (m_fElpasedTime >= 0.1f) {
      m_fElpasedTime = 0;
      SetLabel(kLabel + std::string(static_cast<size_t>(m_nLoadDotCount), '.'));
      m_nLoadDotCount = m_nLoadDotCount + 1 < 6 ? m_nLoadDotCount + 1 : 0;
    }
    co_await engine::NextFrame();
  }
}

void SceneLoadController::SetLabel(const std::string& text) {
  if (m_loadText) m_loadText->text = text;
}

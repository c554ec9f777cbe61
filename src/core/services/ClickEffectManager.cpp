/*
 * Turns the start of the first touch into a tap effect, reusing finished ones. Update converts the
 * touch to a world point and hands it to Play_Click_Effect, which searches the list before making
 * an object. Until Init has run, Update ignores touches.
 */
#include "core/services/ClickEffectManager.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"

void ClickEffectManager::Init(std::shared_ptr<const engine::ObjectTemplate> effectPrefab, std::vector<std::string> frames) {
  m_effectPrefab = std::move(effectPrefab);
  m_arrSprite = std::move(frames);
  m_isInit = true;
}

engine::Vec3 ClickEffectManager::ToWorld(engine::Vec2 screen) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the screen coordinates serve as world ones.
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
}

void ClickEffectManager::Update() {
  if (!m_isInit || engine::Input::touchCount() < 1) return;
  engine::Touch first = engine::Input::GetTouch(0);
  if (first.phase == engine::TouchPhase::Began) Play_Click_Effect(ToWorld(first.position));
}

void ClickEffectManager::Click_Editor() {
  if (engine::Input::GetMouseButtonDown(0)) Play_Click_Effect(ToWorld(engine::Input::mousePosition()));
}

void ClickEffectManager::Play_Click_Effect(engine::Vec3 worldPosition) {
  for (ClickEffect* effect : m_listClickEffect) {
    if (effect->Get_IsPool()) {
      effect->Play(m_arrSprite, worldPosition);
      return;
    }
  }
  // Reached only when every effect in the list is still playing, so the list grows to the most
  // effects shown at once.
  engine::Object* made = m_effectPrefab ? m_effectPrefab->Instantiate(gameObject())
                                        : engine::Object::Create("ClickEffect", gameObject());
  if (!made) return;
  ClickEffect* effect = made->GetComponent<ClickEffect>();
  if (!effect) effect = made->AddComponent<ClickEffect>();
  effect->Play(m_arrSprite, worldPosition);
  m_listClickEffect.push_back(effect);
}

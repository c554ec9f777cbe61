/*
 * Spawn_DmgText reuses the first text whose pool flag is set, or makes one when none is free, and
 * Init shows it. The list therefore grows only to the largest number of texts needed at once.
 */
#include "battle/DamageController.h"

#include "battle/DamageText.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

DamageText* Build_DmgText(engine::Object* container) {
  engine::Object* o = engine::UI::CreateObject("DamageText", container);
  engine::RectTransform::Of(o)->SetSize({320, 110});
  auto* label = o->AddComponent<engine::Text>();
  label->fontSize = 34;
  label->bold = true;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->outlineWidth = 2;
  auto* text = o->AddComponent<DamageText>();
  text->m_text = label;
  return text;
}

}  // namespace

void DamageController::Spawn_DmgText(engine::Vec3 worldPos, float amount, int options) {
  if (DamageText* text = Take_Text()) text->Init(worldPos, amount, options);
}

// The text returned still counts as pooled until its Init, so call Init before taking another or
// the same one comes back.
DamageText* DamageController::Take_Text() {
  for (DamageText* text : m_listDmgText)
    if (text->Get_IsPool()) return text;
  engine::Object* container = m_container ? m_container : gameObject();
  DamageText* text = m_textFactory ? m_textFactory(container) : Build_DmgText(container);
  if (!text) return nullptr;
  // Set only at creation: a later change of the speed does not reach texts already in the list.
  text->m_fUpSpeed = m_fUpSpeed;
  m_listDmgText.push_back(text);
  return text;
}

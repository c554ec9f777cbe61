/*
 * Hooks the object's Button, if it has one, so that a click plays the click sound.
 */
#include "core/services/BtnClickSoundAddListener.h"

#include "core/services/SoundManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

void BtnClickSoundAddListener::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.AddListener([] { SoundManager::Instance().Play_ClickSound(); });
}

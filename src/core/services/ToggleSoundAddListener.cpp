#include "core/services/ToggleSoundAddListener.h"

#include "core/services/SoundManager.h"
#include "engine/Object.h"
#include "engine/ui/Toggle.h"

void ToggleSoundAddListener::Start() {
  if (auto* toggle = gameObject()->GetComponent<engine::Toggle>())
    toggle->onValueChanged.AddListener([](bool on) {
      if (on) SoundManager::Instance().Play_ClickSound();
    });
}

// A button: its listeners run when it is clicked while interactable.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;
  void OnPointerClick() override;
};

}  // namespace engine

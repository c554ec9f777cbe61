#include "core/ui/VersionText.h"

#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

void VersionText::Start() {
  // One label type serves rich and plain text here.
  if (auto* text = gameObject()->GetComponent<engine::Text>())
    text->text = engine::Format("Ver {0}", UtilManager::Instance().Get_Version());
}

/*
 * Ties each service behaviour type to a text name in the engine's behaviour registry, so that a
 * behaviour can be referred to by text instead of by its C++ type. It has to run before anything
 * looks up one of these names.
 */
#include "core/ServiceBehaviours.h"

#include "core/AlphaUpDown.h"
#include "core/AnimationController.h"
#include "core/BtnClickSoundAddListener.h"
#include "core/CanvasGroupController.h"
#include "core/ClickEffect.h"
#include "core/ContentSizeController.h"
#include "core/Effect.h"
#include "core/EventSystemController.h"
#include "core/MatchTextLanguage.h"
#include "core/MatchTextLanguage_Dropdown.h"
#include "core/NoticeObject.h"
#include "core/ToggleSoundAddListener.h"
#include "core/VersionText.h"
#include "engine/BehaviourRegistry.h"

void RegisterServiceBehaviours() {
  using engine::BehaviourRegistry;
  // The name is a plain string that the compiler does not compare with the type, so renaming a
  // class leaves its registered name as it was.
  BehaviourRegistry::Register<AlphaUpDown>("AlphaUpDown");
  BehaviourRegistry::Register<AnimationController>("AnimationController");
  BehaviourRegistry::Register<BtnClickSoundAddListener>("BtnClickSoundAddListener");
  BehaviourRegistry::Register<CanvasGroupController>("CanvasGroupController");
  BehaviourRegistry::Register<ClickEffect>("ClickEffect");
  BehaviourRegistry::Register<ContentSizeController>("ContentSizeController");
  // This type and the vertical and horizontal ones below have no include of their own; their
  // declarations arrive through the headers above.
  BehaviourRegistry::Register<ContentSizeController_New>("ContentSizeController_New");
  BehaviourRegistry::Register<VerticalContentSizeController>("VerticalContentSizeController");
  BehaviourRegistry::Register<HorizontalContentSizeController>("HorizontalContentSizeController");
  BehaviourRegistry::Register<Effect>("Effect");
  BehaviourRegistry::Register<EventSystemController>("EventSystemController");
  BehaviourRegistry::Register<MatchTextLanguage>("MatchTextLanguage");
  BehaviourRegistry::Register<MatchTextLanguage_Dropdown>("MatchTextLanguage_Dropdown");
  BehaviourRegistry::Register<NoticeObject>("NoticeObject");
  BehaviourRegistry::Register<ToggleSoundAddListener>("ToggleSoundAddListener");
  BehaviourRegistry::Register<VersionText>("VersionText");
}

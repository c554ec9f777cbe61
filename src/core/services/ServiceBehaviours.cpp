/*
 * Ties names to component types for the templates and connects the engine's text labels to the
 * game's text table. RegisterGameScenes calls it before it registers the scenes, so both are in
 * place when the first scene is built.
 */
#include "core/services/ServiceBehaviours.h"

#include "core/ui/AlphaUpDown.h"
#include "core/data/LanguageManager.h"
#include "core/services/AnimationController.h"
#include "core/services/BtnClickSoundAddListener.h"
#include "core/ui/CanvasGroupController.h"
#include "core/services/ClickEffect.h"
#include "core/ui/ContentSizeController.h"
#include "core/services/Effect.h"
#include "core/services/EventSystemController.h"
#include "core/ui/MatchTextLanguage.h"
#include "core/ui/MatchTextLanguage_Dropdown.h"
#include "core/ui/NoticeObject.h"
#include "core/services/ToggleSoundAddListener.h"
#include "core/ui/VersionText.h"
#include "engine/BehaviourRegistry.h"
#include "engine/ui/Text.h"

void RegisterServiceBehaviours() {
  using engine::BehaviourRegistry;
  // Scene labels that name a text code read it from the game's text table.
  engine::Text::textTable = &LanguageManager::Get_Text;
  // The string is the key a template names its component by, so after a class is renamed the old
  // string has to stay unless the templates change with it.
  BehaviourRegistry::Register<AlphaUpDown>("AlphaUpDown");
  BehaviourRegistry::Register<AnimationController>("AnimationController");
  BehaviourRegistry::Register<BtnClickSoundAddListener>("BtnClickSoundAddListener");
  BehaviourRegistry::Register<CanvasGroupController>("CanvasGroupController");
  // With this entry a template can bring its own ClickEffect, whose SetProperty accepts values
  // such as m_fSpeed. ClickEffectManager adds a default one only when the made object has none.
  BehaviourRegistry::Register<ClickEffect>("ClickEffect");
  BehaviourRegistry::Register<ContentSizeController>("ContentSizeController");
  BehaviourRegistry::Register<ContentSizeController_New>("ContentSizeController_New");
  BehaviourRegistry::Register<VerticalContentSizeController>("VerticalContentSizeController");
  BehaviourRegistry::Register<HorizontalContentSizeController>("HorizontalContentSizeController");
  // EffectManager likewise looks for an Effect on the object made from the template and adds a
  // plain one only when there is none.
  BehaviourRegistry::Register<Effect>("Effect");
  BehaviourRegistry::Register<EventSystemController>("EventSystemController");
  BehaviourRegistry::Register<MatchTextLanguage>("MatchTextLanguage");
  BehaviourRegistry::Register<MatchTextLanguage_Dropdown>("MatchTextLanguage_Dropdown");
  BehaviourRegistry::Register<NoticeObject>("NoticeObject");
  BehaviourRegistry::Register<ToggleSoundAddListener>("ToggleSoundAddListener");
  BehaviourRegistry::Register<VersionText>("VersionText");
}

/*
 * Ties the quest window, its two panels and their row classes to name strings in the behaviour
 * registry. Each string repeats its class name, so a rename has to change the string and the
 * templates using it together.
 */
#include "social/QuestBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/AchievementObject.h"
#include "social/AchievementPanel.h"
#include "social/QuestController.h"
#include "social/QuestObject.h"
#include "social/QuestPanel.h"

void RegisterQuestBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<QuestController>("QuestController");
  BehaviourRegistry::Register<QuestPanel>("QuestPanel");
  BehaviourRegistry::Register<QuestObject>("QuestObject");
  BehaviourRegistry::Register<AchievementPanel>("AchievementPanel");
  BehaviourRegistry::Register<AchievementObject>("AchievementObject");
}

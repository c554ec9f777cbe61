/*
 * Maps name strings to the three chat behaviour types, so that templates can refer to them by name
 * after registration has run.
 */
#include "social/chat/ChatBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/chat/ChatChannelObject.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatObject.h"

void RegisterChatBehaviours() {
  engine::BehaviourRegistry::Register<ChatController>("ChatController");
  engine::BehaviourRegistry::Register<ChatObject>("ChatObject");
  engine::BehaviourRegistry::Register<ChatChannelObject>("ChatChannelObject");
}

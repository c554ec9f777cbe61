/*
 * Enters the mailbox's controller and row classes in the behaviour registry under their class
 * names.
 */
#include "social/mail/MailBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/mail/PostController.h"
#include "social/mail/PostObject.h"

void RegisterMailBehaviours() {
  engine::BehaviourRegistry::Register<PostController>("PostController");
  engine::BehaviourRegistry::Register<PostObject>("PostObject");
}

/*
 * Ties the notice window and its row class to the name strings the behaviour registry knows them
 * by.
 */
#include "social/NoticeBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/CloudNoticeController.h"
#include "social/CloudNoticeObject.h"

void RegisterNoticeBehaviours() {
  engine::BehaviourRegistry::Register<CloudNoticeController>("CloudNoticeController");
  engine::BehaviourRegistry::Register<CloudNoticeObject>("CloudNoticeObject");
}

/*
 * Answers the progress questions from the chart's sub-stage counts and the player's clear counts.
 * Nothing is stored here, so an answer follows the player's record at the moment of the call.
 */
#include "lobby/stage/StageProgress.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"

int StageProgress::Get_SubStageNum(int nMainStage) {
  return ChartCell::Int(ChartManager::Instance().GetChart("Stage_Info"), nMainStage, "StageNum");
}

int StageProgress::Get_ClearCount(int nMainStage, int nSubStage) {
  const Stage_Info* record = Player::Instance().Get_StageInfo(nMainStage);
  return record ? record->Get_ClearCount(nSubStage) : 0;
}

bool StageProgress::Get_IsMainStageLocked(int nMainStage) {
  if (nMainStage <= 0) return false;
  return !Get_IsCleared(nMainStage - 1, Get_SubStageNum(nMainStage - 1) - 1);
}

// A cleared sub-stage stays open whatever comes before it. The first of a main stage looks back
// across the boundary: (2, 0), with 5 sub-stages in main stage 1, asks whether (1, 4) is cleared.
bool StageProgress::Get_IsSubStageLocked(int nMainStage, int nSubStage) {
  if (Get_IsCleared(nMainStage, nSubStage)) return false;
  if (nSubStage > 0) return !Get_IsCleared(nMainStage, nSubStage - 1);
  if (nMainStage > 0) return !Get_IsCleared(nMainStage - 1, Get_SubStageNum(nMainStage - 1) - 1);
  return false;
}

bool StageProgress::Get_IsFrontier(int nMainStage, int nSubStage) {
  if (Get_IsSubStageLocked(nMainStage, nSubStage)) return false;
  return nSubStage >= Get_SubStageNum(nMainStage) - 1 || !Get_IsCleared(nMainStage, nSubStage + 1);
}

// The progress gates of stage select: a main stage opens when the last sub-stage of the one before it
// has been cleared, a sub-stage when the one before it has. A main stage with no record counts as
// nothing cleared.
#pragma once

class StageProgress {
 public:
  /// Sub-stages of the main stage ("StageNum" of its row of chart "Stage_Info").
  static int Get_SubStageNum(int nMainStage);
  static int Get_ClearCount(int nMainStage, int nSubStage);
  static bool Get_IsCleared(int nMainStage, int nSubStage) { return Get_ClearCount(nMainStage, nSubStage) > 0; }
  static bool Get_IsMainStageLocked(int nMainStage);
  static bool Get_IsSubStageLocked(int nMainStage, int nSubStage);
  /// The open sub-stage the panel opens on: the first not yet cleared, or the last when all are.
  static bool Get_IsFrontier(int nMainStage, int nSubStage);
};

// The result's stage side: play time records when the panel opens, and at the end of the sequence the
// clear count, the next-stage button with its lock mark, the costs and the new-stage panel.
#include "battle/GameOverController.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/StageEntry.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "battle/GameManager.h"
#include "lobby/stage/StageProgress.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Hides the button's whole object, labels included; whether a visible button can be pressed is set
// apart from this, through interactable.
void ShowButton(engine::Button* button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

/// The player's record of the main stage, made when the player has none yet.
Stage_Info& StageRecord(int main) {
  Player& player = Player::Instance();
  if (!player.Get_StageInfo(main)) {
    Stage_Info record;
    record.Set_Stage(main);
    player.Add_StageInfo(record);
  }
  // Looked up again after the insertion, so the caller changes the player's own record and not the
  // local one made above.
  return *player.Get_StageInfo(main);
}

}  // namespace

int GameOverController::Get_LastSubStage(int main) const { return StageProgress::Get_SubStageNum(main) - 1; }

// The index of the last row: a chart of 5 rows gives 4, and one of 0 rows gives -1, with which
// Get_NextStage finds no further main stage.
int GameOverController::Get_LastMainStage() const {
  return ChartCell::RowCount(ChartManager::Instance().GetChart("Stage_Info")) - 1;
}

// With 5 sub stages in main 1, (1, 3) leads to (1, 4) and (1, 4) to (2, 0). On false the two
// outputs are left as they came in, so test the result before using them.
bool GameOverController::Get_NextStage(int& main, int& sub) const {
  if (m_nSubStage < Get_LastSubStage(m_nMainStage)) {
    main = m_nMainStage;
    sub = m_nSubStage + 1;
    return true;
  }
  if (m_nMainStage >= Get_LastMainStage()) return false;
  main = m_nMainStage + 1;
  sub = 0;
  return true;
}

void GameOverController::Record_PlayTime() {
  if (m_isTutorial) return;
  Stage_Info& record = StageRecord(m_nMainStage);
  // The best time needs a win and a strictly shorter time; a tie keeps the earlier commander. The
  // accumulated times below grow on defeats too.
  if (m_isWin && m_nPlayTime < record.Get_Best_PlayTime(m_nSubStage)) {
    record.Set_Best_PlayTime(m_nSubStage, m_nPlayTime);
    record.Set_Best_PlayTime_Commander(m_nSubStage, m_nUseCommanderCode);
  }
  record.Set_Accumulate_PlayTime(m_nSubStage, record.Get_Accumulate_PlayTime(m_nSubStage) + m_nPlayTime);
  Player& player = Player::Instance();
  player.Set_PlayTime(player.Get_PlayTime() + m_nPlayTime);
}

void GameOverController::Check_NextStage() {
  const bool inBattle = !m_isTutorial;
  ShowButton(m_retryButton, inBattle);
  ShowButton(m_nextStageButton, inBattle);
  ShowButton(m_moreInformationButton, inBattle);
  ShowButton(m_homeButton, true);
  if (!inBattle) return;
  const int lastSub = Get_LastSubStage(m_nMainStage);
  const int lastMain = Get_LastMainStage();
  if (m_isWin) {
    Stage_Info& record = StageRecord(m_nMainStage);
    // Read before the increment at the end of this branch, since 0 here is what marks a first
    // clear.
    const int clears = record.Get_ClearCount(m_nSubStage);
    const bool isLastSub = m_nSubStage >= lastSub;
    const bool isLastMain = m_nMainStage >= lastMain;
    // After a victory the way on is shut in one case, the last sub stage of the last main stage.
    Set_NextStage(!isLastSub || !isLastMain);
    // Opens on the first clear that finishes a main stage with another one after it, so replaying
    // that stage does not bring the panel up again.
    if (clears == 0 && isLastSub && !isLastMain) {
      Show(m_newStagePanel, true);
      if (m_newStageImage) m_newStageImage->sprite = engine::Format("StagePreview__{0}", m_nMainStage + 1);
    }
    record.Set_ClearCount(m_nSubStage, clears + 1);
  } else {
    // A defeat opens the way only to a stage that is already cleared, on the last main stage too.
    int main = 0, sub = 0;
    // The order matters: main and sub hold a real stage only once Get_NextStage has returned true.
    Set_NextStage(Get_NextStage(main, sub) && StageProgress::Get_IsCleared(main, sub));
  }
  if (m_retryCostText) m_retryCostText->text = UtilManager::CalcMoneyToString(StageEntry::Get_StaminaPrice(m_nMainStage, m_nSubStage));
}

void GameOverController::Set_NextStage(bool isEnabled) {
  m_isNextStageEnabled = isEnabled;
  // Before the save completes this leaves the button off; the stored flag lets Show_Buttons turn
  // it on later.
  if (m_nextStageButton) m_nextStageButton->interactable = isEnabled && m_isFinished;
  Show(m_nextStageLockObj, !isEnabled);
  Show(m_nextStageCostObj, isEnabled);
  int main = 0, sub = 0;
  // The price is that of the stage to be entered, not of the one just played. When the way is shut
  // the old text stays, inside the hidden cost group.
  if (isEnabled && m_nextStageCostText && Get_NextStage(main, sub))
    m_nextStageCostText->text = UtilManager::CalcMoneyToString(StageEntry::Get_StaminaPrice(main, sub));
}

void GameOverController::Show_Buttons(bool isInteractable) {
  for (engine::Button* button : {m_retryButton, m_homeButton, m_moreInformationButton})
    if (button) button->interactable = isInteractable;
  // The save's completion alone does not free this button: a locked next stage keeps it off while
  // the others come on.
  if (m_nextStageButton) m_nextStageButton->interactable = isInteractable && m_isNextStageEnabled;
}

void GameOverController::Enter_Stage(int main, int sub) {
  const bool entered = StageEntry::Enter(main, sub, [this] {
    m_isLeaving = true;
    if (GameManager* hub = GameManager::Instance()) hub->Open_WaitPanel();
  });
  // A refused entry keeps the player on the result and shows the stamina notice, if there is a
  // notice controller.
  if (entered) return;
  if (NoticeController* notices = NoticeController::Instance())
    notices->Set_Notice(LanguageManager::Get_Text(kNoStaminaText));
}

// The result's server side: the log record, the one save of the player's data, and the analytics
// events that follow the save's completion.
#include "battle/GameOverController.h"

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "platform/Analytics.h"

// A tutorial result leaves after its short record, so no stage chart cell is read for it.
void GameOverController::Insert_Log() {
  ServerLink& server = ServerLink::Get();
  if (m_isTutorial) {
    server.Async_Insert_Log("Success_Tutorial", {{"Total Gold", m_nTotalEarnGold}, {"Total RBJ", m_nTotalEarnRBJ}});
    return;
  }
  nlohmann::json param = nlohmann::json::object();
  // Numbered from 1 for the log, unlike Get_StageText: main 0 with sub 2 is logged as "1 - 3".
  param["Stage"] = engine::Format("{0} - {1}", m_nMainStage + 1, m_nSubStage + 1);
  // Goes in as the chart cell's text, so the log holds a string here, where the play time below is
  // a number.
  param["Use Stamina"] = Stage_Text("Stamina");
  param["Play Time"] = m_nPlayTime;
  param["Use Commander"] = m_nUseCommanderCode;
  param["Total Gold"] = m_nTotalEarnGold;
  param["Get Account Exp"] = m_nAccount_TotalExp;
  param["Prev Account Exp"] = m_nAccount_PrevExp;
  param["Get Commander Exp"] = m_nCommander_TotalExp;
  param["Prev Commander Exp"] = m_nCommander_PrevExp;
  param["IsWin"] = m_isWin;
  server.Async_Insert_Log("Gameover_Stage", std::move(param));
}

void GameOverController::Start_Save() {
  Player& player = Player::Instance();
  // The level is raised before the save starts, not in its completion, or the save could go out
  // with the old one.
  if (m_isTutorial) player.Set_Tutorial_Level(player.Get_Tutorial_Level() + 1);
  ServerLink::Get().Async_Start_DataSave(m_isTutorial ? kTutorialSaveSections : kFullSaveSections,
                                         UtilManager::void_void(this, [this] { Success_Save(); }), true);
}

// Runs whatever the save's outcome: the wait panel always closes and the buttons come on.
void GameOverController::Success_Save() {
  if (GameManager* hub = GameManager::Instance()) hub->Close_WaitPanel();
  UtilManager::Instance().Set_IsEscape(false);
  // Set_NextStage reads this flag: until it is set, a call there leaves the next-stage button off
  // even when the stage is open.
  m_isFinished = true;
  Show_Buttons(true);
  if (!m_isTutorial) Send_ResultEvents();
}

void GameOverController::Send_ResultEvents() {
  ServerLink& server = ServerLink::Get();
  platform::AnalyticsEvent& events = server.Get_AnalyticsEvent();
  const std::string id = server.Get_UserIndate();
  const std::string mode = Get_GameModeName();
  const std::string stage = Get_StageText();
  // A win is tested first, so a result with both flags set is sent as Win, and Quit stands for a
  // quit that was not won.
  const platform::StageStatus status = m_isWin    ? platform::StageStatus::Win
                                       : m_isQuit ? platform::StageStatus::Quit
                                                  : platform::StageStatus::Lose;
  const std::string stageName = ChartCell::Text(ChartManager::Instance().GetChart("Stage_Info"), m_nMainStage,
                                                "Name_" + LanguageManager::Get_Nation_Name());
  events.Stage(id, stageName, mode, stage, std::nullopt, status, m_nPlayTime, platform::AutoCombat::NotPresent);
  // Holds the id, mode and stage above by reference, so it must not outlive this call.
  auto play = [&](const std::string& item) {
    events.ItemPlay(id, item, platform::ItemCategory::Infrastructure, platform::ReferenceKind::Stages, mode, stage);
  };
  play(engine::Format("Commander_{0}", m_nUseCommanderCode));
  play(engine::Format("Tower_{0}", m_nUseCastle));
  Player& player = Player::Instance();
  // An equipped uuid that finds no relic sends no event.
  for (int uuid : player.Get_Array_EquippedRelic())
    if (const Relic* relic = player.Get_RelicOfUUID(uuid)) play(engine::Format("Relic_{0}", relic->Get_Code()));
  // The second amount is the gold held once the save has completed, not the balance before the
  // battle.
  events.CurrencyGet(id, "Gold", static_cast<float>(m_nTotalEarnGold), static_cast<float>(player.Get_Gold()),
                     platform::ReferenceKind::Stages, mode, stage);
}

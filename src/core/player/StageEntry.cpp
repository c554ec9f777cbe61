/*
 * Charges the player for a stage and starts its battle: the price comes from the chart, the
 * payment gates everything after it, and the scene change waits in the save's callback.
 */
#include "core/player/StageEntry.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "platform/Analytics.h"

int StageEntry::Get_StaminaPrice(int nMain, int nSub) {
  return ChartCell::Int(ChartManager::Instance().GetChart(engine::Format("Stage_{0}_Info", nMain)), nSub, "Stamina");
}

bool StageEntry::Enter(int nMain, int nSub, const std::function<void()>& whileSaving) {
  const int price = Get_StaminaPrice(nMain, nSub);
  Player& player = Player::Instance();
  // Payment comes first, so a refusal leaves the stored mode and stage as they were.
  if (!player.Minus_Stamina(price)) return false;
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
  SceneMoveDataManager::Set_Stage(nMain, nSub);
  ServerLink& server = ServerLink::Get();
  // The balance is read after the deduction: 30 stamina less a price of 5 is reported as 25.
  server.Get_AnalyticsEvent().CurrencyUse(server.Get_UserIndate(), "Stamina", static_cast<float>(price),
                                         static_cast<float>(player.Get_Stamina()), platform::ReferenceKind::Stages,
                                         "E_STAGE", engine::Format("{0}-{1}", nMain, nSub));
  if (whileSaving) whileSaving();
  server.Async_Start_DataSave("Money", [] { SceneLoadManager::Instance().Load_Scene("Game"); }, true);
  return true;
}

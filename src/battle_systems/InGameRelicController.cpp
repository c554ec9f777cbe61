/*
 * Builds the battle's relic effects from the player's equip slots and routes trigger codes to
 * them. Init must run before triggers arrive, since it fills both the effect list and the set of
 * codes that Check_UseRelic consults first.
 */
#include "battle_systems/InGameRelicController.h"

#include "battle_systems/InGameRelic_Kinds.h"
#include "core/player/Player.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"

void InGameRelicController::Init() {
  m_listInGameRelic.clear();
  m_dicContainRelicCode.clear();
  Player& player = Player::Instance();
  const std::vector<int>& slots = player.Get_Array_EquippedRelic();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const int uuid = slots[slot];
    // A negative id marks an empty slot, which is normal and not logged.
    if (uuid < 0) continue;
    const Relic* relic = player.Get_RelicOfUUID(uuid);
    if (!relic) {
      engine::Log::Warning("relic slot {0} names relic {1}, which the player does not hold: the slot stays empty",
                           slot, uuid);
      continue;
    }
    std::unique_ptr<InGameRelic> effect = InGameRelicFactory::Create(relic->Get_Code());
    if (!effect) {
      engine::Log::Warning("relic {0} has code {1}, which has no battle effect: the slot stays empty", uuid,
                           relic->Get_Code());
      continue;
    }
    effect->Init(uuid);
    // Two relics of the same code share one key here but keep separate effects in the list.
    m_dicContainRelicCode.try_emplace(relic->Get_Code(), 0);
    m_listInGameRelic.push_back(std::move(effect));
  }
}

bool InGameRelicController::Check_UseRelic(int _nCode, const std::string& _sEtc) {
  // Most triggers can end here without asking the player for each relic's code.
  if (!Has_Code(_nCode)) return false;
  for (const auto& effect : m_listInGameRelic) {
    if (effect->Get_Code() != _nCode) continue;
    // Drops the text of an earlier use, which would otherwise turn this one into a failure.
    effect->Clear_Failure();
    const bool fired = effect->Use(_sEtc);
    // The failure text decides, not the result alone: false with an empty text just means the
    // effect did not fire.
    if (effect->Get_Failure().empty()) return fired;
    const std::string text = engine::Format(kFailureText, _nCode, effect->Get_Failure());
    if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
    engine::Log::Error("{0}", text);
    return false;
  }
  return false;
}

void InGameRelicController::Set_Etc(int _nCode, const std::string& _sEtc) {
  for (const auto& effect : m_listInGameRelic)
    if (effect->Get_Code() == _nCode) effect->Set_Etc(_sEtc);
}

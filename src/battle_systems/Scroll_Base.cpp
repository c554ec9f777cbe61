/*
 * Carries one scroll from its grant to its use or sale. Init reads the rules of its code from the
 * ScrollController, Use checks them, starts the effect and tells relics, missions and statistics,
 * and both Use and Sell end by leaving the list row. A wave scroll goes on after that: the
 * controller and a small icon hold on to it while Check_Wave counts, until the effect is applied
 * or taken back.
 */
#include "battle_systems/Scroll_Base.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollFactory.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/Scroll_Shortly.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/EffectManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/Analytics.h"
#include "units/CastleController.h"

namespace {

using eStatus = GameManager::eStatus;
using eDirection = GameManager::eDirection;

constexpr int kUseMissions[] = {1, 12, 18, 31};
constexpr int kUseRelics[] = {12, 112, 113, 214, 114, 13};
constexpr int kSellRelic = 11;
constexpr int kSellRelic_2 = 108;
constexpr int kUseAchievement = 100;
constexpr int kPassiveCommander = 2;

// Refusal texts double as the result of Check_Refusal, so none of them may be 0, which stands for
// "allowed".
constexpr int kBattleOnlyText = 3023;
constexpr int kReadyOnlyText = 3024;
constexpr int kRunningText = 3025;

constexpr float kCastleUpgradeScale = 1.5f;
constexpr float kBarrierUpgradeScale = 0.8f;

ScrollController* Scrolls() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_scrollController : nullptr;
}

void Use_Relic(int trigger, const std::string& context) {
  if (GameManager* hub = GameManager::Instance(); hub && hub->m_relicController)
    hub->m_relicController->Check_UseRelic(trigger, context);
}

void Spawn_Upgrade(engine::Vec3 at, int sortOrder, float scale) {
  if (EffectManager* effects = EffectManager::Instance())
    effects->Spawn_Effect(EffectManager::eEffectType::UPGRADE, at.x, at.y, sortOrder, false, nullptr, scale, false,
                          false, 0);
}

}  // namespace

// Code, grade and row are set even without a controller; the rules and ability values then keep
// their defaults.
void Scroll_Base::Init(int code, ScrollInfoContent* row) {
  m_nCode = code;
  m_nGrade = ItemCodeManager::Get_Scroll_Grade(code);
  m_scrollInfoContent = row;
  ScrollController* scrolls = Scrolls();
  if (!scrolls) return;
  m_eScrollOption = scrolls->Get_ScrollOption(code);
  // Only wave scrolls can be barred from running twice, so the others count as repeatable without
  // asking the chart.
  m_isDuplicate = true;
  if (m_eScrollOption == eScrollOption::E_WAVE) {
    m_eWaveOption = scrolls->Get_WaveOption(code);
    m_nCurrWave = 0;
    m_nCheckWave = scrolls->Get_WaveNum(code);
    m_isDuplicate = scrolls->Get_IsDuplicate(code);
  }
  m_isOneShot = scrolls->Get_IsOneShot(code);
  // Registers the code as held, so that the random draws leave it out. Sell takes it off again,
  // while Use does not.
  if (m_isOneShot) scrolls->Add_OneShotScroll(code);
  m_ePossibleUse = scrolls->Get_PossibleUse(code);
  m_dicAbility = scrolls->Get_ScrollAbility(code);
}

// The row pointer is cleared before the row is told, so a second call does nothing. The row may
// drop the last reference, so callers hold one of their own and nothing here touches a member
// afterwards.
void Scroll_Base::Release() {
  ScrollInfoContent* row = m_scrollInfoContent;
  NullOfScrollContentInfo();
  if (row) row->Release(this);
}

float Scroll_Base::Get_Ability(int key) const {
  if (m_dicAbility)
    if (auto found = m_dicAbility->find(key); found != m_dicAbility->end()) return found->second;
  // A missing value is logged and read as 0, so an effect built on it runs with no strength
  // instead of failing.
  engine::Log::Error("Scroll_Info: scroll {0} has no ability value {1}; it counts as 0", m_nCode, key);
  return 0;
}

// Rounds down, not towards zero: 2.7 gives 2, but -0.5 gives -1.
int Scroll_Base::Get_Ability_Floor(int key) const { return static_cast<int>(std::floor(Get_Ability(key))); }

// ---------------- Use ----------------

int Scroll_Base::Check_Refusal() const {
  GameManager* hub = GameManager::Instance();
  // Without a GameManager the status is one that neither check below refuses.
  const eStatus status = hub ? hub->Get_StageStatus() : eStatus::E_SELECT_COMMANDER;
  // Only the opposite phase is refused: a battle scroll is turned down while getting ready, but
  // passes in the remaining states.
  if (m_ePossibleUse == ePossibleUse::E_BATTLE && status == eStatus::E_READY) return kBattleOnlyText;
  if (m_ePossibleUse == ePossibleUse::E_READY && status == eStatus::E_BATTLE) return kReadyOnlyText;
  // Asked last, so a scroll that is both in the wrong phase and already running shows the phase
  // notice.
  if (ScrollController* scrolls = Scrolls(); !m_isDuplicate && scrolls && !scrolls->Check_Duplicate(m_nCode))
    return kRunningText;
  return 0;
}

void Scroll_Base::Use() {
  // A refusal changes nothing: the scroll stays in its row and can be used later.
  if (const int refusal = Check_Refusal()) {
    if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(refusal));
    return;
  }
  // The row may hold the last reference; the scroll stays alive until its use is done.
  const std::shared_ptr<Scroll_Base> keep = weak_from_this().lock();
  // The effect comes first, so relics, the commander's passive skill and missions meet a battle
  // where it is already at work. Release comes last because it takes the scroll out of its row.
  Start_Effect();
  for (int trigger : kUseRelics) Use_Relic(trigger, "");
  if (GameManager* hub = GameManager::Instance(); hub && hub->m_commanderController)
    hub->m_commanderController->Use_Commander_Passive_Skill(kPassiveCommander, 0);
  Scroll_Use_InGameMission();
  if (Player::HasInstance()) Player::Instance().Add_Achievement_Progress(kUseAchievement, 1);
  Send_UseEvent();
  Release();
}

// An immediate scroll is finished here. Of the wave scrolls, E_ING takes effect now and is taken
// back at the end, while E_AFTER only starts its count.
void Scroll_Base::Start_Effect() {
  if (m_eScrollOption == eScrollOption::E_IMMEDIATLEY) {
    Use_Immediatley();
    return;
  }
  if (m_eWaveOption == eWaveOption::E_ING) Use_Wave();
  if (ScrollController* scrolls = Scrolls()) {
    // The controller must know the scroll before Use releases the row, since it goes on running
    // after leaving the list.
    scrolls->Add_WaveScroll(this);
    m_scrollShortly = scrolls->Add_ScrollShortly(m_nGrade, this);
  }
}

void Scroll_Base::Send_UseEvent() const {
  GameManager* hub = GameManager::Instance();
  ServerLink& link = ServerLink::Get();
  // Main and sub stage joined, such as "3-5"; empty without a GameManager.
  const std::string stage = hub ? engine::Format("{0}-{1}", hub->Get_MainStage(), hub->Get_SubStage()) : "";
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), platform::ItemCategory::Consumable,
                                    ScrollFactory::ClassNameOf(m_nCode), 1, platform::ReferenceKind::Stages,
                                    GameOverController::Get_GameModeName(), stage);
}

// Separate from Use because scrolls that go through the card picker are counted by
// Use_PendingUseScroll.
void Scroll_Base::Scroll_Use_InGameMission() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (hub->m_missionController)
    for (int mission : kUseMissions) hub->m_missionController->Check_Mission(mission, 0);
  hub->Add_Accumulate_UseScroll(m_nCode);
}

// ---------------- Waves ----------------

void Scroll_Base::Check_Wave() {
  // Called once per wave. With m_nCheckWave at 3, the first two calls only count; the third runs
  // Use_Wave for an E_AFTER scroll or Release_Wave for any other.
  ++m_nCurrWave;
  // Refreshed before the early return, so the shown count follows every wave and not just the
  // last.
  if (m_scrollShortly) m_scrollShortly->Refresh_Shortly_Information_WaveText();
  if (m_nCurrWave < m_nCheckWave) return;
  if (m_eWaveOption == eWaveOption::E_AFTER) Use_Wave();
  else Release_Wave();
  if (m_scrollShortly) m_scrollShortly->Release();
  // Cleared so that no later call reaches an icon already given back.
  m_scrollShortly = nullptr;
  if (ScrollController* scrolls = Scrolls()) scrolls->Add_RemoveScroll(this);
}

// ---------------- Sale ----------------

void Scroll_Base::Sell() {
  const std::shared_ptr<Scroll_Base> keep = weak_from_this().lock();
  ScrollController* scrolls = Scrolls();
  if (m_isOneShot && scrolls) scrolls->Remove_OneShotScroll(m_nCode);
  // The price is read once, so the payment, the notice, the relic and the statistics all show the
  // same amount; it is 0 without a controller.
  const int price = scrolls ? scrolls->Get_SellPrice(m_nCode) : 0;
  if (GameManager* hub = GameManager::Instance(); hub && hub->m_moneyController) hub->m_moneyController->Add_RedJelly(price);
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_RED_JELLY, std::to_string(price));
  // This relic gets the price as text, while the second one is triggered without a value.
  Use_Relic(kSellRelic, std::to_string(price));
  Use_Relic(kSellRelic_2, "");
  Release();
  // Still reads the code after the row has let go of the scroll, which works because of the
  // reference held above.
  Send_SellEvent(price);
}

void Scroll_Base::Send_SellEvent(int price) const {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemGet(link.Get_UserIndate(), platform::ItemCategory::Token, "RJ",
                                    static_cast<float>(price), platform::ReferenceKind::Trades, "Sell Scroll",
                                    ScrollFactory::ClassNameOf(m_nCode));
}

// ---------------- Upgrade display ----------------

void Scroll_Base::Castle_Barrier_Upgrade_Effect() {
  GameManager* hub = GameManager::Instance();
  CastleController* castle = hub ? hub->m_castleController : nullptr;
  if (castle) {
    // The castle and both barriers each get the effect at their own foot and sort order, with the
    // barriers' drawn smaller.
    Spawn_Upgrade(castle->Get_Castle_Bottom_Pos(), castle->Get_Castle_SortOrder(), kCastleUpgradeScale);
    for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT})
      Spawn_Upgrade(castle->Get_Barrier_Bottom_Pos(side), castle->Get_Barrier_SortOrder(side), kBarrierUpgradeScale);
  }
  // Played once for all three effects, and also when there is no castle to show them on.
  SoundManager::Instance().Play_EffectSound("Upgrade", true, true);
}

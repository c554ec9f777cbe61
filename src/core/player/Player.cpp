// Player: account level, currencies with their spending hooks, stamina cap and refill, lifetime totals,
// and the per-frame step of the player's timers.
#include "core/player/Player.h"

#include "battle/InGameTutorialController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/records/Counter.h"
#include "core/player/records/LevelChart.h"
#include "engine/Time.h"
#include "lobby/LobbyManager.h"
#include "core/services/ServerLink.h"
#include "social/QuestController.h"

namespace {

constexpr const char* kAccountChart = "Account_Level";

// One gold spend is offered to all three quests and to the achievement below; the jelly and
// stamina codes work the same way.
constexpr int kGoldQuests[3] = {3, 103, 203};
constexpr int kGoldAchievement = 2;
constexpr int kRainbowJellyQuests[3] = {4, 104, 204};
constexpr int kRainbowJellyAchievement = 3;
constexpr int kStaminaQuests[3] = {1, 101, 201};
constexpr int kStaminaAchievement = 1;

// Maps a kind to its array index. E_TOTAL (3) and values outside the enum give -1, which callers
// must test before indexing.
int StoneIndex(Player::eReinforceStone kind) {
  const int i = static_cast<int>(kind);
  return i >= 0 && i < Player::kReinforceStoneNum ? i : -1;
}

bool TutorialRunning() {
  InGameTutorialController* tutorial = InGameTutorialController::Instance();
  return tutorial && tutorial->Get_IsTutorial(-1);
}

}  // namespace

// The number of relic slots is fixed here from ItemCodeManager, and each slot starts at -1.
Player::Player() : m_nArrEquippedRelicUUID(ItemCodeManager::Get_Max_RelicEquipNum(), -1) {}

// ---------------- Account ----------------

int Player::Get_AccountLevel() const { return LevelChart::LevelOfExp(kAccountChart, m_nAccountExp, m_nAccountMaxLevel); }

int Player::Get_AccountNeedExp(int level) const {
  if (level < 0) return 0;
  // Levels from 29 up share the sum for index 29, so asking for level 35 gives the same threshold
  // as level 29.
  return LevelChart::SumNeedExp(kAccountChart, level < m_nAccountMaxLevel - 1 ? level : m_nAccountMaxLevel - 1);
}

int Player::Get_AccountMaxExpForMaxLevel() const { return LevelChart::SumNeedExp(kAccountChart, m_nAccountMaxLevel - 1); }

void Player::Add_AccountExp(int n) {
  m_nAccountExp = counter::Add(m_nAccountExp, n);
  // The level is derived from the experience, so the check has to follow the addition; any surplus
  // at the top level is cut back to the threshold.
  if (Get_AccountLevel() >= m_nAccountMaxLevel) m_nAccountExp = Get_AccountMaxExpForMaxLevel();
}

// ---------------- Currencies ----------------

int Player::Get_ReinforceStone(eReinforceStone kind) const {
  const int i = StoneIndex(kind);
  return i < 0 ? 0 : m_nArrReinforceStone[i];
}

void Player::Add_Gold(int n) {
  m_nGold = counter::Add(m_nGold, n);
  Refresh_LobbyGold();
}

void Player::Add_RainbowJelly(int n) {
  m_nRainbowJelly = counter::Add(m_nRainbowJelly, n);
  Refresh_LobbyRainbowJelly();
}

void Player::Add_ReinforceStone(eReinforceStone kind, int n) {
  const int i = StoneIndex(kind);
  if (i >= 0) m_nArrReinforceStone[i] = counter::Add(m_nArrReinforceStone[i], n);
}

bool Player::Minus_Gold(int n) {
  // This test precedes every change, so a refused spend leaves no trace. A spend of 0 succeeds,
  // but its hooks then report no progress and ask for no save.
  if (!Spendable(m_nGold, n)) return false;
  m_nGold -= n;
  m_nAccumulateGold = counter::Add(m_nAccumulateGold, n);
  Refresh_LobbyGold();
  Fire_SpendHooks(kGoldQuests, kGoldAchievement, n);
  return true;
}

bool Player::Minus_RainbowJelly(int n) {
  if (!Spendable(m_nRainbowJelly, n)) return false;
  m_nRainbowJelly -= n;
  m_nAccumulateRBJ = counter::Add(m_nAccumulateRBJ, n);
  Refresh_LobbyRainbowJelly();
  Fire_SpendHooks(kRainbowJellyQuests, kRainbowJellyAchievement, n);
  return true;
}

bool Player::Minus_Stamina(int n) {
  if (!Spendable(m_nStamina, n)) return false;
  m_nStamina -= n;
  m_nAccumulateStamina = counter::Add(m_nAccumulateStamina, n);
  Refresh_LobbyStamina();
  // Stamina may be held above the cap. With a cap of 50, spending 5 from 60 leaves 55, so the full
  // mark stays and no refill starts.
  if (m_nStamina < Get_Max_Stamima()) {
    m_isFull_Stamina = false;
    m_fRemain_FillStaminaTime = static_cast<float>(TimeManager::Get_Stamina_FillTime());
  }
  Fire_SpendHooks(kStaminaQuests, kStaminaAchievement, n);
  return true;
}

bool Player::Minus_ReinforceStone(eReinforceStone kind, int n) {
  const int i = StoneIndex(kind);
  if (i < 0 || !Spendable(m_nArrReinforceStone[i], n)) return false;
  m_nArrReinforceStone[i] -= n;
  m_nArrAccumulateReinforceStone[i] = counter::Add(m_nArrAccumulateReinforceStone[i], n);
  return true;
}

void Player::Fire_SpendHooks(const int (&questCodes)[3], int achievementCode, int n) {
  // Each hook answers 1 or 0, so the sum tells whether anything grew, and up to four changes share
  // a single save request.
  int changed = 0;
  for (int code : questCodes) changed += Add_Quest_Progress(code, n);
  changed += Add_Achievement_Progress(achievementCode, n);
  if (changed > 0) ServerLink::Get().Async_Start_DataSave("Quest", nullptr, true);
}

// ---------------- Stamina ----------------

int Player::Get_Max_Stamima() const {
  return ChartCell::Int(ChartManager::Instance().GetChart(kAccountChart), Get_AccountLevel(), "Max_Stamina");
}

void Player::Add_Stamina(int n) {
  m_nStamina = counter::Add(m_nStamina, n);
  Refresh_LobbyStamina();
  // Only sets the mark. It is cleared by Minus_Stamina when a spend goes below the cap, and by
  // Check_Fill_Stamina when the cap has risen.
  if (m_nStamina >= Get_Max_Stamima() && !m_isFull_Stamina) m_isFull_Stamina = true;
}

void Player::Check_Fill_Stamina() {
  // The cap depends on the account level, so stamina marked full can fall short after a level-up.
  // Without the full mark the running timer is left as it is.
  if (!m_isFull_Stamina || m_nStamina >= Get_Max_Stamima()) return;
  m_isFull_Stamina = false;
  m_isTickTime_Stamina = true;
  m_fRemain_FillStaminaTime = static_cast<float>(TimeManager::Get_Stamina_FillTime());
}

void Player::GapTime_Stamina(int gap) {
  const int fill = TimeManager::Get_Stamina_FillTime();
  const int cap = Get_Max_Stamima();
  if (m_nStamina < cap) {
    // With a fill time of 60, a gap of 150 gives 2 points, and the timer below is left with 60 -
    // 30 = 30 seconds.
    long long points = gap <= 0 ? 0 : gap / fill;
    // Trims the grant to the room left: at 49 of 50, those 2 points become 1. The sum is taken in
    // long long, so a huge gap cannot overflow it.
    if (m_nStamina + points > cap) points = cap - m_nStamina;
    Add_Stamina(static_cast<int>(points));
  }
  m_fRemain_FillStaminaTime = static_cast<float>(fill - gap % fill);
}

void Player::Tick_Stamina() {
  if (!m_isTickTime_Stamina || m_isFull_Stamina) return;
  // Stamina loaded or granted at the cap without passing through Add_Stamina is full too: a refill
  // must never lift it past the cap.
  if (m_nStamina >= Get_Max_Stamima()) {
    m_isFull_Stamina = true;
    return;
  }
  // Unscaled time keeps the refill running at real speed when the game's time scale changes.
  m_fRemain_FillStaminaTime -= engine::Time::unscaledDeltaTime();
  if (m_fRemain_FillStaminaTime > 0.0f) return;
  // The timer is rearmed for the next point, and one frame grants at most one. Longer absences are
  // counted by GapTime_Stamina.
  m_fRemain_FillStaminaTime = static_cast<float>(TimeManager::Get_Stamina_FillTime());
  Add_Stamina(1);
  ServerLink::Get().Async_Start_DataSave("Money", nullptr, false);
}

// ---------------- Progress hooks ----------------

int Player::Add_Quest_Progress(int code, int n) {
  // Progress made during the tutorial is not counted, so spends there also trigger no "Quest" save
  // through Fire_SpendHooks.
  if (TutorialRunning()) return 0;
  Quest_Info* quest = Find_Quest(code);
  if (!quest || n <= 0 || quest->Get_IsComplete()) return 0;
  quest->Add_Progress(n);
  // The record is updated first, so the window, if there is one, redraws from the new progress.
  if (QuestController* window = QuestController::Instance()) window->Refresh_Quest_Progress(code);
  return 1;
}

int Player::Add_Achievement_Progress(int code, int n) {
  if (TutorialRunning()) return 0;
  Achievement_Info* achievement = Find_Achievement(code);
  // The level limit is looked up per achievement code; once it is reached, further progress is
  // refused and 0 is returned.
  if (!achievement || n <= 0 || achievement->Get_Level() >= ItemCodeManager::Get_Achievement_MaxLevel(code)) return 0;
  achievement->Add_Progress(n);
  if (QuestController* window = QuestController::Instance()) window->Refresh_Achievement_Progress(code);
  return 1;
}

// ---------------- Lifetime totals ----------------

int Player::Get_AccumulateReinforceStone(eReinforceStone kind) const {
  const int i = StoneIndex(kind);
  return i < 0 ? 0 : m_nArrAccumulateReinforceStone[i];
}

void Player::Set_AccumulateReinforceStone(eReinforceStone kind, int n) {
  const int i = StoneIndex(kind);
  // Overwrites the total instead of adding to it; the growth from spending happens in
  // Minus_ReinforceStone. An invalid kind is ignored.
  if (i >= 0) m_nArrAccumulateReinforceStone[i] = n;
}

// ---------------- Per-frame step ----------------

void Player::Update() {
  // Gacha, box and subscription timers are each gated by their own flag, so they can be started
  // separately.
  if (m_isTickTime_Gacha)
    for (auto& [type, offers] : m_dicGacha)
      for (Gacha& offer : offers) offer.TickTime();
  if (m_isTickTime_Box) {
    // By id, so a box that leaves the player while ticking does not upset the walk.
    std::vector<int> ids;
    for (const auto& entry : m_dicBox) ids.push_back(entry.first);
    // Each box is looked up again just before its tick, so an id removed earlier in this walk
    // gives null and is skipped.
    for (int uuid : ids)
      if (Box_Base* box = Get_Box_OfUUID(uuid)) box->Tick_Time();
  }
  // Needs no flag test here because Tick_Stamina checks its own.
  Tick_Stamina();
  if (m_isTickTime_Subscribe)
    for (auto& [uuid, item] : m_dicStoreItem_Subscribe) item.TickTime();
}

// ---------------- Lobby and window refreshes ----------------

void Player::Refresh_LobbyGold() {
  // Currencies can change while no lobby exists; the refresh is then skipped and the amount itself
  // is unaffected.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Set_GoldText();
}

void Player::Refresh_LobbyRainbowJelly() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Set_RainbowJellyText();
}

void Player::Refresh_LobbyStamina() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Set_StaminaText();
}

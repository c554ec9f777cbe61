/*
 * Fills the stage card and gathers its ranking over several frames. Open stores the stage and its
 * chart, then draws the figures, the rewards and whatever ranking is already kept. A refresh
 * starts a chain: Request_Page runs on the backend's worker, Update notices the raised flag, and
 * Take_Page adds the rows and either asks for the next page or lets End_Chain sort and redraw. The
 * chain has its own key and indices, apart from those of the stage on show, and m_sLoadingKey is
 * non-empty exactly while it runs.
 */
#include "lobby/stage/StageInformation.h"

#include "backend/BackendService.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/LobbyNotice.h"
#include "lobby/stage/StageInfo_Rank.h"
#include "lobby/stage/StageInfo_RewardItem.h"
#include "lobby/stage/StageInformationRanking.h"
#include "server/BackendManager.h"

namespace {

constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

/// A count of the player's own: "-" until there is one.
std::string CountText(int value) { return value <= 0 ? "-" : UtilManager::CalcMoneyToString(value); }

/// The operator's nickname from the service's settings; a failure when it cannot be read.
backend::BackendResult Read_OperatorName(backend::BackendService& s, std::string& name) {
  backend::BackendResult answer = s.GetOperatorNickname();
  const nlohmann::json& value = answer.returnValue;
  if (!answer.isSuccess) return answer;
  // An answer of the wrong shape becomes a failure too, so the caller has a single case to handle.
  if (!value.is_object() || !value.contains("operatorNickname") || !value["operatorNickname"].is_string())
    return backend::BackendResult::Fail("502", "BadAnswer", "the operatorNickname answer holds no text");
  name = value["operatorNickname"].get<std::string>();
  return answer;
}

}  // namespace

void StageInformation::Awake() {
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
  if (m_rankRefreshButton) m_rankRefreshButton->onClick.AddListener([this] { OnClick_Refresh_Rank(); });
}

// The dash keeps pairs apart: 1 and 12 give "1-12", 11 and 2 give "11-2", where bare digits would
// give "112" for both.
std::string StageInformation::Get_Key(int nMainStage, int nSubStage) {
  return engine::Format("{0}-{1}", nMainStage, nSubStage);
}

bool StageInformation::Has_Rank(int nMainStage, int nSubStage) const {
  return m_dicRankInfo.count(Get_Key(nMainStage, nSubStage)) > 0;
}

void StageInformation::Open(int nMainStage, int nSubStage, UtilManager::void_void escapeMethod) {
  m_nMainStage = nMainStage;
  m_nSubStage = nSubStage;
  m_escapeMethod = std::move(escapeMethod);
  // The chart must be set before the Init calls below, which read their cells from m_jd_StageInfo.
  m_jd_StageInfo = ChartManager::Instance().GetChart(engine::Format("Stage_{0}_Info", nMainStage));
  Init_StageInfo();
  Init_ClearReward();
  Init_Rank();
  if (m_canvasGroupController) m_canvasGroupController->Alpha_Up(kFadeSpeed);
  // While the card is open, escape closes it; OnClick_Close puts back the handler passed to Open.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &StageInformation::OnClick_Close));
}

// A running ranking chain is not cancelled here; its rows are still gathered under their own key.
void StageInformation::OnClick_Close() {
  if (m_canvasGroupController) m_canvasGroupController->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
}

void StageInformation::Init_StageInfo() {
  SetText(m_stageInfo_TotalWaveTxt, ChartCell::Text(m_jd_StageInfo, m_nSubStage, "WaveNum"));
  const Stage_Info* record = Player::Instance().Get_StageInfo(m_nMainStage);
  SetText(m_stageInfo_ClearCountTxt, CountText(record ? record->Get_ClearCount(m_nSubStage) : 0));
  const int total = record ? record->Get_Accumulate_PlayTime(m_nSubStage) : 0;
  SetText(m_stageInfo_TotalPlayTimeTxt, total <= 0 ? "-" : UtilManager::CalcTimeToString(total));
  // Having no best time is marked by kNoBestTime, not by zero, so it is compared with that
  // constant.
  const int best = record ? record->Get_Best_PlayTime(m_nSubStage) : Stage_Info::kNoBestTime;
  SetText(m_stageInfo_BestPlayTimeTxt, best == Stage_Info::kNoBestTime ? "-" : UtilManager::CalcTimeToString(best));
}

// Grows the list of items until the index exists and reuses them from one stage to the next.
// Returns nullptr when no item can be made, which the caller must check.
StageInfo_RewardItem* StageInformation::RewardItem(size_t index) {
  while (m_listItem.size() <= index) {
    engine::Object* made = m_rewardItemObjPrefab ? m_rewardItemObjPrefab->Instantiate(m_contentTr) : nullptr;
    auto* item = made ? made->GetComponent<StageInfo_RewardItem>() : nullptr;
    if (!item) {
      engine::Log::Error("the stage information has no reward item template");
      return nullptr;
    }
    // A new item starts hidden and appears when its Init runs.
    item->Release();
    m_listItem.push_back(item);
  }
  return m_listItem[index];
}

void StageInformation::Init_ClearReward() {
  const std::vector<std::string> entries =
      ChartCell::Split(ChartCell::Text(m_jd_StageInfo, m_nSubStage, "Victory_Reward"), '/');
  for (size_t i = 0; i < entries.size(); ++i)
    if (StageInfo_RewardItem* item = RewardItem(i)) item->Init(entries[i]);
  // Items left from a stage with more rewards are hidden: after five entries, a stage with three
  // hides items 3 and 4.
  for (size_t i = entries.size(); i < m_listItem.size(); ++i) m_listItem[i]->Release();
}

void StageInformation::Init_Rank() {
  // Everything is set to the empty view first, so the early returns below leave no rows of the
  // stage shown before.
  for (StageInfo_Rank* row : m_arrStageInfo_Rank) row->Release();
  Show(m_myRank_FullObject, false);
  Show(m_myRank_EmptyObject, true);
  const std::string key = Get_Key(m_nMainStage, m_nSubStage);
  auto ranked = m_dicRankInfo.find(key);
  const bool isRanked = ranked != m_dicRankInfo.end();
  if (m_rankRefreshButton) {
    // The key alone decides: a ranking that was read and found empty also keeps the button off.
    m_rankRefreshButton->interactable = !isRanked;
    if (auto* tint = m_rankRefreshButton->gameObject()->GetComponent<engine::Image>())
      tint->color = isRanked ? kDisabledTint : engine::Color::White();
  }
  if (!isRanked) return;
  const std::vector<UtilManager::stRankInfo>& list = ranked->second;
  for (size_t i = 0; i < list.size() && i < m_arrStageInfo_Rank.size(); ++i) m_arrStageInfo_Rank[i]->Init(list[i]);
  // The key is in both maps or in neither, so this lookup finds the stored place and adds no
  // entry.
  const int place = m_dicMyRank[key];
  if (place < 0) return;
  Show(m_myRank_FullObject, true);
  Show(m_myRank_EmptyObject, false);
  const Stage_Info* record = Player::Instance().Get_StageInfo(m_nMainStage);
  if (m_myRank_CommanderImage)
    m_myRank_CommanderImage->sprite =
        engine::Format("Commander_{0}", record ? record->Get_Best_PlayTime_Commander(m_nSubStage) : 0);
  // Places count from 0, so the fastest player's 0 is shown as 1.
  SetText(m_myRank_RankNumText, UtilManager::CalcMoneyToString(place + 1));
}

// The key is entered before the first page is asked, so a second press for the stage asks nothing.
void StageInformation::OnClick_Refresh_Rank() {
  const std::string key = Get_Key(m_nMainStage, m_nSubStage);
  // One chain runs at a time, since all chains share m_page and the loading fields.
  if (m_dicRankInfo.count(key) || Get_IsLoading()) return;
  m_dicRankInfo[key] = {};
  m_dicMyRank[key] = -1;
  // The chain remembers its own stage because Open may change the shown one before the last page
  // arrives.
  m_sLoadingKey = key;
  m_nLoadingMain = m_nMainStage;
  m_nLoadingSub = m_nSubStage;
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  // An empty start key asks for the first page.
  Request_Page("");
}

// The first page also reads the operator's nickname, so a change of the setting counts from the next
// ranking on.
void StageInformation::Request_Page(const std::string& sStartKey) {
  // The worker's function captures this shared pointer and not the window, so it must not touch
  // members of the window.
  std::shared_ptr<stPageInFlight> page = m_page;
  BackendManager::Instance().RunToSlot(
      [page, sStartKey](backend::BackendService& s) {
        if (sStartKey.empty()) {
          backend::BackendResult name = Read_OperatorName(s, page->sOperatorName);
          // A failed name read is returned as the page's answer, so the chain ends there instead
          // of ranking the operator among the players.
          if (!name.isSuccess) return name;
        }
        // Later pages skip the name read and use the one the first page left in stPageInFlight.
        return s.ReadPublicRows(StageInformationRanking::kTable, StageInformationRanking::kPageSize, sStartKey);
      },
      &page->bro, &page->isSuccess_GetCloudData, [page] {});  // holds the page until its flag is up
}

void StageInformation::Update() {
  // The exchange lowers the flag as it reads it, so an answer is taken once and the next page can
  // raise it again.
  if (m_page->isSuccess_GetCloudData.exchange(false, std::memory_order_acq_rel)) Take_Page();
}

void StageInformation::Take_Page() {
  // The rows are added under the chain's key, whichever stage the card shows now.
  const StageInformationRanking::stPage page = StageInformationRanking::Add_Page(
      m_page->bro, m_nLoadingMain, m_nLoadingSub, m_page->sOperatorName, m_dicRankInfo[m_sLoadingKey]);
  if (!page.isRead) {
    engine::Log::Warning("the ranking of stage {0} stops at a page that cannot be read: {1}", m_sLoadingKey,
                         m_page->bro.isSuccess ? "the answer holds no rows" : m_page->bro.ToString());
    return End_Chain(true);
  }
  // The next request may reuse m_page because the rows of this answer are already copied out and
  // its flag is down.
  if (!page.sNextKey.empty()) return Request_Page(page.sNextKey);
  End_Chain(false);
}

// A failure keeps what the earlier pages gathered; with nothing gathered the stage is not ranked, so
// the refresh stays open for another try.
void StageInformation::End_Chain(bool isFailed) {
  // The key is copied before it is cleared, since the rest of the method still needs it while
  // Get_IsLoading already answers false.
  const std::string key = m_sLoadingKey;
  m_sLoadingKey.clear();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  if (isFailed) Lobby_Notice(kRankFailText);
  if (isFailed && m_dicRankInfo[key].empty()) {
    // Both maps lose the key together; Init_Rank then finds no ranking and turns the button on
    // again.
    m_dicRankInfo.erase(key);
    m_dicMyRank.erase(key);
  } else {
    Sort_RankData(key);
  }
  // Draws the stage on show, which need not be the one whose chain just ended.
  Init_Rank();
}

// Runs once, after the last page: sorting also cuts the list to its top rows, so rows added later
// would be ranked against a shortened list. An empty list keeps the place of -1 set at the
// refresh.
void StageInformation::Sort_RankData(const std::string& key) {
  std::vector<UtilManager::stRankInfo>& list = m_dicRankInfo[key];
  if (list.empty()) return;
  m_dicMyRank[key] = StageInformationRanking::Sort_RankData(list, Player::Instance().Get_Name());
}

bool StageInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  // The template comes as a name to load from the asset bundles, not as a scene reference like the
  // others.
  if (name == "m_rewardItemObjPrefab") {
    std::string templateName;
    if (!engine::prop::Read(value, templateName)) return false;
    m_rewardItemObjPrefab = AssetBundleManager::Instance().LoadGameObject(templateName);
    return true;
  }
  if (name == "m_canvasGroupController") return ReadRef(value, m_canvasGroupController);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_stageInfo_TotalWaveTxt") return ReadRef(value, m_stageInfo_TotalWaveTxt);
  if (name == "m_stageInfo_ClearCountTxt") return ReadRef(value, m_stageInfo_ClearCountTxt);
  if (name == "m_stageInfo_TotalPlayTimeTxt") return ReadRef(value, m_stageInfo_TotalPlayTimeTxt);
  if (name == "m_stageInfo_BestPlayTimeTxt") return ReadRef(value, m_stageInfo_BestPlayTimeTxt);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_arrStageInfo_Rank") return engine::prop::ReadRefs(value, m_arrStageInfo_Rank);
  if (name == "m_rankRefreshButton") return ReadRef(value, m_rankRefreshButton);
  if (name == "m_myRank_EmptyObject") return ReadRef(value, m_myRank_EmptyObject);
  if (name == "m_myRank_FullObject") return ReadRef(value, m_myRank_FullObject);
  if (name == "m_myRank_CommanderImage") return ReadRef(value, m_myRank_CommanderImage);
  if (name == "m_myRank_RankNumText") return ReadRef(value, m_myRank_RankNumText);
  return Behaviour::SetProperty(name, value);
}

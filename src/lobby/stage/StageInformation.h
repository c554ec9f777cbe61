// The information card of one sub-stage, opened from the stage panel: its wave count, the player's clear
// count, play time and best time, the victory rewards it can pay, and on request the three fastest
// players with the player's own place. A ranking is read from the public table page by page on the
// backend's worker and kept for the rest of the lobby visit.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendResult.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"

class CanvasGroupController;
class StageInfo_Rank;
class StageInfo_RewardItem;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StageInformation : public engine::Behaviour {
 public:
  /// The toast of a ranking page that could not be read.
  static constexpr int kRankFailText = 9201;
  static constexpr float kFadeSpeed = 3;

  void Open(int nMainStage, int nSubStage, UtilManager::void_void escapeMethod);
  void OnClick_Close();
  /// Reads the shown stage's ranking unless it was read (or is being read) in this lobby visit.
  void OnClick_Refresh_Rank();

  /// Tells every pair of main stage and sub-stage apart.
  static std::string Get_Key(int nMainStage, int nSubStage);
  /// Whether the ranking of the stage has been read, or is being read, in this lobby visit.
  bool Has_Rank(int nMainStage, int nSubStage) const;
  bool Get_IsLoading() const { return !m_sLoadingKey.empty(); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  CanvasGroupController* m_canvasGroupController = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Text* m_stageInfo_TotalWaveTxt = nullptr;
  engine::Text* m_stageInfo_ClearCountTxt = nullptr;
  engine::Text* m_stageInfo_TotalPlayTimeTxt = nullptr;
  engine::Text* m_stageInfo_BestPlayTimeTxt = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_rewardItemObjPrefab;
  engine::Object* m_contentTr = nullptr;
  std::vector<StageInfo_Rank*> m_arrStageInfo_Rank;
  engine::Button* m_rankRefreshButton = nullptr;
  engine::Object* m_myRank_EmptyObject = nullptr;
  engine::Object* m_myRank_FullObject = nullptr;
  engine::Image* m_myRank_CommanderImage = nullptr;
  engine::Text* m_myRank_RankNumText = nullptr;

  // --- State ---
  UtilManager::void_void m_escapeMethod;
  int m_nMainStage = 0;
  int m_nSubStage = 0;
  const nlohmann::json* m_jd_StageInfo = nullptr;
  std::vector<StageInfo_RewardItem*> m_listItem;
  /// Stage key → its ranking rows; a key is entered before the first page is asked.
  std::map<std::string, std::vector<UtilManager::stRankInfo>> m_dicRankInfo;
  /// Stage key → the player's 0-based place, -1 for none.
  std::map<std::string, int> m_dicMyRank;

  // The page in flight: the worker writes the answer (and, for the first page, the operator's nickname)
  // and then raises the flag with release; the frame's poll takes the flag with acquire before it reads.
  // The worker holds the page too, so an answer that comes after the window was destroyed (the scene
  // changed while a page was asked) lands in memory that is still there.
  struct stPageInFlight {
    backend::BackendResult bro;
    std::atomic<bool> isSuccess_GetCloudData{false};
    std::string sOperatorName;  // written on the worker with the first page
  };
  std::shared_ptr<stPageInFlight> m_page = std::make_shared<stPageInFlight>();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init_StageInfo();
  void Init_ClearReward();
  void Init_Rank();
  StageInfo_RewardItem* RewardItem(size_t index);
  void Request_Page(const std::string& sStartKey);
  void Take_Page();
  void End_Chain(bool isFailed);
  void Sort_RankData(const std::string& key);

  std::string m_sLoadingKey;     // the key whose pages are being read, "" when none
  int m_nLoadingMain = 0;
  int m_nLoadingSub = 0;
};

// The profile tab of the account window: nickname, level and experience, the lifetime totals spent,
// what is held, the card collection per grade and the account's two level-up reward lists, with the
// icon picker and the account growth package's button.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Account_ProfileIcon;
class LevelUpRewardObject;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_Profile : public engine::Behaviour {
 public:
  /// The account growth package of the store's package tab.
  static constexpr int kBoostPackageUUID = 1005;

  /// In order: profile, totals, holdings, collection, level-up rewards.
  void Init();
  void Init_Profile();
  void Init_Accumulate();
  void Init_MoneyStatus();
  void Init_Collection();
  /// Builds the reward rows on the first call of the lobby scene, refreshes them afterwards.
  void Init_LevelUpReward();
  void Refresh_ProfileIcon();
  void OnClick_ProfileIcon_Edit();
  void OnClick_Purchase_Boost();

  const std::vector<LevelUpRewardObject*>& Get_NormalRewards() const { return m_listLevelUpReward; }
  const std::vector<LevelUpRewardObject*>& Get_BoostRewards() const { return m_listLevelUpReward_Boost; }
  const std::vector<int>& Get_CollectCardMaxNum() const { return m_nArrCollectCardMaxNum; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_profileImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_expPercentText = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Image* m_expProgressImage = nullptr;
  engine::Text* m_playTimeText = nullptr;
  engine::Text* m_usageGoldText = nullptr;
  engine::Text* m_usageRBJText = nullptr;
  engine::Text* m_usageStaminaText = nullptr;
  engine::Text* m_goldText = nullptr;
  engine::Text* m_rbjText = nullptr;
  engine::Text* m_staminaText = nullptr;
  std::vector<engine::Text*> m_arrReinforceStoneText;
  std::vector<engine::Text*> m_arrCollectCardNumText;
  /// The reward rows' template, how many rows each list has and where each list's rows go.
  std::string m_sLevelUpRewardTemplate;
  int m_nLevelUpRewardNum = 0;
  engine::Object* m_levelUpRewardContent = nullptr;
  engine::Object* m_levelUpRewardBoostContent = nullptr;
  /// Covers the boost list and offers the growth package while it is not bought.
  engine::Object* m_boostLockPanel = nullptr;
  engine::Button* m_purchaseBoostButton = nullptr;
  engine::Button* m_profileIconEditButton = nullptr;
  Account_ProfileIcon* m_profileIcon = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_LevelUpReward();
  /// One list's rows from the chart's `column`, the first `claimed` marked claimed.
  void Init_RewardList(const std::vector<LevelUpRewardObject*>& rows, const char* column, int claimed);

  std::vector<int> m_nArrCollectCardMaxNum;
  std::vector<LevelUpRewardObject*> m_listLevelUpReward;
  std::vector<LevelUpRewardObject*> m_listLevelUpReward_Boost;
  bool m_isLevelUpRewardInit = false;
};

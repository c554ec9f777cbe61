// The commander detail of the account window: portrait, name, level and experience, the two skills with
// their bubble, the characteristic rows (one choice per reached level, kept in the player's record and
// saved when the detail closes), the start cards and the commander's level-up rewards.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"

class Account_CommanderCharacteristic;
class Account_CommanderStartCard;
class Account_CommanderUnitDetail;
class Account_Commander_EquipStartCard;
class Commander;
class LevelUpRewardObject;
class VerticalContentSizeController;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_CommanderDetail : public engine::Behaviour {
 public:
  /// The commander growth package of the store's package tab.
  static constexpr int kBoostPackageUUID = 1004;

  void Open(int nCommanderCode);
  /// Closes the bubbles and the detail, gives the back key to the account window, and saves
  /// "Commander" when a characteristic was chosen since the opening.
  void OnClick_Close();
  void OnClick_Commander_Skill(int nIndex);
  void Open_Skill_Explanation(engine::Vec3 position, int nIndex);
  void Close_Skill_Explanation();
  void Open_Characteristic_Explanation(engine::Vec3 position, int nLevel, int nIndex);
  void Close_Characteristic_Explanation();
  void Refresh_Commander_Characteristic(int nLevel);
  /// After an option of a reached level was chosen: its row redrawn, the change remembered, the tile's
  /// mark checked and the sound played.
  void Select_Characteristic(int nLevel);
  void Init_LevelUpReward();
  void OnClick_Purchase_Boost();
  /// Makes the 16 start-card slots on the first call; fills them from the commander's deck and record.
  void Init_StartCard();
  /// A slot's tap: an empty slot opens the picker, a filled one its ant's card (with the change button
  /// when `isChange`), whose close comes back to the detail.
  void Open_StartCard_MoreInformation(Account_CommanderStartCard* slot, bool isChange);
  /// The picker of the slot last tapped.
  void Open_Equip_SelectCard();
  /// An ant's card without the change button; `escapeMethod` runs the back key once it closes.
  void Open_StartCard_MoreInformation_2(int nAntCode, UtilManager::void_void escapeMethod);
  const std::vector<Account_CommanderStartCard*>& Get_StartCards() const { return m_listStartCard; }

  int Get_CommanderCode() const { return m_nCommanderCode; }
  bool Get_IsOpen() const;
  bool Get_IsChange_Characteristic() const { return m_isChange_Characteristic; }
  const std::vector<Account_CommanderCharacteristic*>& Get_Characteristics() const { return m_listCharacteristics; }
  const std::vector<LevelUpRewardObject*>& Get_NormalRewards() const { return m_listLevelUpReward; }
  const std::vector<LevelUpRewardObject*>& Get_BoostRewards() const { return m_listLevelUpReward_Boost; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_commanderImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_expPercentText = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Image* m_expProgressImage = nullptr;
  engine::Image* m_skill_0_Img = nullptr;
  engine::Image* m_skill_1_Img = nullptr;
  engine::Object* m_skillExpPanel = nullptr;
  engine::Text* m_skillNameText = nullptr;
  engine::Text* m_skillExpText = nullptr;
  std::array<engine::Text*, 3> m_arrSkillCostText{};
  std::string m_sCharacteristicTemplate;
  engine::Object* m_characteristicContent = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Object* m_characteristicExpPanel = nullptr;
  engine::Text* m_characteristicExpText = nullptr;
  std::string m_sLevelUpRewardTemplate;
  int m_nLevelUpRewardNum = 0;
  engine::Object* m_levelUpRewardContent = nullptr;
  engine::Object* m_levelUpRewardBoostContent = nullptr;
  /// Covers the rewards of a commander not owned.
  engine::Object* m_rewardLockPanel = nullptr;
  /// Covers the boost list while the commander growth package is not bought.
  engine::Object* m_boostLockPanel = nullptr;
  engine::Button* m_purchaseBoostButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  std::string m_sStartCardTemplate;
  engine::Object* m_startCardContent = nullptr;
  Account_Commander_EquipStartCard* m_equipStartCard = nullptr;
  Account_CommanderUnitDetail* m_unitDetail = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init_Header();
  void Init_Characteristics();
  void Init_RewardList(const std::vector<LevelUpRewardObject*>& rows, bool isBoost);

  /// The shown commander's record, nullptr when it is not owned.
  Commander* Record() const;

  int m_nCommanderCode = -1;
  const nlohmann::json* m_jd_Commander = nullptr;
  std::vector<Account_CommanderCharacteristic*> m_listCharacteristics;
  std::vector<LevelUpRewardObject*> m_listLevelUpReward;
  std::vector<LevelUpRewardObject*> m_listLevelUpReward_Boost;
  bool m_isChange_Characteristic = false;
  std::vector<Account_CommanderStartCard*> m_listStartCard;
  Account_CommanderStartCard* m_selectStartCard = nullptr;
};

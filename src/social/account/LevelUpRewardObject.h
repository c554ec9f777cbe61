// One level-up reward row: every fifth level of the account or of an owned commander pays rainbow jelly,
// once. A list's claims are counted; the rows are claimed strictly in order, so the saved count always
// names exactly the claimed rows: only the row whose index equals the count can be claimed, and a boost
// row also needs its growth package.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Commander;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class LevelUpRewardObject : public engine::Behaviour {
 public:
  enum class eRewardType { E_ACCOUNT = 0, E_COMMANDER = 1 };
  enum class eItemType { E_RBJ = 0 };
  /// Row i of a list belongs to level this × (i + 1).
  static constexpr int m_nLevelUpReward_PerLevel = 5;

  /// Makes a list's rows from the row template under the content; empty when the template is missing.
  static std::vector<LevelUpRewardObject*> Make_List(const std::string& sTemplate, int nNum, engine::Object* content,
                                                     bool isBoost);
  /// `sEtc` is the commander code as decimal text for a commander row, empty for an account row.
  void Init(eRewardType eRewardType, int nNeedLevel, int nNum, bool isGet, const std::string& sEtc);
  void Lock();
  void UnLock();
  /// Claimed rows stay locked with their check; the others lock or unlock by whether they are claimable.
  void Refresh();
  void OnClick_Get();

  bool Get_IsGet() const { return m_isGet; }
  bool Get_IsClaimable() const;
  int Get_NeedLevel() const { return m_nNeedLevel; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  eItemType m_eItemType = eItemType::E_RBJ;
  bool m_isBoost = false;
  engine::Button* m_getButton = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Image* m_lockPanel = nullptr;
  engine::Object* m_checkImgObject = nullptr;

  eRewardType m_eRewardType = eRewardType::E_ACCOUNT;
  int m_nNeedLevel = 0;
  int m_nNum = 0;
  bool m_isGet = false;
  std::string m_sEtc;

 protected:
  void Awake() override;

 private:
  /// The commander of a commander row, nullptr when it is not owned (or for an account row).
  Commander* Get_Commander() const;
  /// The account level, or the row's commander's level (0 when not owned).
  int Get_CurrentLevel() const;
  /// The list's claim count, -1 for a commander not owned.
  int Get_ClaimCount() const;
  bool Get_IsEntitled() const;
  /// Adds one claim to the row's list; the save section that holds it, empty when nothing was claimed.
  std::string Add_Claim();
  void Set_LockState();
  /// The other rows of the same list, which the claim may have made claimable.
  void Refresh_List();
};

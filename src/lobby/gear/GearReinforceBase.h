// What the three reinforce panels share whatever their family: the gold, stones and experience that the
// picked materials and the stone buttons put in, the preview of the levels they reach (capped at 50,
// where further materials and stones are refused), the payment and the commit that raises the target,
// records the achievement and saves. Each family supplies its target, its material list and the lines
// that show the target's stats.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "platform/Analytics.h"

class CanvasGroupController;
namespace engine {
class Button;
class Dropdown;
class Image;
class Text;
class Toggle;
}  // namespace engine

class GearReinforceBase : public engine::Behaviour {
 public:
  static constexpr int kMaxLevel = 50;
  static constexpr int kMaxLevelText = 1020;
  static constexpr int kNoGoldText = 156;

  /// What a family's panel is: its chart, stone kind, achievement, save section and analytics categories.
  struct stFamily {
    const char* sChart;
    Player::eReinforceStone eStone;
    int nAchievementCode;
    /// The family's save section, saved after "Money" (and before "Quest" when the achievement counted).
    const char* sSection;
    platform::ItemCategory eItemCategory;
    /// The reference category of the materials' item-use events.
    const char* sMaterialCategory;
  };

  /// A material of that grade and level was picked: its experience and gold are added; false (and
  /// nothing added) while the preview is at the cap.
  bool Add_Material(int grade, int level);
  void Remove_Material(int grade, int level);
  /// A stone button: n more (or fewer) stones put in, ignored beyond the stones held, below none, or
  /// adding at the cap.
  void OnClick_Add_ReinforceStone(int n);
  void OnClick_Reinforce();
  void OnClick_Close();
  void Success_DataSave();
  void OnValueChanged_Sort(const engine::Dropdown& dropdown);
  void OnValueChanged_BatchReinforce(int grade);
  /// Turns every batch toggle off without tapping any tile.
  void Init_Toggle();
  int Get_MaxLevel() const { return kMaxLevel; }
  bool Get_IsOpen() const;

  /// The experience one material gives: its grade's base plus a tenth of it per level, rounded down, in
  /// single precision.
  static int Material_Exp(int baseExp, int level);

  int Get_UseReinforceStoneNum() const { return m_nUseReinforceStoneNum; }
  int Get_NeedGoldNum() const { return m_nNeedGoldNum; }
  int Get_AddExp() const { return m_nAddExp; }
  bool Get_IsMaxLevel() const { return m_isMaxLevel; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_eSortOrder = 0;
  engine::Object* m_contentTr = nullptr;
  engine::Text* m_possessionGoldText = nullptr;
  engine::Text* m_PossessionReinforceStoneText = nullptr;
  engine::Text* m_needGoldText = nullptr;
  engine::Text* m_expText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_addLevelText = nullptr;
  engine::Image* m_selectBGImage = nullptr;
  engine::Image* m_selectImage = nullptr;
  engine::Image* m_expProgressImg = nullptr;
  std::vector<engine::Toggle*> m_arrDecomToggle;
  std::vector<engine::Button*> m_arrStoneButton;
  /// The step each stone button passes, positive to add and negative to take back.
  std::vector<int> m_nArrStoneStep;
  engine::Button* m_reinforceButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Dropdown* m_dropDown_Sort = nullptr;

 protected:
  /// The target's numbers that the preview and the commit read.
  struct stTarget {
    int nGrade, nLevel, nExp;
  };

  explicit GearReinforceBase(const stFamily& family) : m_family(family) {}
  void Awake() override;

  /// Opening on the kept target: the chart, the list, the counters and every text, then the fade-in.
  void Open_Panel();
  /// The target, or none once it is no longer held.
  virtual std::optional<stTarget> Target() const = 0;
  /// Adds levels to the target and sets its experience.
  virtual void Raise_Target(int addLevels, int exp) = 0;
  virtual void Rebuild_List() = 0;
  virtual void Sort_List() = 0;
  virtual void Batch(int grade, bool isOn) = 0;
  /// Sends each picked material's item-use event, removes it from the player and frees its tile.
  virtual void Consume_Picked(const std::string& targetName) = 0;
  /// The level, name and stat lines of the target; addLevels > 0 shows what the preview adds.
  virtual void Show_Lines(int addLevels) = 0;
  /// The target's analytics name.
  virtual std::string Target_Name() const = 0;
  /// The family's storage list redrawn with the target selected; the target's bonuses rebuilt.
  virtual void After_Commit() = 0;
  virtual UtilManager::void_void Close_Window() const = 0;
  /// One material's item-use event toward the target.
  void Send_ItemUse(const std::string& material, const std::string& targetName) const;

  stFamily m_family;
  int m_nUseReinforceStoneNum = 0;
  int m_nNeedGoldNum = 0;
  int m_nAddExp = 0;
  bool m_isMaxLevel = false;

 private:
  int Chart_Int(int row, const char* column) const;
  void Reset_Selection();
  void Refresh_Texts();
  void Set_ExpText();
  void Set_PossessionGoldText();
  void Set_PossessionReinforceStoneText();
  void Set_NeedGoldText();
  void Show_Cap();
  void Reinforce();
  void Send_Payment_Events(const std::string& targetName);

  const nlohmann::json* m_jd_Reinforce = nullptr;
  CanvasGroupController* m_cgc = nullptr;
};

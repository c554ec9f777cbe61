// The battle's synergies: battle-long bonuses of the chart "Synergy_Info" that count ant spawns or ant
// deaths. A synergy completes once per battle; its bonuses then go to the stat calculator, the summon
// and store prices, the population cap or the income. The first completion ever discovers it in the
// player's data. The panel lists the synergies on one tab per target, completed ones first.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class CanvasGroupController;
class SynergyObject;
class VerticalContentSizeController;
namespace engine {
class Image;
class Object;
}  // namespace engine

class SynergyController : public engine::Behaviour, public engine::SceneSingleton<SynergyController> {
 public:
  enum class eTarget { E_OTHER = 0, E_ALL_CLASS = 1, E_DEFENDER = 2, E_ATTACKER = 3, E_SUPPORTER = 4 };
  enum class eUIType { E_TEXT = 0, E_IMAGE = 1 };
  enum class eObjectiveType { E_NORMAL = 0, E_SPECIFIC = 1 };
  enum class eActivateType { E_SPAWN = 0, E_DEATH = 1 };
  /// Percent-type values are percent points.
  enum class eAbilityType {
    E_HP_PERCENT = 0,
    E_ATK_PERCENT = 1,
    E_ALL_DEF_PERCENT = 2,
    E_ALL_DEF_CONST = 3,
    E_PHYSICAL_DEF_PERCENT = 4,
    E_PHYSCIAL_DEF_CONST = 5,
    E_MAGICAL_DEF_PERCENT = 6,
    E_MAGICAL_DEF_CONST = 7,
    E_ATK_SPEED = 8,
    E_CRI_DMG = 9,
    E_CRI_PROB = 10,
    E_MOVE_SPEED = 11,
    E_EVASION = 12,
    E_RECOVERY = 13,
    E_ATK_RANGE_CONST = 14,
    E_SUMMON_COST_DISCOUNT = 15,
    E_PURCHASE_COST_DISCOUNT = 16,
    E_INCREASE_POPULATION = 17,
    E_INCREASE_INCOME = 18,
    E_TOTAL = 19,
  };
  /// Makes one row view under the list.
  using RowMaker = std::function<SynergyObject*(engine::Object* list)>;

  static constexpr int kTabCount = 5;
  static constexpr int kMissionCode = 15;
  static constexpr int kAchievementCode = 108;
  static constexpr int kOpenTutorialStep = 21;
  static constexpr int kCloseTutorialStep = 22;
  static constexpr float kFadeSpeed = 3;

  /// Builds one row per chart row and shows the tab of all classes.
  virtual void Init();
  /// One ant spawned or died: every synergy its "Synergy" cell lists counts it, in the cell's order.
  virtual void Check_Synergy(int _nAntCode, eActivateType _eActivateType);
  /// The summed bonus of the completed synergies for the target and kind (× 0.01 with the flag); 0 when
  /// none of that target and kind has completed.
  virtual float Get_Synergy_Ability(eTarget _eTarget, eAbilityType _eAbility, bool _isMultiple_0_01) const;
  /// Applies the bonuses of a completed synergy.
  void Activate_Synergy(int _nSynergyCode);
  /// An E_OTHER bonus: the population cap or the income grows at once.
  void Set_Other_Ability(eAbilityType _eAbility, float _fAbility);

  static eAbilityType Get_StringToAbilityType(const std::string& text);
  static eUIType Get_StringToUIType(const std::string& text);
  static eActivateType Get_StringToActivateType(const std::string& text);

  void OnClick_Open_SynergyPanel();
  void OnClick_Close_SynergyPanel();
  /// The index is the eTarget value.
  void OnClick_Tab(int _nIndex);
  /// Completed rows first, each group in chart order.
  void Sort();

  eTarget Get_CurrTab() const { return m_eCurrTab; }
  /// The rows in chart order.
  const std::vector<SynergyObject*>& Get_Rows() const { return m_listSynergyObject; }
  SynergyObject* Get_SynergyObject(int code) const;
  const nlohmann::json* Get_AntInfo() const { return m_jd_AntInfo; }

  // Scene layout, set by whoever builds the battle screen (SynergyScreen).
  CanvasGroupController* m_cgc = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Object* m_listParent = nullptr;
  RowMaker m_rowMaker;

 private:
  void Apply_Ability(eTarget target, eAbilityType kind, float value);
  static void Set_CameraAndUnitInfo(bool on);

  const nlohmann::json* m_jd_AntInfo = nullptr;
  const nlohmann::json* m_jd_SynergyInfo = nullptr;
  std::map<int, SynergyObject*> m_dicSynergyObject;
  std::vector<SynergyObject*> m_listSynergyObject;
  std::optional<std::map<eTarget, std::map<eAbilityType, float>>> m_dicAbility;
  eTarget m_eCurrTab = eTarget::E_ALL_CLASS;
};

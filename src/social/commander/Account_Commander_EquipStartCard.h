// The start-card picker of one extra slot: the slot's card, the chosen card, and the owned ants that may
// still join the start deck (at most three copies of an ant in all), sorted by grade, level or code.
// Each equip or unequip is saved at once behind the lobby's wait panel.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class Account_CommanderStartCard;
class Account_Commander_EquipStartCardObject;
namespace engine {
class Button;
class Dropdown;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_Commander_EquipStartCard : public engine::Behaviour {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };
  /// An ant may stand in the start deck at most this many times.
  static constexpr int kMaxCopies = 3;
  static constexpr int kEmptyText = 516;

  /// `deck` is the base deck cell; `escapeMethod` the back action once the picker closes.
  void Open(int nCommanderCode, Account_CommanderStartCard* slot, const std::string& deck,
            UtilManager::void_void escapeMethod);
  void Refresh_Curr_Card();
  void Refresh_Select_Card();
  void Refresh_ScrollView();
  void Sort();
  void OnValueChanged_Sort(engine::Dropdown* dropdown);
  void Select(Account_Commander_EquipStartCardObject* tile);
  void OnClick_Equip();
  void OnClick_Unequip();
  void Success_DataSave();
  void OnClick_Close();
  /// A tile's information: the ant's card without the change button; its close comes back here.
  void Open_MoreInformation(int nAntCode);

  bool Get_IsOpen() const;
  /// The shown tiles in display order.
  std::vector<Account_Commander_EquipStartCardObject*> Get_ShownTiles() const;
  Account_Commander_EquipStartCardObject* Get_Selected() const { return m_selectObj; }
  void Set_SortOrder(eSortOrder order) { m_eSortOrder = order; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_sTileTemplate;
  engine::Object* m_contentTr = nullptr;
  engine::Image* m_currBgImage = nullptr;
  engine::Image* m_currAntImage = nullptr;
  engine::Text* m_currNameText = nullptr;
  engine::Text* m_currLevelText = nullptr;
  engine::Object* m_unequipButtonObj = nullptr;
  engine::Image* m_selectBgImage = nullptr;
  engine::Image* m_selectAntImage = nullptr;
  engine::Text* m_selectNameText = nullptr;
  engine::Text* m_selectLevelText = nullptr;
  engine::Object* m_equipButtonObj = nullptr;
  engine::Dropdown* m_sortDropdown = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  void Awake() override;

 private:
  /// Writes one card view: the ant's name, level, grade and icon, or the empty text.
  static void Show_Card(int nAntCode, engine::Image* bg, engine::Image* icon, engine::Text* name, engine::Text* level);
  /// Copies of the ant in the start deck: every base deck element and every filled extra slot count.
  int Copies(int nAntCode) const;
  Account_Commander_EquipStartCardObject* Tile(size_t index);
  void Save();

  int m_nCommanderCode = 0;
  Account_CommanderStartCard* m_startCardObj = nullptr;
  std::string m_jd;
  UtilManager::void_void m_escapeMethod;
  Account_Commander_EquipStartCardObject* m_selectObj = nullptr;
  eSortOrder m_eSortOrder = eSortOrder::E_RANK;
  std::vector<Account_Commander_EquipStartCardObject*> m_listObj;
  /// The shown tiles in list order.
  std::vector<Account_Commander_EquipStartCardObject*> m_listShown;
};

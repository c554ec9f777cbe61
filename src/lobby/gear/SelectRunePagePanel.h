// The rune-page editor: the tapped page tile lifted out of the list with the page's summed stats, the
// equip and delete of the page, and the rune chooser of one slot (the slot's rune on one side, the chosen
// candidate on the other, the free runes of the slot's form as a sorted list). Every change is saved as
// the rune section; a change to the equipped page also rebuilds the battle's rune totals.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"

class Rune;
class RunePage;
class RuneOfRunePageObject;
class RunePageObject;
class RunePagePanel;
namespace engine {
class Button;
class Dropdown;
class Image;
class Object;
class Text;
}  // namespace engine

/// One side of the chooser: a rune as it would sit in the open slot, or the empty look.
struct RunePageRuneSide {
  engine::Image* slotImage = nullptr;
  engine::Image* gradeImage = nullptr;
  engine::Image* runeImage = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* mainText = nullptr;
  std::vector<engine::Text*> subTexts;

  /// The slot's picture, then the rune with its main value in a slot of that colour (marked when the
  /// colour matches its main option) under the given name, or the empty look with that name.
  void Show(const Rune* rune, int nSlotColor, int nForm, const std::string& name) const;
};

class SelectRunePagePanel : public engine::Behaviour {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1 };
  static constexpr float kLiftSeconds = 0.3f;
  static constexpr int kEquipText = 514;
  static constexpr int kChangeText = 515;
  static constexpr int kEmptyText = 516;
  static constexpr int kColorMatchText = 517;
  static constexpr int kEquippedText = 533;
  static constexpr int kNoRuneEquipText = 1010;
  static constexpr int kChooseRuneText = 1012;
  static constexpr int kNotEmptyText = 1025;
  static constexpr int kDeleteText = 1026;

  /// Lifts the tile to the editor's anchor with its slot buttons on, writes the stats and takes the back key.
  void Open(RunePageObject* tile, int nPosition);
  /// Puts the tile back into the list and hides the editor; the rune window's close takes the back key.
  void OnClick_Confirm();
  /// Unequips this page when it is the equipped one, else equips it (refused for a page without runes).
  void OnClick_EquipRunePage();
  /// Refused while the page holds a rune; otherwise asks before deleting.
  void OnClick_DeleteRune();
  void Delete_RunePage();
  /// The chooser for the slot of that form; the page tile and the page buttons hide meanwhile.
  void Open_EquipRunePanel(int nForm);
  void Close_EquipRunePanel();
  /// A candidate tile turned its check on: the previous choice's check goes off; a second tap of the
  /// chosen tile clears the choice.
  void Select_Rune(RuneOfRunePageObject* tile);
  /// The chosen rune into the open slot, freeing the rune that was there.
  void OnClick_EquipOrChage_Rune();
  /// The open slot's rune out of the page.
  void OnClick_UnequipRune();
  void OnValueChanged_Sort(const engine::Dropdown& dropdown);
  /// The rune section saved behind the lobby's wait panel.
  void DataSave();
  void Success_DataSave();

  bool Get_IsOpen() const;
  bool Get_IsEquipRunePanelOpen() const;
  RunePageObject* Get_RunePageObject() const { return m_selectRunePageObj; }
  int Get_SelectFormIndex() const { return m_nSelectFormIndex; }
  /// The chosen candidate's id, -1 without a choice.
  int Get_SelectRuneUUID() const { return m_nSelectRuneUUID; }
  /// The shown candidate tiles in list order.
  std::vector<RuneOfRunePageObject*> Get_ShownTiles() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  RunePagePanel* m_runePagePanel = nullptr;
  eSortOrder m_eSortOrder = eSortOrder::E_RANK;
  engine::Object* m_panel = nullptr;
  engine::Object* m_pageAnchor = nullptr;
  engine::Button* m_equipPageButton = nullptr;
  engine::Text* m_equipPageButtonText = nullptr;
  engine::Button* m_confirmButton = nullptr;
  engine::Button* m_deleteButton = nullptr;
  engine::Text* m_statsText = nullptr;

  engine::Object* m_equipRunePanel = nullptr;
  RunePageRuneSide m_slotSide;
  RunePageRuneSide m_candidateSide;
  engine::Button* m_unequipRuneButton = nullptr;
  engine::Button* m_equipOrChangeButton = nullptr;
  engine::Text* m_equipOrChangeButtonText = nullptr;
  engine::Button* m_closeEquipRuneButton = nullptr;
  /// The candidate tile's template in the asset package.
  std::string m_sRuneOfRunePageObjectPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Dropdown* m_dropDown_Sort = nullptr;

 protected:
  void Awake() override;

 private:
  RunePage* Get_RunePage() const;
  bool Get_IsEquippedPage() const;
  void Show_PageParts(bool isOn);
  void Write_Stats();
  void Refresh_Sides();
  void Rebuild_List();
  void Sort();
  RuneOfRunePageObject* Take_Tile(size_t index);
  void Clear_Choice();
  /// After a rune went in or out: the tile's pictures, the chooser, the stats, the totals and the save.
  void After_RuneChange();

  RunePageObject* m_selectRunePageObj = nullptr;
  int m_nSelectRunePageSiblingIndex = 0;
  int m_nSelectFormIndex = 0;
  int m_nSelectRuneUUID = -1;
  RuneOfRunePageObject* m_selectRuneOfRunePageObject = nullptr;
  std::vector<RuneOfRunePageObject*> m_listRuneOfRunePageObj;
  std::shared_ptr<const engine::ObjectTemplate> m_runeOfRunePageObjectPrefab;
};

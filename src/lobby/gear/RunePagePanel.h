// The rune-page tab of the rune window: the player's pages as a row of tiles with the count and the
// price of the next page, the six-step dialog that makes a page (five slot colours, then the name; the
// first page is free, each later one costs gold), and the hand-over of a tapped page to the editor.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"

class HorizontalContentSizeController;
class RunePageObject;
class SelectRunePagePanel;
namespace engine {
class Button;
class Image;
class InputField;
class Object;
class Text;
}  // namespace engine

class RunePagePanel : public engine::Behaviour {
 public:
  static constexpr int m_nMaxStorage = 10;
  static constexpr int m_nRunePagePrice = 10000;
  static constexpr int m_nFreeRunePageCount = 1;
  /// Five colour steps and the name step.
  static constexpr int m_nMax_AddRuneNextCount = 6;
  static constexpr int kSlotNum = 5;
  static constexpr int kColorNum = 7;
  static constexpr int kFreeText = 509;
  static constexpr int kNextText = 510;
  static constexpr int kCreateText = 511;
  static constexpr int kFirstStepText = 1001;
  static constexpr int kFullText = 1218;
  static constexpr int kGoldShortText = 156;
  static constexpr int kDefaultNameText = 204;

  /// One tile per page in list order, the rest hidden; the list sized to them; count and price redrawn.
  void Refresh_RunePage();
  /// "{0} / {1}": pages held, the most pages.
  void Refresh_Storage();
  /// Text 509 while the free page is unused, else the grouped price.
  void Refresh_RunePagePrice();
  int Get_UnLockAccountLevel(int nSlot) const;
  const std::string& Get_PlusSprite() const;
  const std::string& Get_LockSprite() const;
  int Get_MaxStorage() const { return m_nMaxStorage; }
  /// The placeholder takes the tile's place in the list and the editor opens with the tile.
  void Select_RunePage(RunePageObject* tile);
  /// The editor gives the tile back: slot buttons off, the placeholder hidden, the tile at its place.
  void MoveOrigin_RunePage(RunePageObject* tile, int nPosition);
  /// The equipped mark off on the tile of that page.
  void UnEquip(int nUUID);
  /// The shown tiles in list order.
  std::vector<RunePageObject*> Get_ShownTiles() const;

  /// Refused at the page limit (1218) and, once the free page is used, when the gold is short (156).
  void OnClick_Open_AddRunePage();
  void OnClick_Select_AddRuneColor(int nColor);
  /// The next step; after the name step the page is made.
  void OnClick_Next_AddRune();
  void OnValueChange_RuneNameText(const std::string& text);
  /// Hides the dialog; the rune window's close takes the back key again.
  void OnClick_Close_AddRunePange();
  bool Get_IsAddRunePageOpen() const;
  int Get_AddRuneStep() const { return m_nCurr_AddRuneNextCount; }
  const std::array<int, kSlotNum>& Get_AddRuneColors() const { return m_nArrAddRuneColor; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The account level from which each slot (one per rune form) can be used.
  std::vector<int> m_nArrUnlockAccountLevel{0, 0, 0, 0, 0};
  /// The plus picture first, the lock picture second.
  std::vector<std::string> m_arrPlusOrLockSprite{"Icon_Plus", "Icon_Lock"};
  /// The page tile's template in the asset package.
  std::string m_sRunePageObjectPrefab;
  engine::Object* m_contentTr = nullptr;
  HorizontalContentSizeController* m_contentSizeController = nullptr;
  engine::Object* m_placeholderObj = nullptr;
  engine::Text* m_storageText = nullptr;
  engine::Text* m_priceText = nullptr;
  engine::Button* m_addButton = nullptr;
  SelectRunePagePanel* m_selectRunePagePanel = nullptr;

  engine::Object* m_addRunePagePanel = nullptr;
  std::vector<engine::Image*> m_arrAddRuneSlotImage;
  /// One button per colour, 0 to 6.
  std::vector<engine::Image*> m_arrAddRuneColorImage;
  engine::Object* m_addRuneColorObj = nullptr;
  engine::Text* m_addRuneNoticeText = nullptr;
  engine::Button* m_nextButton = nullptr;
  engine::Text* m_nextButtonText = nullptr;
  engine::Text* m_runeNamePreviewText = nullptr;
  engine::InputField* m_runeNameInput = nullptr;
  engine::Button* m_closeAddButton = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  RunePageObject* Take_Tile(size_t index);
  void Write_StepTexts();
  void Highlight_Slot(int nSlot);
  void Tint_ColorButtons(int nChosen);
  /// Takes the price (or the free page) and adds the page; false, with the toast, when the gold is short.
  bool Make_RunePage();
  /// The completion of the creation's save.
  void Success_AddRunePage();

  std::vector<RunePageObject*> m_listRunePageObj;
  std::shared_ptr<const engine::ObjectTemplate> m_runePageObjectPrefab;
  int m_nCurr_AddRuneNextCount = 0;
  std::array<int, kSlotNum> m_nArrAddRuneColor{};
};

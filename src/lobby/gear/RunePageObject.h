// One rune page in the rune-page tab: its name, the equipped mark and its five slots, each with the
// slot's colour, the rune set in it or the plus (or lock) picture. In the list a tap hands the tile to
// the page editor; in the editor its slot buttons open the rune chooser and its name may be edited.
// The tile keeps the page's id, never a pointer into the player's pages.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class RunePage;
class RunePagePanel;
namespace engine {
class Button;
class Image;
class InputField;
class Object;
class Text;
}  // namespace engine

class RunePageObject : public engine::Behaviour {
 public:
  static constexpr int kLockedSlotText = 518;
  static constexpr int kNoRuneText = 1011;
  static constexpr int kEmptyNameText = 1006;

  /// Shows the page: name, slots and the equipped mark; the tile is shown.
  void Init(const RunePage& page);
  /// The slot and rune pictures again, after a rune change.
  void Refresh();
  /// In the editor: slot buttons and name edit on, the tile's own tap off; and the other way round,
  /// which also hides the name input.
  void Enable_SlotButton(bool isOn);
  void Equip();
  void UnEquip();
  bool Get_IsEquipped() const;
  int Get_EquippedRuneNum() const;
  /// -1 without a page.
  int Get_UUID() const { return m_nUUID; }
  /// The held page shown, or nullptr.
  RunePage* Get_RunePage() const;
  void Set_Panel(RunePagePanel* panel) { m_runePagePanel = panel; }

  void OnClick_Select();
  /// Refused below the slot's unlock level (518) and without any rune held (1011); otherwise the editor's
  /// rune chooser for the slot's form.
  void OnClick_RuneSlot(int nForm);
  /// Shows the name input filled with the name; a second press takes a non-empty name and saves it.
  void OnClick_EditName();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::vector<engine::Image*> m_arrSlotImage;
  std::vector<engine::Image*> m_arrRuneImage;
  std::vector<engine::Image*> m_arrPlusImage;
  std::vector<engine::Button*> m_arrSlotButton;
  engine::Object* m_equipMarkObj = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Button* m_editNameButton = nullptr;
  engine::InputField* m_nameInput = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  void Show_Slot(const RunePage& page, int nForm) const;

  int m_nUUID = -1;
  RunePagePanel* m_runePagePanel = nullptr;
};

// One of the six relic slots: the relic it holds with its grade, picture, level and name, or its empty
// look, and its lock cover below the account level that opens it. The relic window shows a row of them
// above its storage list and the stage panel another row of the same slots.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Relic;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class RelicEquipObject : public engine::Behaviour {
 public:
  static constexpr int kLockedText = 518;
  static constexpr int kNoRelicText = 1105;

  /// Reads the slot from the player's relic slots and shows it.
  void Refresh();
  /// The account level has reached the slot's unlock level.
  bool Get_IsPossibleEquip() const;
  /// The relic in the slot at the last refresh, or nullptr (also once it is no longer held).
  Relic* Get_EquippedRelic() const;
  /// A slot of the relic window: a usable slot opens its fill panel, a locked one tells its level.
  void OnClick_Select();
  /// A slot of the stage panel: a filled slot shows its relic's card, an empty one leads to the relic
  /// window's fill panel for the same slot.
  void OnClick_Select_Onley_DefensePanel();
  /// The filled slot's relic card, opened by the stage panel.
  void OnClick_MoreInformation_Only_DefensePanel(const Relic& relic);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nIndex = 0;
  int m_nUnlockLevel = 1;
  /// The slot stands in the stage panel rather than in the relic window.
  bool m_isDefensePanel = false;
  engine::Object* m_equipObj = nullptr;
  engine::Object* m_emptyObj = nullptr;
  engine::Image* m_gradeImage = nullptr;
  engine::Image* m_relicImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  int m_nEquipRelicUUID = -1;
};

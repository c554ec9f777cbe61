// One relic equip slot as the battle shows it: the relic's grade frame, picture, level and name, or the
// empty look, and a lock while the account level has not opened the slot. Tapping a filled slot asks
// for the relic's detail popup. It only shows the player's data.
#pragma once

#include <functional>

#include "engine/Behaviour.h"

class Relic;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class InGameRelic_EquipObject : public engine::Behaviour {
 public:
  static constexpr int kEmptyText = 516;
  /// What the slot's button does with the relic shown (the id of a held relic).
  using MoreInformation = std::function<void(int uuid)>;

  /// Reads the slot from the player's equip slots; an id the player no longer holds shows as empty.
  void Refresh();
  /// The relic shown at the last refresh; nullptr for an empty slot.
  Relic* Get_EquippedRelic() const;
  bool Get_IsPossibleEquip() const;
  /// With a relic shown, asks for its detail; with none, nothing.
  void OnClick_MoreInformation();

  int m_nIndex = 0;
  int m_nUnlockLevel = 0;
  MoreInformation m_onMoreInformation;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_relicImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Button* m_moreInfoButton = nullptr;

 private:
  int m_nEquipRelicUUID = -1;
};

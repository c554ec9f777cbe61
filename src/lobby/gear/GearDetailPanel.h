// What the three gear detail panels share: the selected item's id and tile, the content shown with an
// item and the text shown without one, its grade background, picture, name and level, the lock icon and
// the equip buttons; the lock, and the saves that follow a change of the selected item. Each family fills
// in its own names, pictures, option texts and what equipping means.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

class GearPickTarget;
class GearStorageBase;
class GearTileBase;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GearDetailPanel : public engine::Behaviour {
 public:
  /// The top level of equipment and runes.
  static constexpr int kMaxLevel = 50;

  /// The selected item's id, -1 while none is selected.
  int Get_SelectUUID() const { return m_nSelectUUID; }
  bool Get_IsEmpty() const { return m_nSelectUUID < 0; }
  /// The storage list whose selection this panel shows; it refreshes after a change.
  void Set_Storage(GearStorageBase* storage) { m_storage = storage; }

  /// Flips the selected item's lock, selects it again in the re-sorted list and saves the family.
  void OnClick_Lock();
  virtual void OnClick_Equip() {}
  virtual void OnClick_Unequip() {}
  /// The completion of a save behind the wait panel: the panel closes.
  void Success_DataSave();

  /// Whether a tap on a detail object reaches a sub-panel in the current mode (every mode but E_NONE).
  virtual bool Get_IsPickMode() const = 0;
  /// The sub-panel of the current mode that hears the taps on detail objects, or nullptr.
  virtual GearPickTarget* Get_PickTarget() const = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_selectObj = nullptr;
  engine::Object* m_emptyTxtObj = nullptr;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_lockImage = nullptr;
  engine::Button* m_equipButton = nullptr;
  engine::Button* m_unequipButton = nullptr;
  engine::Button* m_lockButton = nullptr;

 protected:
  /// The family's save section, and whether a lock change waits behind the wait panel for its save.
  GearDetailPanel(const char* sSaveSection, bool isLockWait) : m_sSaveSection(sSaveSection), m_isLockWait(isLockWait) {}

  void Awake() override;
  /// Flips the lock of the selected held item; false when none is selected.
  virtual bool Flip_SelectLock() = 0;
  /// Refreshes the storage list, which clears the selection, and selects this id's item there again.
  void Reselect(int uuid);
  /// Saves the sections with the save time; with isWait behind the lobby's wait panel until it completes.
  void Save(const std::string& sections, bool isWait);
  static void Toast(const std::string& text);

  /// Keeps the selection; without an item shows the empty state and answers false.
  bool Keep(int uuid, GearTileBase* tile);
  /// The parts every family shows the same way, and the content in place of the empty text.
  void Show_Common(int grade, const std::string& picture, bool isLock, bool isEquipped);
  /// The sub-panel that hears detail-object taps in a mode (a value of the family's eSelectContent).
  void Set_PickTarget(int nMode, GearPickTarget* target);
  GearPickTarget* Pick_Target(int nMode) const;
  /// The detail objects' template, loaded on the first opening of a sub-panel.
  std::shared_ptr<const engine::ObjectTemplate> Load_DetailObjectPrefab(const std::string& sTemplate);
  /// A sub-panel made hidden from its template beside this panel, drawn above it; nullptr (logged) when
  /// the template is missing or holds no such panel.
  template <class Panel>
  Panel* Build_SubPanel(const std::string& sTemplate) {
    engine::Object* made = Build_Hidden(sTemplate);
    Panel* panel = made ? made->GetComponent<Panel>() : nullptr;
    if (made && !panel) Log_MissingPanel(sTemplate);
    return panel;
  }

  int m_nSelectUUID = -1;
  GearTileBase* m_tile = nullptr;
  std::vector<GearPickTarget*> m_arrPickTarget;
  std::shared_ptr<const engine::ObjectTemplate> m_detailObjectPrefab;
  GearStorageBase* m_storage = nullptr;
  const char* m_sSaveSection;
  bool m_isLockWait;

 private:
  engine::Object* Build_Hidden(const std::string& sTemplate);
  static void Log_MissingPanel(const std::string& sTemplate);
};

/// Some held item of the family (any grade) is not in use, so a decomposition has material.
template <class Family>
bool Any_Unequipped() {
  for (const auto& [uuid, item] : Family::Held())
    if (!item.Get_IsEquipped()) return true;
  return false;
}

/// Flips the lock of the family's held item with that id; false when none is held.
template <class Family>
bool Flip_Lock(int uuid) {
  typename Family::Item* item = uuid >= 0 ? Family::Find(uuid) : nullptr;
  if (item) item->Set_IsLock(!item->Get_IsLock());
  return item != nullptr;
}

/*
 * Turns a change of the selected item into one fixed sequence: the family alters the record, the
 * storage list is rebuilt and selects the id again, then the family's section is saved. Keep
 * stores the selection and answers whether there is an item to draw; Show_Common draws the parts
 * that do not depend on the family. Sub-panels are built hidden from templates and registered by
 * mode, and Pick_Target reads that table for the taps on detail objects. The lobby, the storage
 * list and the widgets may each be null, in which case that step is skipped.
 */
#include "lobby/gear/GearDetailPanel.h"

#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/gear/GearStorageBase.h"

namespace {

// Lets the callers pass widgets that the layout leaves unset.
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void GearDetailPanel::Awake() {
  if (m_equipButton) m_equipButton->onClick.AddListener([this] { OnClick_Equip(); });
  if (m_unequipButton) m_unequipButton->onClick.AddListener([this] { OnClick_Unequip(); });
  if (m_lockButton) m_lockButton->onClick.AddListener([this] { OnClick_Lock(); });
}

void GearDetailPanel::OnClick_Lock() {
  // Taken before the flip, so the reselection does not depend on what the family's override does
  // to m_nSelectUUID.
  const int uuid = m_nSelectUUID;
  // With nothing flipped there is neither a refresh nor a save.
  if (!Flip_SelectLock()) return;
  Reselect(uuid);
  Save(m_sSaveSection, m_isLockWait);
}

// The id comes by value because the refresh clears m_nSelectUUID; a reference to that member would
// read -1 halfway through.
void GearDetailPanel::Reselect(int uuid) {
  if (m_storage) m_storage->Refresh_AndSelect(uuid);
}

void GearDetailPanel::Save(const std::string& sections, bool isWait) {
  LobbyManager* lobby = isWait ? LobbyManager::Instance() : nullptr;
  // Opened before the save starts: a completion arriving at once would otherwise close first and
  // leave the wait panel standing.
  if (lobby) lobby->Open_WaitPanel();
  UtilManager::void_void done;
  // Without waiting, the callback stays empty, so this save never closes a wait panel that
  // something else opened.
  if (isWait) done = UtilManager::void_void(this, &GearDetailPanel::Success_DataSave);
  ServerLink::Get().Async_Start_DataSave(sections, done, true);
}

void GearDetailPanel::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

void GearDetailPanel::Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

bool GearDetailPanel::Keep(int uuid, GearTileBase* tile) {
  // Stored even for a negative id, so Get_IsEmpty and the tile agree with the empty state shown
  // below.
  m_nSelectUUID = uuid;
  m_tile = tile;
  if (uuid >= 0) return true;
  Show(m_selectObj, false);
  Show(m_emptyTxtObj, true);
  return false;
}

void GearDetailPanel::Show_Common(int grade, const std::string& picture, bool isLock, bool isEquipped) {
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", grade);
  if (m_itemImage) m_itemImage->sprite = picture;
  if (m_lockImage) m_lockImage->sprite = isLock ? "Icon_Lock" : "Icon_Unlock";
  // Exactly one of the two buttons is visible, given that both are set.
  if (m_equipButton) Show(m_equipButton->gameObject(), !isEquipped);
  if (m_unequipButton) Show(m_unequipButton->gameObject(), isEquipped);
  Show(m_selectObj, true);
  Show(m_emptyTxtObj, false);
}

void GearDetailPanel::Set_PickTarget(int nMode, GearPickTarget* target) {
  if (nMode < 0) return;
  // Grows on demand, so modes can be registered in any order: mode 3 on an empty table makes four
  // entries, with 0 to 2 null until they are set.
  if (m_arrPickTarget.size() <= static_cast<size_t>(nMode)) m_arrPickTarget.resize(static_cast<size_t>(nMode) + 1);
  m_arrPickTarget[static_cast<size_t>(nMode)] = target;
}

GearPickTarget* GearDetailPanel::Pick_Target(int nMode) const {
  // A mode beyond the table and a mode inside it that nobody registered both answer nullptr.
  const bool inside = nMode >= 0 && static_cast<size_t>(nMode) < m_arrPickTarget.size();
  return inside ? m_arrPickTarget[static_cast<size_t>(nMode)] : nullptr;
}

std::shared_ptr<const engine::ObjectTemplate> GearDetailPanel::Load_DetailObjectPrefab(const std::string& sTemplate) {
  // The first template that loads is kept and later names are ignored. A failed load keeps
  // nothing, so the next opening tries again.
  if (!m_detailObjectPrefab && !sTemplate.empty()) {
    m_detailObjectPrefab = AssetBundleManager::Instance().LoadGameObject(sTemplate);
    if (!m_detailObjectPrefab)
      engine::Log::Error("the gear detail object template {0} is not in the asset package", sTemplate);
  }
  return m_detailObjectPrefab;
}

engine::Object* GearDetailPanel::Build_Hidden(const std::string& sTemplate) {
  if (sTemplate.empty()) return nullptr;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(sTemplate);
  if (!tpl) {
    engine::Log::Error("the gear sub-panel template {0} is not in the asset package", sTemplate);
    return nullptr;
  }
  // Made as a sibling of this panel; a panel without a parent takes it as its own child.
  engine::Object* made = tpl->Instantiate(gameObject()->parent() ? gameObject()->parent() : gameObject());
  made->SetActive(false);
  return made;
}

void GearDetailPanel::Log_MissingPanel(const std::string& sTemplate) {
  engine::Log::Error("the gear sub-panel template {0} holds no panel of its kind", sTemplate);
}

bool GearDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_selectObj") return ReadRef(value, m_selectObj);
  if (name == "m_emptyTxtObj") return ReadRef(value, m_emptyTxtObj);
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_lockImage") return ReadRef(value, m_lockImage);
  if (name == "m_equipButton") return ReadRef(value, m_equipButton);
  if (name == "m_unequipButton") return ReadRef(value, m_unequipButton);
  if (name == "m_lockButton") return ReadRef(value, m_lockButton);
  return Behaviour::SetProperty(name, value);
}

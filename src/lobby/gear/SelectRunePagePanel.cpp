/*
 * Runs the editor for one rune page and, inside it, the chooser for one slot of that page. Open
 * borrows the page's tile from the list and OnClick_Confirm gives it back; in between,
 * Get_RunePage reaches the page through that tile, so most actions stop when no tile is held. A
 * rune change updates the page and the runes' in-use flags together, then After_RuneChange
 * redraws, rebuilds the battle totals if needed and saves. Each view that opens or closes also
 * moves the back key to the step that leaves the view now showing.
 */
#include "lobby/gear/SelectRunePagePanel.h"

#include <algorithm>

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/RuneController.h"
#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearOptionLines.h"
#include "lobby/gear/RuneOfRunePageObject.h"
#include "lobby/gear/RunePageObject.h"
#include "lobby/gear/RunePagePanel.h"
#include "lobby/gear/RunePageStats.h"

namespace {

// Both overloads accept null, so a part that was not wired up is skipped.
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Show(engine::Button* button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

void Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

// A negative UUID stands for no rune and skips the lookup.
Rune* Find_Rune(int uuid) { return uuid >= 0 ? Player::Instance().Get_RuneOfUUID(uuid) : nullptr; }

}  // namespace

// ---------------- Chooser side ----------------

void RunePageRuneSide::Show(const Rune* rune, int nSlotColor, int nForm, const std::string& name) const {
  // The slot picture depends on the slot alone and is drawn with or without a rune: colour 3 and
  // form 2 give "RuneEmpty_3_2".
  if (slotImage) slotImage->sprite = engine::Format("RuneEmpty_{0}_{1}", nSlotColor, nForm);
  // The option texts are emptied first because the method returns early for an empty side, which
  // would otherwise keep the lines of the rune shown before.
  if (mainText) mainText->text.clear();
  for (engine::Text* sub : subTexts)
    if (sub) sub->text.clear();
  if (gradeImage) gradeImage->sprite = engine::Format("GradePanel_{0}", rune ? rune->Get_Grade() : 0);
  // Without a rune the picture is hidden and its old sprite stays. The leading :: is needed to
  // reach the file's helper, since the member of the same name hides it.
  if (runeImage) {
    if (rune) runeImage->sprite = RuneFamily::Picture(*rune);
    ::Show(runeImage->gameObject(), rune != nullptr);
  }
  if (levelText) levelText->text = rune ? gear_text::LevelText(rune->Get_Level()) : "";
  if (nameText) nameText->text = name;
  const RuneController* names = RuneController::Instance();
  if (!rune || !names) return;
  gear_lines::Write(*rune, *names, rune->Get_MainAbility(nSlotColor), mainText, subTexts);
  // Main option numbers and slot colours share one numbering: a rune with main option 2 matches a
  // slot of colour 2, and its name and main value turn red.
  if (rune->Get_MainOptionToInt() != nSlotColor) return;
  if (nameText)
    nameText->text += engine::Format(" <color=#ff2020>({0})</color>", LanguageManager::Get_Text(SelectRunePagePanel::kColorMatchText));
  // This wraps the text that gear_lines::Write has just put there, so it has to come after that
  // call.
  if (mainText) mainText->text = engine::Format("<color=#ff2020>{0}</color>", mainText->text);
}

// ---------------- Editor ----------------

void SelectRunePagePanel::Awake() {
  if (m_confirmButton) m_confirmButton->onClick.AddListener([this] { OnClick_Confirm(); });
  if (m_equipPageButton) m_equipPageButton->onClick.AddListener([this] { OnClick_EquipRunePage(); });
  if (m_deleteButton) m_deleteButton->onClick.AddListener([this] { OnClick_DeleteRune(); });
  if (m_unequipRuneButton) m_unequipRuneButton->onClick.AddListener([this] { OnClick_UnequipRune(); });
  if (m_equipOrChangeButton) m_equipOrChangeButton->onClick.AddListener([this] { OnClick_EquipOrChage_Rune(); });
  if (m_closeEquipRuneButton) m_closeEquipRuneButton->onClick.AddListener([this] { Close_EquipRunePanel(); });
  // The starting order is read from the dropdown here, so the first list is sorted by what it
  // shows before the player changes anything.
  if (m_dropDown_Sort) {
    m_eSortOrder = static_cast<eSortOrder>(m_dropDown_Sort->value());
    m_dropDown_Sort->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(*m_dropDown_Sort); });
  }
}

RunePage* SelectRunePagePanel::Get_RunePage() const {
  return m_selectRunePageObj ? m_selectRunePageObj->Get_RunePage() : nullptr;
}

// False without an open page, so a missing page is never taken for the equipped one.
bool SelectRunePagePanel::Get_IsEquippedPage() const {
  const RunePage* page = Get_RunePage();
  return page && page->Get_UUID() == Player::Instance().Get_EquippedRunePageUUID();
}

void SelectRunePagePanel::Open(RunePageObject* tile, int nPosition) {
  if (!tile) return;
  // The tile is stored before the calls below because the stats, the page parts and the button
  // text are all looked up through it.
  m_selectRunePageObj = tile;
  // Kept so that OnClick_Confirm can return the tile to the same place in the list.
  m_nSelectRunePageSiblingIndex = nPosition;
  Clear_Choice();
  engine::Object* lifted = tile->gameObject();
  lifted->SetParent(m_panel ? m_panel : gameObject(), true);
  tile->Enable_SlotButton(true);
  Write_Stats();
  // The move is in local coordinates, so the tile must already have its new parent.
  if (m_pageAnchor) engine::Tween::LocalMove(lifted, m_pageAnchor->localPosition, kLiftSeconds);
  Show(m_panel, true);
  Show_PageParts(true);
  Show(m_equipRunePanel, false);
  if (m_equipPageButtonText)
    m_equipPageButtonText->text = LanguageManager::Get_Text(Get_IsEquippedPage() ? kEquippedText : kEquipText);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &SelectRunePagePanel::OnClick_Confirm));
}

// Closes the editor and also serves as its back-key action. The back key goes to the rune window
// first; then the tile is handed back, forgotten, and the panel hidden.
void SelectRunePagePanel::OnClick_Confirm() {
  if (RuneController* window = RuneController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(window, &RuneController::Close));
  if (RunePageObject* tile = m_selectRunePageObj) {
    // A lift still running would go on moving the tile after its return to the list.
    engine::Tween::KillAll(tile->gameObject());
    if (m_runePagePanel) m_runePagePanel->MoveOrigin_RunePage(tile, m_nSelectRunePageSiblingIndex);
  }
  m_selectRunePageObj = nullptr;
  Show(m_panel, false);
}

// Works as a toggle: the equipped page is taken off, and any other page replaces the one equipped
// before.
void SelectRunePagePanel::OnClick_EquipRunePage() {
  RunePage* page = Get_RunePage();
  if (!page) return;
  Player& player = Player::Instance();
  if (Get_IsEquippedPage()) {
    player.Set_EquippedRunePageUUID(-1);
    m_selectRunePageObj->UnEquip();
    if (m_equipPageButtonText) m_equipPageButtonText->text = LanguageManager::Get_Text(kEquipText);
  } else {
    // A page without runes cannot be newly equipped, though taking one off is not refused.
    if (page->Get_EquippedRuneNum() == 0) return Toast(LanguageManager::Get_Text(kNoRuneEquipText));
    // The old UUID is read before it is overwritten. Its tile is still in the list, so the list
    // panel has to clear that mark.
    const int before = player.Get_EquippedRunePageUUID();
    if (before >= 0 && m_runePagePanel) m_runePagePanel->UnEquip(before);
    player.Set_EquippedRunePageUUID(page->Get_UUID());
    m_selectRunePageObj->Equip();
    if (m_equipPageButtonText) m_equipPageButtonText->text = LanguageManager::Get_Text(kEquippedText);
  }
  // The totals follow the equipped page's UUID, so they are rebuilt after it has changed and
  // before the save starts.
  SceneMoveDataManager::Instance().Refresh_Rune_Stats();
  DataSave();
}

void SelectRunePagePanel::OnClick_DeleteRune() {
  const RunePage* page = Get_RunePage();
  if (!page) return;
  // Runes must be taken out first; deleting a filled page would leave them flagged as in use with
  // no page holding them.
  if (page->Get_EquippedRuneNum() > 0) return Toast(LanguageManager::Get_Text(kNotEmptyText));
  if (NoticeController* notices = NoticeController::Instance())
    notices->Open_NoticePanel(LanguageManager::Get_Text(kDeleteText),
                              UtilManager::void_void(this, &SelectRunePagePanel::Delete_RunePage),
                              UtilManager::void_void(this, &SelectRunePagePanel::OnClick_Confirm));
}

// An empty page gives no totals, so deleting it leaves the battle's rune totals as they are.
void SelectRunePagePanel::Delete_RunePage() {
  // Tile and UUID are copied first because OnClick_Confirm clears the selection. It also puts the
  // tile back in the list before Refresh_RunePage redraws that list.
  RunePageObject* tile = m_selectRunePageObj;
  const int uuid = tile ? tile->Get_UUID() : -1;
  if (uuid < 0) return;
  OnClick_Confirm();
  Player& player = Player::Instance();
  // The equipped page can be empty here, since taking out its last rune does not unequip it.
  if (player.Get_EquippedRunePageUUID() == uuid) {
    player.Set_EquippedRunePageUUID(-1);
    tile->UnEquip();
  }
  player.Remove_RunePage(uuid);
  if (m_runePagePanel) m_runePagePanel->Refresh_RunePage();
  DataSave();
}

// Switches between the page view and the chooser; the tile itself is hidden too while a rune is
// being chosen.
void SelectRunePagePanel::Show_PageParts(bool isOn) {
  if (m_selectRunePageObj) m_selectRunePageObj->gameObject()->SetActive(isOn);
  Show(m_equipPageButton, isOn);
  Show(m_confirmButton, isOn);
  Show(m_deleteButton, isOn);
}

void SelectRunePagePanel::Write_Stats() {
  const RunePage* page = Get_RunePage();
  const RuneController* names = RuneController::Instance();
  if (m_statsText && page && names) m_statsText->text = rune_page_stats::Text(*page, *names);
}

// ---------------- Chooser ----------------

void SelectRunePagePanel::Open_EquipRunePanel(int nForm) {
  if (!Get_RunePage()) return;
  Clear_Choice();
  // The form picks both the page slot to edit and the runes to offer, so it is set before the
  // sides and the list are built.
  m_nSelectFormIndex = nForm;
  Refresh_Sides();
  Rebuild_List();
  Show_PageParts(false);
  Show(m_equipRunePanel, true);
  // Back now leaves just the chooser; Close_EquipRunePanel hands the key back to the editor.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &SelectRunePagePanel::Close_EquipRunePanel));
}

void SelectRunePagePanel::Close_EquipRunePanel() {
  Show_PageParts(true);
  Show(m_equipRunePanel, false);
  Clear_Choice();
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &SelectRunePagePanel::OnClick_Confirm));
}

// The UUID identifies the chosen rune, while the pointer refers to a reusable tile that may show
// another rune after a rebuild.
void SelectRunePagePanel::Clear_Choice() {
  m_nSelectRuneUUID = -1;
  m_selectRuneOfRunePageObject = nullptr;
}

void SelectRunePagePanel::Select_Rune(RuneOfRunePageObject* tile) {
  RuneOfRunePageObject* before = m_selectRuneOfRunePageObject;
  if (before) before->Set_Check(false);
  // Tapping the chosen tile again drops the choice, as does passing null.
  if (!tile || before == tile) {
    Clear_Choice();
  } else {
    m_selectRuneOfRunePageObject = tile;
    m_nSelectRuneUUID = tile->Get_UUID();
  }
  Refresh_Sides();
}

void SelectRunePagePanel::Refresh_Sides() {
  const RunePage* page = Get_RunePage();
  if (!page) return;
  const int form = m_nSelectFormIndex;
  // Both sides use the slot's colour, so the candidate's values are those it would have in this
  // slot.
  const int color = page->Get_SlotColor(form);
  const RuneController* runes = RuneController::Instance();
  auto nameOf = [runes](const Rune& rune) { return runes ? runes->Get_RuneName(rune.Get_MainOption()) : std::string(); };
  const Rune* inSlot = Find_Rune(page->Get_EquipRuneUUID(form));
  m_slotSide.Show(inSlot, color, form, inSlot ? nameOf(*inSlot) : LanguageManager::Get_Text(kEmptyText));
  Show(m_unequipRuneButton, inSlot != nullptr);
  const Rune* chosen = Find_Rune(m_nSelectRuneUUID);
  // A chosen rune of level 12 reads "[Lv.12] " followed by its name.
  const std::string chosenName = chosen ? engine::Format("[Lv.{0}] {1}", chosen->Get_Level(), nameOf(*chosen))
                                        : LanguageManager::Get_Text(kChooseRuneText);
  m_candidateSide.Show(chosen, color, form, chosenName);
  Show(m_equipOrChangeButton, chosen != nullptr);
  // The button says change when the slot is filled and equip when it is empty.
  if (m_equipOrChangeButtonText) m_equipOrChangeButtonText->text = LanguageManager::Get_Text(inSlot ? kChangeText : kEquipText);
}

// Runes in any page, equipped or not, are in use and not offered.
void SelectRunePagePanel::Rebuild_List() {
  // The tiles are pooled: all are released, then reused from the front. If five runes were shown
  // and three fit now, the last two tiles stay released.
  for (RuneOfRunePageObject* tile : m_listRuneOfRunePageObj) tile->Release();
  size_t next = 0;
  for (auto& [uuid, rune] : Player::Instance().Get_Dic_PossessionRune()) {
    if (rune.Get_IsEquipped() || rune.Get_RuneFormToInt() != m_nSelectFormIndex) continue;
    RuneOfRunePageObject* tile = Take_Tile(next);
    // A null tile means the template could not be used, and further runes would need it as well.
    if (!tile) break;
    tile->Init(rune, m_contentTr);
    // Counted up just for offered runes, so Take_Tile is asked for indexes without gaps and a new
    // tile lands at the index requested.
    ++next;
  }
  Sort();
}

RuneOfRunePageObject* SelectRunePagePanel::Take_Tile(size_t index) {
  if (index < m_listRuneOfRunePageObj.size()) return m_listRuneOfRunePageObj[index];
  // Loaded when the first tile is needed and kept for later ones; a failed load is tried again on
  // the next request.
  if (!m_runeOfRunePageObjectPrefab)
    m_runeOfRunePageObjectPrefab = AssetBundleManager::Instance().LoadGameObject(m_sRuneOfRunePageObjectPrefab);
  if (!m_runeOfRunePageObjectPrefab) {
    engine::Log::Error("the rune candidate template {0} is not in the asset package", m_sRuneOfRunePageObjectPrefab);
    return nullptr;
  }
  engine::Object* made = m_runeOfRunePageObjectPrefab->Instantiate(m_contentTr ? m_contentTr : gameObject());
  auto* tile = made->GetComponent<RuneOfRunePageObject>();
  if (!tile) {
    engine::Log::Error("the rune candidate template {0} holds no RuneOfRunePageObject", m_sRuneOfRunePageObjectPrefab);
    // The unusable copy is already a child of the list, so it is removed before giving up.
    engine::Object::Destroy(made);
    return nullptr;
  }
  tile->Set_Editor(this);
  m_listRuneOfRunePageObj.push_back(tile);
  return tile;
}

void SelectRunePagePanel::Sort() {
  std::vector<RuneOfRunePageObject*> shown = Get_ShownTiles();
  auto key = [this](const RuneOfRunePageObject* tile) {
    // Negated so that an ascending sort puts the highest first: grades 2, 5 and 3 become -2, -5
    // and -3 and are shown as 5, 3, 2.
    return m_eSortOrder == eSortOrder::E_RANK ? -tile->Get_Grade() : -tile->Get_Level();
  };
  if (m_eSortOrder == eSortOrder::E_RANK || m_eSortOrder == eSortOrder::E_LEVEL)
    std::stable_sort(shown.begin(), shown.end(), [&key](auto* a, auto* b) { return key(a) < key(b); });
  // Ties keep their current order because the sort is stable; any other sort value leaves the
  // order unchanged.
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
}

std::vector<RuneOfRunePageObject*> SelectRunePagePanel::Get_ShownTiles() const {
  std::vector<RuneOfRunePageObject*> shown;
  if (!m_contentTr) return shown;
  // Reads the list's children, not the pool vector, because Sort changes the sibling order and the
  // vector keeps the order of creation. Released tiles are skipped.
  for (const auto& child : m_contentTr->children())
    if (auto* tile = child->GetComponent<RuneOfRunePageObject>(); tile && !tile->Get_IsPool()) shown.push_back(tile);
  return shown;
}

void SelectRunePagePanel::OnValueChanged_Sort(const engine::Dropdown& dropdown) {
  m_eSortOrder = static_cast<eSortOrder>(dropdown.value());
  Sort();
}

void SelectRunePagePanel::OnClick_EquipOrChage_Rune() {
  RunePage* page = Get_RunePage();
  Rune* chosen = Find_Rune(m_nSelectRuneUUID);
  const int form = m_nSelectFormIndex;
  // The conditions of Rebuild_List are checked again, so a rune already in a page or of another
  // form never enters the slot.
  if (!page || !chosen || chosen->Get_IsEquipped() || chosen->Get_RuneFormToInt() != form) return;
  // The old rune is freed before the slot is overwritten, as the slot's UUID is the way to find
  // it.
  if (Rune* before = Find_Rune(page->Get_EquipRuneUUID(form))) before->Set_IsEquipped(false);
  page->Set_EquipRune(form, chosen->Get_UUID());
  chosen->Set_IsEquipped(true);
  // The chosen rune now sits in the slot, so it must not remain on the candidate side as well.
  Clear_Choice();
  After_RuneChange();
}

void SelectRunePagePanel::OnClick_UnequipRune() {
  RunePage* page = Get_RunePage();
  Rune* inSlot = page ? Find_Rune(page->Get_EquipRuneUUID(m_nSelectFormIndex)) : nullptr;
  if (!inSlot) return;
  inSlot->Set_IsEquipped(false);
  // -1 empties the slot. Flag and slot change together; otherwise the rune would be offered while
  // still in the page, or be withheld while free.
  page->Set_EquipRune(m_nSelectFormIndex, -1);
  After_RuneChange();
}

// A choice kept through the rebuild shows no check mark: the rebuilt tiles start unchecked.
void SelectRunePagePanel::After_RuneChange() {
  if (m_selectRunePageObj) m_selectRunePageObj->Refresh();
  // Dropped before the rebuild, so a later Select_Rune does not uncheck a tile that by then shows
  // another rune.
  m_selectRuneOfRunePageObject = nullptr;
  Refresh_Sides();
  // A freed rune returns to the offer and a newly set one leaves it.
  Rebuild_List();
  Write_Stats();
  // Edits to a page that is not equipped leave the battle totals alone.
  if (Get_IsEquippedPage()) SceneMoveDataManager::Instance().Refresh_Rune_Stats();
  DataSave();
}

void SelectRunePagePanel::DataSave() {
  // The wait panel opens before the save starts, so that the completion, which closes it, cannot
  // run ahead of the opening.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave("Rune", UtilManager::void_void(this, &SelectRunePagePanel::Success_DataSave), true);
}

void SelectRunePagePanel::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

bool SelectRunePagePanel::Get_IsOpen() const { return m_panel && m_panel->activeSelf(); }

bool SelectRunePagePanel::Get_IsEquipRunePanelOpen() const { return m_equipRunePanel && m_equipRunePanel->activeSelf(); }

bool SelectRunePagePanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_panel") return ReadRef(value, m_panel);
  if (name == "m_pageAnchor") return ReadRef(value, m_pageAnchor);
  if (name == "m_equipPageButton") return ReadRef(value, m_equipPageButton);
  if (name == "m_equipPageButtonText") return ReadRef(value, m_equipPageButtonText);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  if (name == "m_deleteButton") return ReadRef(value, m_deleteButton);
  if (name == "m_statsText") return ReadRef(value, m_statsText);
  if (name == "m_equipRunePanel") return ReadRef(value, m_equipRunePanel);
  if (name == "m_unequipRuneButton") return ReadRef(value, m_unequipRuneButton);
  if (name == "m_equipOrChangeButton") return ReadRef(value, m_equipOrChangeButton);
  if (name == "m_equipOrChangeButtonText") return ReadRef(value, m_equipOrChangeButtonText);
  if (name == "m_closeEquipRuneButton") return ReadRef(value, m_closeEquipRuneButton);
  if (name == "m_sRuneOfRunePageObjectPrefab") return engine::prop::Read(value, m_sRuneOfRunePageObjectPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_dropDown_Sort") return ReadRef(value, m_dropDown_Sort);
  // One set of names serves both sides: "m_slotLevelText" sets the level text of m_slotSide,
  // "m_candidateLevelText" that of m_candidateSide.
  for (auto [prefix, side] : {std::pair{"m_slot", &m_slotSide}, std::pair{"m_candidate", &m_candidateSide}}) {
    const std::string p = prefix;
    if (name == p + "SlotImage") return ReadRef(value, side->slotImage);
    if (name == p + "GradeImage") return ReadRef(value, side->gradeImage);
    if (name == p + "RuneImage") return ReadRef(value, side->runeImage);
    if (name == p + "LevelText") return ReadRef(value, side->levelText);
    if (name == p + "NameText") return ReadRef(value, side->nameText);
    if (name == p + "MainText") return ReadRef(value, side->mainText);
    if (name == p + "SubTexts") return engine::prop::ReadRefs(value, side->subTexts);
  }
  return Behaviour::SetProperty(name, value);
}

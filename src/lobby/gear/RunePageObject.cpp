/*
 * Draws one rune page and turns its taps into calls on the page panel. Init binds the tile to a
 * page by id and draws it, while Refresh redraws only the slots from the page's current state. The
 * tile works in two modes set by Enable_SlotButton: in the list the whole tile is tappable, in the
 * editor its slots and name are. Set_Panel must come before Init, because the lock pictures and
 * the taps depend on the panel.
 */
#include "lobby/gear/RunePageObject.h"

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/gear/RunePagePanel.h"
#include "lobby/gear/SelectRunePagePanel.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

template <class T>
T* At(const std::vector<T*>& list, int i) {
  // The picture lists come from the layout and may be shorter than the number of slots. With four
  // entries, index 4 gives nullptr and the caller skips that picture.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

void Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

}  // namespace

void RunePageObject::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
  if (m_editNameButton) m_editNameButton->onClick.AddListener([this] { OnClick_EditName(); });
  // A button's position in the list is its slot's form, captured by value because i is gone when
  // the tap comes.
  for (size_t i = 0; i < m_arrSlotButton.size(); ++i)
    if (m_arrSlotButton[i])
      m_arrSlotButton[i]->onClick.AddListener([this, i] { OnClick_RuneSlot(static_cast<int>(i)); });
  // A new tile starts in list mode.
  Enable_SlotButton(false);
}

void RunePageObject::Init(const RunePage& page) {
  m_nUUID = page.Get_UUID();
  if (m_nameText) m_nameText->text = page.Get_Name();
  for (int form = 0; form < RunePage::kSlotNum; ++form) Show_Slot(page, form);
  Show(m_equipMarkObj, m_nUUID == Player::Instance().Get_EquippedRunePageUUID());
  gameObject()->SetActive(true);
}

void RunePageObject::Refresh() {
  // A tile without a page, or whose page is no longer held, keeps its last pictures.
  const RunePage* page = Get_RunePage();
  if (!page) return;
  for (int form = 0; form < RunePage::kSlotNum; ++form) Show_Slot(*page, form);
}

void RunePageObject::Show_Slot(const RunePage& page, int nForm) const {
  // The sprite name is built from colour and form: colour 2 in slot 3 gives RuneEmpty_2_3.
  if (engine::Image* slot = At(m_arrSlotImage, nForm))
    slot->sprite = engine::Format("RuneEmpty_{0}_{1}", page.Get_SlotColor(nForm), nForm);
  const int runeUUID = page.Get_EquipRuneUUID(nForm);
  // A negative id means an empty slot. An id that finds no rune is drawn as empty too.
  const Rune* rune = runeUUID >= 0 ? Player::Instance().Get_RuneOfUUID(runeUUID) : nullptr;
  if (engine::Image* picture = At(m_arrRuneImage, nForm)) {
    if (rune) picture->sprite = engine::Format("Rune_{0}_{1}", rune->Get_MainOptionToInt(), nForm);
    Show(picture->gameObject(), rune != nullptr);
  }
  if (engine::Image* plus = At(m_arrPlusImage, nForm)) {
    // The unlock level itself is enough: with an unlock level of 10, account level 9 is locked and
    // 10 is open.
    const bool isLocked = m_runePagePanel && Player::Instance().Get_AccountLevel() <
                                                 m_runePagePanel->Get_UnLockAccountLevel(nForm);
    if (m_runePagePanel) plus->sprite = isLocked ? m_runePagePanel->Get_LockSprite() : m_runePagePanel->Get_PlusSprite();
    // The plus or lock picture shows only in an empty slot, so a set rune hides it even when the
    // slot is locked.
    Show(plus->gameObject(), rune == nullptr);
  }
}

void RunePageObject::Enable_SlotButton(bool isOn) {
  for (engine::Button* button : m_arrSlotButton)
    if (button) button->interactable = isOn;
  // The tile's own tap is the opposite of the slot buttons, so a tap on a slot in the editor
  // cannot select the page again.
  if (m_selectButton) m_selectButton->interactable = !isOn;
  if (m_editNameButton) Show(m_editNameButton->gameObject(), isOn);
  // Leaving the editor closes the name input, and a name typed but not confirmed is dropped.
  // Entering leaves it hidden until the edit button is pressed.
  if (!isOn && m_nameInput) Show(m_nameInput->gameObject(), false);
}

void RunePageObject::Equip() { Show(m_equipMarkObj, true); }

void RunePageObject::UnEquip() { Show(m_equipMarkObj, false); }

bool RunePageObject::Get_IsEquipped() const { return m_equipMarkObj && m_equipMarkObj->activeSelf(); }

int RunePageObject::Get_EquippedRuneNum() const {
  const RunePage* page = Get_RunePage();
  return page ? page->Get_EquippedRuneNum() : 0;
}

RunePage* RunePageObject::Get_RunePage() const {
  return m_nUUID >= 0 ? Player::Instance().Get_RunePageOfUUID(m_nUUID) : nullptr;
}

void RunePageObject::OnClick_Select() {
  if (m_runePagePanel) m_runePagePanel->Select_RunePage(this);
}

void RunePageObject::OnClick_RuneSlot(int nForm) {
  if (!m_runePagePanel) return;
  const int unlockLevel = m_runePagePanel->Get_UnLockAccountLevel(nForm);
  Player& player = Player::Instance();
  // The level is checked before the rune count, so a player who fails both is told about the lock.
  if (player.Get_AccountLevel() < unlockLevel)
    return Toast(engine::Format(LanguageManager::Get_Text(kLockedSlotText), unlockLevel));
  if (player.Get_PossessionRuneNum() == 0) return Toast(LanguageManager::Get_Text(kNoRuneText));
  if (SelectRunePagePanel* editor = m_runePagePanel->m_selectRunePagePanel) editor->Open_EquipRunePanel(nForm);
}

void RunePageObject::OnClick_EditName() {
  RunePage* page = Get_RunePage();
  if (!page || !m_nameInput) return;
  engine::Object* input = m_nameInput->gameObject();
  // Whether the input is visible tells the two presses apart: hidden means start editing, visible
  // means confirm.
  if (!input->activeSelf()) {
    // Filling the field this way does not run its change listeners.
    m_nameInput->SetTextWithoutNotify(page->Get_Name());
    input->SetActive(true);
    return;
  }
  const std::string typed = m_nameInput->text();
  // The input stays open after the notice, so the player can go on typing.
  if (typed.empty()) return Toast(LanguageManager::Get_Text(kEmptyNameText));
  input->SetActive(false);
  // An unchanged name closes the input without starting a save.
  if (typed != page->Get_Name()) {
    page->Set_Name(typed);
    ServerLink::Get().Start_DataSave("Rune", nullptr);
  }
  // The label is read back from the page, so it shows the name as the page holds it.
  if (m_nameText) m_nameText->text = page->Get_Name();
}

bool RunePageObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_arrSlotImage") return ReadRefs(value, m_arrSlotImage);
  if (name == "m_arrRuneImage") return ReadRefs(value, m_arrRuneImage);
  if (name == "m_arrPlusImage") return ReadRefs(value, m_arrPlusImage);
  if (name == "m_arrSlotButton") return ReadRefs(value, m_arrSlotButton);
  if (name == "m_equipMarkObj") return ReadRef(value, m_equipMarkObj);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_editNameButton") return ReadRef(value, m_editNameButton);
  if (name == "m_nameInput") return ReadRef(value, m_nameInput);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}

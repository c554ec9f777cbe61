/*
 * Lists the player's rune pages, lends a tile to the page editor and takes it back, and runs the
 * dialog that creates a page. Refresh_RunePage matches tiles to the player's pages, reusing old
 * tiles and making new ones through Take_Tile. The dialog is a step counter,
 * m_nCurr_AddRuneNextCount: each early step fixes one slot's colour, a later one asks for the
 * name, and the last press pays, adds the page and saves. The list is redrawn and the dialog
 * closed only in Success_AddRunePage, the save's callback.
 */
#include "lobby/gear/RunePagePanel.h"

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/ContentSizeController.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/RuneController.h"
#include "lobby/gear/RunePageObject.h"
#include "lobby/gear/SelectRunePagePanel.h"
#include "platform/Analytics.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kDarkGrey{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

}  // namespace

void RunePagePanel::Awake() {
  if (m_addButton) m_addButton->onClick.AddListener([this] { OnClick_Open_AddRunePage(); });
  if (m_nextButton) m_nextButton->onClick.AddListener([this] { OnClick_Next_AddRune(); });
  if (m_closeAddButton) m_closeAddButton->onClick.AddListener([this] { OnClick_Close_AddRunePange(); });
  // The button sits on the same object as the colour image, and its position in the list is the
  // colour number it chooses.
  for (size_t i = 0; i < m_arrAddRuneColorImage.size(); ++i)
    if (auto* button = m_arrAddRuneColorImage[i]->gameObject()->GetComponent<engine::Button>())
      button->onClick.AddListener([this, i] { OnClick_Select_AddRuneColor(static_cast<int>(i)); });
  if (m_runeNameInput)
    m_runeNameInput->onValueChanged.AddListener([this](const std::string& text) { OnValueChange_RuneNameText(text); });
  // The editor gets its way back to this panel here, without a layout entry of its own for it.
  if (m_selectRunePagePanel) m_selectRunePagePanel->m_runePagePanel = this;
}

void RunePagePanel::Start() { Refresh_RunePage(); }

void RunePagePanel::Refresh_RunePage() {
  const std::list<RunePage>& pages = Player::Instance().Get_List_RunePage();
  size_t i = 0;
  for (const RunePage& page : pages) {
    // Indices rise by one from 0, which Take_Tile relies on: a new tile is appended, so it lands
    // at the asked index only when that index equals the list's size.
    RunePageObject* tile = Take_Tile(i);
    if (!tile) break;
    tile->Init(page);
    ++i;
  }
  // Spare tiles are hidden and kept for reuse. With 3 pages and 5 tiles, tiles 0 to 2 are filled
  // and 3 and 4 hidden.
  for (; i < m_listRunePageObj.size(); ++i) m_listRunePageObj[i]->gameObject()->SetActive(false);
  if (m_contentSizeController) m_contentSizeController->Resize(static_cast<int>(pages.size()));
  Refresh_Storage();
  Refresh_RunePagePrice();
}

RunePageObject* RunePagePanel::Take_Tile(size_t index) {
  if (index < m_listRunePageObj.size()) return m_listRunePageObj[index];
  // Loaded on first need and then kept; after a failure the pointer stays null, so the next call
  // tries again.
  if (!m_runePageObjectPrefab) m_runePageObjectPrefab = AssetBundleManager::Instance().LoadGameObject(m_sRunePageObjectPrefab);
  if (!m_runePageObjectPrefab) {
    engine::Log::Error("the rune page template {0} is not in the asset package", m_sRunePageObjectPrefab);
    return nullptr;
  }
  engine::Object* made = m_runePageObjectPrefab->Instantiate(m_contentTr ? m_contentTr : gameObject());
  auto* tile = made->GetComponent<RunePageObject>();
  if (!tile) {
    engine::Log::Error("the rune page template {0} holds no RunePageObject", m_sRunePageObjectPrefab);
    // The object was already placed in the list, so it must be removed when it cannot serve as a
    // tile.
    engine::Object::Destroy(made);
    return nullptr;
  }
  // Set before the tile is handed out, because the caller's Init draws the slots and needs the
  // panel to tell locked ones.
  tile->Set_Panel(this);
  m_listRunePageObj.push_back(tile);
  return tile;
}

std::vector<RunePageObject*> RunePagePanel::Get_ShownTiles() const {
  std::vector<RunePageObject*> shown;
  if (!m_contentTr) return shown;
  // Walks the content's children rather than m_listRunePageObj, so the result follows the order on
  // screen and leaves out hidden tiles and any tile under another parent.
  for (const auto& child : m_contentTr->children())
    if (auto* tile = child->GetComponent<RunePageObject>(); tile && child->activeSelf()) shown.push_back(tile);
  return shown;
}

void RunePagePanel::Refresh_Storage() {
  if (m_storageText) m_storageText->text = engine::Format("{0} / {1}", Player::Instance().Get_RunePageNum(), m_nMaxStorage);
}

void RunePagePanel::Refresh_RunePagePrice() {
  if (!m_priceText) return;
  // The count is of free pages already used. With 2 free pages, counts 0 and 1 show the free text
  // and count 2 shows the price. Make_RunePage applies the same test, so the two must change
  // together.
  m_priceText->text = Player::Instance().Get_RunePageFreeCount() < m_nFreeRunePageCount
                          ? LanguageManager::Get_Text(kFreeText)
                          : UtilManager::CalcMoneyToString(m_nRunePagePrice);
}

int RunePagePanel::Get_UnLockAccountLevel(int nSlot) const {
  const bool inside = nSlot >= 0 && nSlot < static_cast<int>(m_nArrUnlockAccountLevel.size());
  // A slot without an entry gets level 0, which no account level of 0 or more falls below, so it
  // counts as unlocked.
  return inside ? m_nArrUnlockAccountLevel[static_cast<size_t>(nSlot)] : 0;
}

const std::string& RunePagePanel::Get_PlusSprite() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string none;
  return m_arrPlusOrLockSprite.empty() ? none : m_arrPlusOrLockSprite[0];
}

const std::string& RunePagePanel::Get_LockSprite() const {
  // Entry 0 is the plus picture and entry 1 the lock; with only one entry, locked slots show the
  // plus.
  return m_arrPlusOrLockSprite.size() < 2 ? Get_PlusSprite() : m_arrPlusOrLockSprite[1];
}

void RunePagePanel::Select_RunePage(RunePageObject* tile) {
  if (!tile || !m_selectRunePagePanel) return;
  // Read before the placeholder is moved, since putting it at this index can shift the tile's own.
  const int position = tile->gameObject()->GetSiblingIndex();
  if (m_placeholderObj) {
    m_placeholderObj->SetSiblingIndex(position);
    m_placeholderObj->SetActive(true);
  }
  // The editor receives the position as well, because MoveOrigin_RunePage needs it to put the tile
  // back in its place.
  m_selectRunePagePanel->Open(tile, position);
}

void RunePagePanel::MoveOrigin_RunePage(RunePageObject* tile, int nPosition) {
  if (!tile) return;
  tile->Enable_SlotButton(false);
  Show(m_placeholderObj, false);
  if (m_contentTr) tile->gameObject()->SetParent(m_contentTr);
  // The index counts among the current parent's children, so this must follow the SetParent above.
  tile->gameObject()->SetSiblingIndex(nPosition);
}

void RunePagePanel::UnEquip(int nUUID) {
  for (RunePageObject* tile : m_listRunePageObj)
    if (tile->Get_UUID() == nUUID) tile->UnEquip();
}

// ---------------- Creation dialog ----------------

void RunePagePanel::OnClick_Open_AddRunePage() {
  Player& player = Player::Instance();
  if (player.Get_RunePageNum() >= m_nMaxStorage) return Toast(LanguageManager::Get_Text(kFullText));
  // This only checks the gold; nothing is taken until Make_RunePage, so closing the dialog costs
  // nothing.
  if (player.Get_RunePageFreeCount() >= m_nFreeRunePageCount && !player.Check_Gold(m_nRunePagePrice))
    return Toast(LanguageManager::Get_Text(kGoldShortText));
  // All state from an earlier run is cleared: step 0 and colour 0 for every slot, which the
  // sprites and the colour buttons below must match.
  m_nCurr_AddRuneNextCount = 0;
  m_nArrAddRuneColor = {};
  for (size_t i = 0; i < m_arrAddRuneSlotImage.size(); ++i)
    m_arrAddRuneSlotImage[i]->sprite = engine::Format("RuneEmpty_0_{0}", i);
  Tint_ColorButtons(0);
  Show(m_addRuneColorObj, true);
  if (m_runeNameInput) Show(m_runeNameInput->gameObject(), false);
  Write_StepTexts();
  Highlight_Slot(0);
  // The suggested name is numbered after the pages already held: with 3 pages it ends in 4.
  const std::string name = engine::Format("{0} {1}", LanguageManager::Get_Text(kDefaultNameText), player.Get_RunePageNum() + 1);
  if (m_runeNamePreviewText) m_runeNamePreviewText->text = name;
  // The change listener is not run by this call, which is why the preview is written separately
  // above.
  if (m_runeNameInput) m_runeNameInput->SetTextWithoutNotify(name);
  Show(m_addRunePagePanel, true);
  // While the dialog is open, escape closes it instead of the rune window; closing the dialog
  // hands escape back.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &RunePagePanel::OnClick_Close_AddRunePange));
}

void RunePagePanel::OnClick_Select_AddRuneColor(int nColor) {
  const int step = m_nCurr_AddRuneNextCount;
  // Once every slot has its colour, the counter equals kSlotNum and no longer names a slot, so the
  // tap is ignored instead of writing past the colour array.
  if (step >= kSlotNum || nColor < 0 || nColor >= kColorNum) return;
  Tint_ColorButtons(nColor);
  m_nArrAddRuneColor[static_cast<size_t>(step)] = nColor;
  if (step < static_cast<int>(m_arrAddRuneSlotImage.size()))
    m_arrAddRuneSlotImage[static_cast<size_t>(step)]->sprite = engine::Format("RuneEmpty_{0}_{1}", nColor, step);
}

void RunePagePanel::OnClick_Next_AddRune() {
  // The new step is kept local until it is known to be reached. With kSlotNum 5 and a maximum of
  // 6, the first four presses move on to the next slot, the fifth opens the name input and the
  // sixth creates the page.
  const int step = m_nCurr_AddRuneNextCount + 1;
  if (step >= m_nMax_AddRuneNextCount) {
    // A refused payment leaves the counter alone, so the player stays on the last step and may
    // press again.
    if (Make_RunePage()) m_nCurr_AddRuneNextCount = step;
    return;
  }
  m_nCurr_AddRuneNextCount = step;
  Write_StepTexts();
  if (step < kSlotNum) {
    // Each slot begins at colour 0, as its array entry does, so pressing next without choosing
    // keeps colour 0.
    Tint_ColorButtons(0);
    Highlight_Slot(step);
    return;
  }
  Show(m_addRuneColorObj, false);
  // The naming step has no current slot, so all of them are lit to show the finished page.
  for (engine::Image* slot : m_arrAddRuneSlotImage) slot->color = engine::Color::White();
  if (m_runeNameInput) Show(m_runeNameInput->gameObject(), true);
}

void RunePagePanel::Write_StepTexts() {
  const int step = m_nCurr_AddRuneNextCount;
  // The step texts have consecutive ids: step 2 reads kFirstStepText + 2. Adding a step therefore
  // needs a text at the next id.
  if (m_addRuneNoticeText) m_addRuneNoticeText->text = LanguageManager::Get_Text(kFirstStepText + step);
  if (m_nextButtonText) m_nextButtonText->text = LanguageManager::Get_Text(step < kSlotNum ? kNextText : kCreateText);
}

void RunePagePanel::Highlight_Slot(int nSlot) {
  for (size_t i = 0; i < m_arrAddRuneSlotImage.size(); ++i)
    m_arrAddRuneSlotImage[i]->color = static_cast<int>(i) == nSlot ? engine::Color::White() : kDarkGrey;
}

void RunePagePanel::Tint_ColorButtons(int nChosen) {
  for (size_t i = 0; i < m_arrAddRuneColorImage.size(); ++i)
    m_arrAddRuneColorImage[i]->color = static_cast<int>(i) == nChosen ? engine::Color::White() : kGrey;
}

void RunePagePanel::OnValueChange_RuneNameText(const std::string& text) {
  if (m_runeNamePreviewText) m_runeNamePreviewText->text = text;
}

// The dialog refuses a paid page below the price when it opens; the gold may have been spent since, so
// the payment's answer decides.
bool RunePagePanel::Make_RunePage() {
  Player& player = Player::Instance();
  // Kept in a variable because raising the count changes the answer: with 1 free page and a count
  // of 0 this is true, but the same test after the next lines is false, and the free page would be
  // reported as a purchase.
  const bool isFree = player.Get_RunePageFreeCount() < m_nFreeRunePageCount;
  if (isFree) {
    player.Set_RunePageFreeCount(player.Get_RunePageFreeCount() + 1);
  } else if (!player.Minus_Gold(m_nRunePagePrice)) {
    // Returns before the page is added or a save started, so a failed payment changes nothing.
    Toast(LanguageManager::Get_Text(kGoldShortText));
    return false;
  }
  // The page joins the player's data before the save begins, so the save can include it.
  const int uuid = player.Add_RunePage(m_runeNameInput ? m_runeNameInput->text() : "",
                                       {m_nArrAddRuneColor.begin(), m_nArrAddRuneColor.end()});
  // Opened before the save starts and closed by Success_AddRunePage, so the callback finds it open
  // however soon it comes.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink& link = ServerLink::Get();
  link.Async_Start_DataSave("Money/Rune", UtilManager::void_void(this, &RunePagePanel::Success_AddRunePage), true);
  // Only pages paid for are reported. The gold sent along is read after the payment, so it is the
  // balance left.
  if (!isFree)
    link.Get_AnalyticsEvent().CurrencyUse(link.Get_UserIndate(), "Gold", static_cast<float>(m_nRunePagePrice),
                                          static_cast<float>(player.Get_Gold()), platform::ReferenceKind::Trades,
                                          "Purchase Rune Page", engine::Format("RunePage_{0}", uuid));
  return true;
}

void RunePagePanel::Success_AddRunePage() {
  Refresh_RunePage();
  OnClick_Close_AddRunePange();
  // The wait panel goes last, when the list already shows the new page and the dialog is gone.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

void RunePagePanel::OnClick_Close_AddRunePange() {
  Show(m_addRunePagePanel, false);
  // Escape was pointed at this method when the dialog opened; without this it would go on closing
  // a dialog already hidden.
  if (RuneController* window = RuneController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(window, &RuneController::Close));
}

bool RunePagePanel::Get_IsAddRunePageOpen() const { return m_addRunePagePanel && m_addRunePagePanel->activeSelf(); }

bool RunePagePanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_nArrUnlockAccountLevel") return engine::prop::Read(value, m_nArrUnlockAccountLevel);
  if (name == "m_arrPlusOrLockSprite") return engine::prop::Read(value, m_arrPlusOrLockSprite);
  if (name == "m_sRunePageObjectPrefab") return engine::prop::Read(value, m_sRunePageObjectPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_contentSizeController") return ReadRef(value, m_contentSizeController);
  if (name == "m_placeholderObj") return ReadRef(value, m_placeholderObj);
  if (name == "m_storageText") return ReadRef(value, m_storageText);
  if (name == "m_priceText") return ReadRef(value, m_priceText);
  if (name == "m_addButton") return ReadRef(value, m_addButton);
  if (name == "m_selectRunePagePanel") return ReadRef(value, m_selectRunePagePanel);
  if (name == "m_addRunePagePanel") return ReadRef(value, m_addRunePagePanel);
  if (name == "m_arrAddRuneSlotImage") return ReadRefs(value, m_arrAddRuneSlotImage);
  if (name == "m_arrAddRuneColorImage") return ReadRefs(value, m_arrAddRuneColorImage);
  if (name == "m_addRuneColorObj") return ReadRef(value, m_addRuneColorObj);
  if (name == "m_addRuneNoticeText") return ReadRef(value, m_addRuneNoticeText);
  if (name == "m_nextButton") return ReadRef(value, m_nextButton);
  if (name == "m_nextButtonText") return ReadRef(value, m_nextButtonText);
  if (name == "m_runeNamePreviewText") return ReadRef(value, m_runeNamePreviewText);
  if (name == "m_runeNameInput") return ReadRef(value, m_runeNameInput);
  if (name == "m_closeAddButton") return ReadRef(value, m_closeAddButton);
  // A new layout value needs its own line above, or it is passed to the base under a name that
  // belongs to this panel.
  return Behaviour::SetProperty(name, value);
}

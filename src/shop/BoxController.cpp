// The box panel's rules: filling the slots, tiles and keys, admission to the unlock slots, the lobby
// label, opening a ready box and opening an unlocking one at once.
#include "shop/BoxController.h"

#include <algorithm>
#include <cmath>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/BoxKey_Object.h"
#include "shop/BoxMoreInformation.h"
#include "shop/Box_Base.h"
#include "shop/Box_Object.h"
#include "shop/Box_Object_Opening.h"
#include "shop/RewardPopup.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"

namespace {

// These numbers are text ids, handed to LanguageManager::Get_Text or shop_ui::Toast.
constexpr int kStorageText = 54;
constexpr int kAskUnlockText = 63;
constexpr int kNoSlotText = 66;
constexpr int kReadyLabelText = 67;
constexpr int kAlreadyReadyText = 69;
constexpr int kNothingToPayText = 70;
constexpr int kWaitingLabelText = 75;
constexpr int kShortOfJellyText = 157;
constexpr const char* kRefCategory = "Random Box";

using shop_ui::Show;

// Names a box in the usage reports: grade 2 of type RELIC gives "Box_2_RELIC".
std::string BoxName(const Box_Base& box) {
  return engine::Format("Box_{0}_{1}", box.Get_Grade(), BoxController::Get_TypeName(box.Get_Box_Type()));
}

// Pads below ten only: 7 gives "07", 125 stays "125". Expects a value of zero or more.
std::string TwoDigits(long long n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

/// Closes the wait panel; the completion of the panel's saves.
void Close_Wait() { ShopLinks::Get().Close_WaitPanel(); }

}  // namespace

void BoxController::Start() { Check_BoxOpenTime_Notification(); }

void BoxController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open_Panel(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close_Panel(); });
  shop_ui::Bind(m_immediateConfirmButton, [this] { OnClick_UnlockBox_Immediate(); });
  shop_ui::Bind(m_immediateCloseButton, [this] { OnClick_Close_UnlockBox_Immediate(); });
}

// ---------------- The window ----------------

void BoxController::Init() {
  // Slots and tiles are refilled from the player's box dictionary, so Init is run again after a
  // box starts unlocking or has been opened.
  Init_BoxObject_Open();
  Init_BoxObject();
  Init_BoxKey();
  Set_StorageText();
}

void BoxController::OnClick_Open_Panel() {
  // Filled before it is shown, so the contents of the previous visit do not appear.
  Init();
  Show(m_boxPanel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &BoxController::OnClick_Close_Panel));
}

void BoxController::OnClick_Close_Panel() {
  Show(m_boxPanel, false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

// Unlocking and ready boxes take the slots in dictionary order. With three slots and two such
// boxes, slots 0 and 1 get a box and slot 2 gets nullptr; boxes beyond the number of slots are not
// drawn.
void BoxController::Init_BoxObject_Open() {
  for (Box_Object_Opening* slot : m_arrBoxObject_Open) slot->Release();
  size_t next = 0;
  for (const auto& [uuid, box] : Player::Instance().Get_Box_Dictionary()) {
    if (next >= m_arrBoxObject_Open.size()) break;
    if (box->Get_IsOpening() || box->Get_IsSuccessOpen()) m_arrBoxObject_Open[next++]->Init(box.get());
  }
  // Slots left empty still show whether a pass would open them.
  for (size_t i = next; i < m_arrBoxObject_Open.size(); ++i) m_arrBoxObject_Open[i]->Init(nullptr);
}

// Grows the tile pool on demand: index 3 with three tiles made creates a fourth. Tiles stay in the
// list for reuse by later refills, so the pool settles at the largest count needed. A missing
// template or one without a Box_Object gives nullptr.
Box_Object* BoxController::Tile(size_t index) {
  while (m_listBoxObject.size() <= index) {
    engine::Object* made = m_boxObjectPrefab ? m_boxObjectPrefab->Instantiate(m_contentTr) : nullptr;
    Box_Object* tile = made ? made->GetComponent<Box_Object>() : nullptr;
    if (!tile) {
      // An instance without the component never enters the list, so it is destroyed here rather
      // than left behind in the scene.
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the box panel has no usable storage tile template");
      return nullptr;
    }
    m_listBoxObject.push_back(tile);
  }
  return m_listBoxObject[index];
}

void BoxController::Init_BoxObject() {
  // All tiles are released before the refill: with five tiles and three waiting boxes, the last
  // two would otherwise keep showing old boxes.
  for (Box_Object* tile : m_listBoxObject) tile->Release();
  size_t next = 0;
  for (const auto& [uuid, box] : Player::Instance().Get_Box_Dictionary()) {
    // The exact opposite of the test in Init_BoxObject_Open. The two must stay complementary, or a
    // box would appear in both places or in neither.
    if (box->Get_IsOpening() || box->Get_IsSuccessOpen()) continue;
    Box_Object* tile = Tile(next++);
    // The template that failed for this box would fail for the next one too, so the refill stops.
    if (!tile) return;
    tile->Init(*box);
  }
}

void BoxController::Init_BoxKey() {
  for (BoxKey_Object* key : m_arrBoxKeyObject) key->Init();
}

// Counts just the boxes not yet unlocking, as in "4 / 10" after the label; boxes in unlock slots
// do not use up storage in this figure.
void BoxController::Set_StorageText() {
  if (!m_storageText) return;
  m_storageText->text = engine::Format("{0} : {1} / {2}", LanguageManager::Get_Text(kStorageText),
                                       Player::Instance().Get_Box_Num_NotOpen(), ItemCodeManager::Get_Box_MaxStorage());
}

// ---------------- The lobby label ----------------

void BoxController::Show_TimeLabel(const std::string& text) {
  if (m_timeText) m_timeText->text = text;
  Show(m_timePanel, true);
}

// A ready box settles the label at once, whatever the others have left. Otherwise the shortest
// remaining time wins: with 300 and 120 seconds left, the label starts at "00 : 02 : 00" and the
// second box's id is remembered for Update.
void BoxController::Check_BoxOpenTime_Notification() {
  Player& player = Player::Instance();
  if (player.Get_Box_Num_Open() >= 1) {
    const Box_Base* nearest = nullptr;
    for (const auto& [uuid, box] : player.Get_Box_Dictionary()) {
      if (box->Get_IsSuccessOpen()) {
        m_isBoxOpenTimeNotification = false;
        return Show_TimeLabel(LanguageManager::Get_Text(kReadyLabelText));
      }
      // The strict comparison keeps the first box found when two have the same time left.
      if (box->Get_IsOpening() && (!nearest || box->Get_RemainOpenTime() < nearest->Get_RemainOpenTime()))
        nearest = box.get();
    }
    if (nearest) {
      // The id is kept instead of the pointer because the box may be opened, and so destroyed,
      // before the next Update.
      m_notificationBox = nearest->Get_UUID();
      m_isBoxOpenTimeNotification = true;
      return Show_TimeLabel(Format_RemainTime(nearest->Get_RemainOpenTime()));
    }
  }
  // Reached when no box is ready or unlocking. Clearing the flag keeps Update from writing a
  // countdown over the waiting text.
  m_isBoxOpenTimeNotification = false;
  if (player.Get_Box_Num_NotOpen() > 0) return Show_TimeLabel(LanguageManager::Get_Text(kWaitingLabelText));
  Show(m_timePanel, false);
}

// Works only while a countdown is showing. When the remembered box turns ready or is gone, the
// whole label is decided afresh, which picks another box or clears the flag.
void BoxController::Update() {
  if (!m_isBoxOpenTimeNotification) return;
  const Box_Base* box = Player::Instance().Get_Box_OfUUID(m_notificationBox);
  if (box && box->Get_IsOpening()) {
    if (m_timeText) m_timeText->text = Format_RemainTime(box->Get_RemainOpenTime());
    return;
  }
  Check_BoxOpenTime_Notification();
}

std::string BoxController::Format_RemainTime(float seconds) {
  // NaN and infinity become zero before the integer cast, which is undefined for them; a negative
  // time also shows as zero.
  const double whole = std::isfinite(seconds) ? std::max(0.0, std::floor(static_cast<double>(seconds))) : 0.0;
  const auto left = static_cast<long long>(whole);
  // 3725.9 seconds floor to 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01 : 02 : 05".
  // Hours do not wrap into days, so 100 hours show as "100".
  return engine::Format("{0} : {1} : {2}", TwoDigits(left / 3600), TwoDigits(left / 60 % 60), TwoDigits(left % 60));
}

// ---------------- Starting an unlock ----------------

int BoxController::Get_ANTPASSToOpenBoxCount() {
  const Player& player = Player::Instance();
  // Tested first because this pass alone grants both extra slots; a player holding both passes
  // gets 2, not 3.
  if (player.Enable_Subscribe(kPassThirdSlot)) return 2;
  return player.Enable_Subscribe(kPassSecondSlot) ? 1 : 0;
}

// The first slot needs no pass. With extraSlots 0, a count of 0 passes and 1 is refused; with 1, a
// count of 1 passes and 2 is refused; with 2, a count of 2 passes. From 3 upwards the answer is
// false whatever extraSlots says.
bool BoxController::Check_UnlockSlot(int openCount, int extraSlots) {
  return openCount < 1 || (openCount < 3 && openCount <= extraSlots);
}

float BoxController::Get_UnlockTime(int nGrade) {
  // The grade serves directly as the row index of the "Box_Info" chart.
  return ChartCell::Float(ChartManager::Instance().GetChart("Box_Info"), nGrade, "Unlock_Time");
}

// The slot limit is checked before the question is asked, so the player is not offered an unlock
// that cannot start.
void BoxController::Open_BoxUnlockPanel(int nBoxUUID) {
  if (!Check_UnlockSlot(Player::Instance().Get_Box_Num_Open(), Get_ANTPASSToOpenBoxCount())) {
    return shop_ui::Toast(kNoSlotText);
  }
  NoticeController* dialog = NoticeController::Instance();
  if (!dialog) return engine::Log::Warning("the box panel has no dialog to ask whether to unlock");
  // The dialog's callbacks take no argument, so the box id travels through this member. It is set
  // after the early returns, which therefore leave no selection behind.
  m_selectBox = nBoxUUID;
  dialog->Open_NoticePanel(LanguageManager::Get_Text(kAskUnlockText),
                           UtilManager::void_void(this, &BoxController::OnClick_UnlockBox_Confirm),
                           UtilManager::void_void(this, &BoxController::OnClick_Close_BoxUnlockPanel));
}

void BoxController::OnClick_UnlockBox_Confirm() { Queue_UnlockBox(); }

// Runs on refusal and also from Queue_UnlockBox, so the selection is cleared and the back key
// returned to the box panel either way.
void BoxController::OnClick_Close_BoxUnlockPanel() {
  m_selectBox = -1;
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &BoxController::OnClick_Close_Panel));
}

void BoxController::Queue_UnlockBox() {
  Box_Base* box = Player::Instance().Get_Box_OfUUID(m_selectBox);
  // Looked up and tested again because the box's state can change while the dialog is open; a
  // second start would restart its unlock.
  if (!box || box->Get_IsOpening() || box->Get_IsSuccessOpen()) return OnClick_Close_BoxUnlockPanel();
  const std::string reference = engine::Format("BOX/Type_{0}/Grade_{1}/Level_{2}", Get_TypeName(box->Get_Box_Type()),
                                               box->Get_Grade(), box->Get_Level());
  const std::string item = BoxName(*box);
  // Must come before Init and the label check, which then see the box as unlocking and move it
  // from the storage tiles to a slot.
  box->StartOpen(Get_UnlockTime(box->Get_Grade()));
  OnClick_Close_BoxUnlockPanel();
  Init();
  Check_BoxOpenTime_Notification();
  // Opened before the save is started, since the save's completion is what closes it; the other
  // way round, a save that ended at once would leave the panel up.
  ShopLinks::Get().Open_WaitPanel();
  ServerLink& link = ServerLink::Get();
  link.Async_Start_DataSave("Box", UtilManager::void_void(this, &BoxController::Success_Queue_UnlockBox), true);
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), platform::ItemCategory::RandomBox, item, 1.0f,
                                    platform::ReferenceKind::Items, kRefCategory, reference);
}

// The window and label were redrawn when the unlock started, so only the wait panel is left to
// handle.
void BoxController::Success_Queue_UnlockBox() { Close_Wait(); }

// ---------------- Opening ----------------

void BoxController::Open_ReadyBox(int nBoxUUID) {
  Box_Base* box = Player::Instance().Get_Box_OfUUID(nBoxUUID);
  if (!box || !box->Get_IsSuccessOpen()) return;
  // Room is checked while the box still exists. Opening consumes it, so a refusal here leaves it
  // in its slot for another try.
  if (!ItemCodeManager::Check_Box_Storage(box->Get_Box_Type()))
    return shop_ui::Toast(ItemCodeManager::Get_Box_MaxStorage_Notice(box->Get_Box_Type()));
  Open_Box(*box);
}

// The reference is to the player's own box, so callers must not use it after this call either;
// both return straight after it.
void BoxController::Open_Box(Box_Base& box) {
  box.Open_Box(false);  // the box is gone from here on
  ShopLinks::Get().Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave(kOpenSections, UtilManager::void_void(this, &BoxController::Success_Data_Save),
                                         true);
}

// The popup waits for the save's completion, and the window and label are redrawn here because the
// opened box has left the player's dictionary.
void BoxController::Success_Data_Save() {
  Close_Wait();
  RewardPopup::Get().Open(UtilManager::void_void(this, &BoxController::OnClick_Close_Panel), true);
  Init();
  Check_BoxOpenTime_Notification();
}

// Chooses the payment: a held key of the box's grade goes first, and the jelly price is asked only
// without one. The choice is carried to Pay_Immediate in m_nImmediatePrice, where 0 means a key.
void BoxController::Open_BoxUnlock_ImmediatePanel(int nBoxUUID) {
  const Box_Base* box = Player::Instance().Get_Box_OfUUID(nBoxUUID);
  if (!box) return;
  m_nImmediatePrice = 0;
  m_selectBox = nBoxUUID;
  std::string sprite, price;
  if (Player::Instance().Get_BoxKey(box->Get_Grade()) <= 0) {
    m_nImmediatePrice = box->Get_ImmediatePrice();
    // A price of 0 must not reach the confirm step: Pay_Immediate would read it as a key payment,
    // though the player holds no key of this grade.
    if (m_nImmediatePrice <= 0) {
      m_selectBox = -1;
      return shop_ui::Toast(kNothingToPayText);
    }
    sprite = "RBJ", price = UtilManager::CalcMoneyToString(m_nImmediatePrice);
  } else {
    sprite = engine::Format("BoxKey_{0}", box->Get_Grade()), price = "1";
  }
  if (m_immediateMoneyImage) m_immediateMoneyImage->sprite = sprite;
  if (m_immediatePriceText) m_immediatePriceText->text = price;
  Show(m_immediatePanel, true);
  UtilManager::Instance().Set_CurrEscape(
      UtilManager::void_void(this, &BoxController::OnClick_Close_UnlockBox_Immediate));
}

// Charges the price fixed when the panel opened, not a newly computed one, so the player pays the
// amount shown even if the remaining time has dropped since.
bool BoxController::Pay_Immediate(Box_Base& box) {
  Player& player = Player::Instance();
  ServerLink& link = ServerLink::Get();
  const std::string reference = BoxName(box);
  if (m_nImmediatePrice == 0) {
    player.Set_BoxKey(box.Get_Grade(), player.Get_BoxKey(box.Get_Grade()) - 1);
    link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), platform::ItemCategory::Consumable,
                                      engine::Format("BoxKey_{0}", box.Get_Grade()), 1.0f,
                                      platform::ReferenceKind::Items, kRefCategory, reference);
    return true;
  }
  // Deducted before the report, so a refused payment is not reported and the balance sent is the
  // one after spending.
  if (!player.Minus_RainbowJelly(m_nImmediatePrice)) return false;
  link.Get_AnalyticsEvent().CurrencyUse(link.Get_UserIndate(), "RBJ", static_cast<float>(m_nImmediatePrice),
                                        static_cast<float>(player.Get_RainbowJelly()), platform::ReferenceKind::Items,
                                        kRefCategory, reference);
  return true;
}

// The tests run from ready, through storage room, to payment. Payment is last because it changes
// the player's holdings: a box refused for an earlier reason costs nothing.
void BoxController::OnClick_UnlockBox_Immediate() {
  Box_Base* box = Player::Instance().Get_Box_OfUUID(m_selectBox);
  if (!box) return OnClick_Close_UnlockBox_Immediate();
  // The box can finish by itself while the panel is open. It is then left for the slot's open
  // button, which takes no payment.
  if (box->Get_IsSuccessOpen()) {
    shop_ui::Toast(kAlreadyReadyText);
  } else if (!ItemCodeManager::Check_Box_Storage(box->Get_Box_Type())) {
    shop_ui::Toast(ItemCodeManager::Get_Box_MaxStorage_Notice(box->Get_Box_Type()));
  } else if (!Pay_Immediate(*box)) {
    shop_ui::Toast(kShortOfJellyText);
  } else {
    // Closed before the box opens, so the reward popup's back action is the one left current.
    OnClick_Close_UnlockBox_Immediate();
    return Open_Box(*box);
  }
  OnClick_Close_UnlockBox_Immediate();
}

// Clears just the remembered id, not the box, so OnClick_UnlockBox_Immediate can still open the
// box it looked up earlier.
void BoxController::OnClick_Close_UnlockBox_Immediate() {
  m_selectBox = -1;
  Show(m_immediatePanel, false);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &BoxController::OnClick_Close_Panel));
}

// ---------------- Information ----------------

void BoxController::Open_MoreInformation(int nBoxUUID) {
  // An id that no longer names a box does nothing, as does a scene without the popup.
  const Box_Base* box = Player::Instance().Get_Box_OfUUID(nBoxUUID);
  if (box && m_boxMoreInformation)
    m_boxMoreInformation->Open(*box, UtilManager::void_void(this, &BoxController::OnClick_Close_Panel));
}

void BoxController::Open_BoxMoreInformation(eType type, int grade, int level, UtilManager::void_void escapeMethod) {
  // Without a popup in the scene, escapeMethod is dropped and the current back action stays.
  if (m_boxMoreInformation) m_boxMoreInformation->Open(type, grade, level, std::move(escapeMethod));
}

// Fills the scene references by name. The strings must match the names in the scene data, so
// renaming a member alone must not change them. A name not listed goes on to Behaviour, which
// keeps inherited properties loading.
bool BoxController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_boxPanel") return ReadRef(value, m_boxPanel);
  if (name == "m_nMaxBoxOpenSlot") return Read(value, m_nMaxBoxOpenSlot);
  if (name == "m_timePanel") return ReadRef(value, m_timePanel);
  if (name == "m_timeText") return ReadRef(value, m_timeText);
  // The order of this list decides which slot Init_BoxObject_Open fills first.
  if (name == "m_arrBoxObject_Open") return ReadRefs(value, m_arrBoxObject_Open);
  // Read as a shared template rather than a scene object, because Tile instantiates it repeatedly.
  if (name == "m_boxObjectPrefab") return shop_ui::ReadTemplate(value, m_boxObjectPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_storageText") return ReadRef(value, m_storageText);
  if (name == "m_arrBoxKeyObject") return ReadRefs(value, m_arrBoxKeyObject);
  if (name == "m_immediatePanel") return ReadRef(value, m_immediatePanel);
  if (name == "m_immediatePriceText") return ReadRef(value, m_immediatePriceText);
  if (name == "m_immediateMoneyImage") return ReadRef(value, m_immediateMoneyImage);
  if (name == "m_boxMoreInformation") return ReadRef(value, m_boxMoreInformation);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_immediateConfirmButton") return ReadRef(value, m_immediateConfirmButton);
  if (name == "m_immediateCloseButton") return ReadRef(value, m_immediateCloseButton);
  return Behaviour::SetProperty(name, value);
}

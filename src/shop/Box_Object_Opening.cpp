/*
 * Shows one of three views, steered by m_nBoxUUID: the full view for an id of 0 or more, otherwise
 * the lock or the empty view. Init and Release set the id first and then call Set_Lock, which
 * reads it. While a box is held, Update refreshes its time each frame and changes the view to
 * ready once the box stops opening. The buttons pass the id to the BoxController, apart from the
 * slot button, which opens the purchase of the third slot's pass.
 */
#include "shop/Box_Object_Opening.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BoxController.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"

using shop_ui::Show;

void Box_Object_Opening::Awake() {
  // The two open buttons are given as objects, so their Button component is fetched here; an
  // object left null is skipped.
  if (m_openBtnObj) shop_ui::Bind(m_openBtnObj->GetComponent<engine::Button>(), [this] { OnClick_Open(); });
  if (m_openImmediateBtnObj)
    shop_ui::Bind(m_openImmediateBtnObj->GetComponent<engine::Button>(), [this] { OnClick_Open_Immediate(); });
  shop_ui::Bind(m_moreInformationButton, [this] { OnClick_MoreInformation(); });
  shop_ui::Bind(m_slotActivateButton, [this] { OnClick_Slot_Activate(); });
}

void Box_Object_Opening::Init(const Box_Base* box) {
  m_nBoxUUID = box ? box->Get_UUID() : -1;
  Show(m_emptyObj, !box);
  Show(m_fullObj, box != nullptr);
  if (box) {
    if (m_boxImage) m_boxImage->sprite = engine::Format("Box_{0}", box->Get_Grade());
    if (m_typeImage) m_typeImage->sprite = engine::Format("BoxSymbol_{0}", static_cast<int>(box->Get_Box_Type()));
    if (m_levelText) m_levelText->text = engine::Format("Lv.{0}", box->Get_Level());
    Show_Ready(box->Get_IsSuccessOpen());
    if (m_remainTimeText) m_remainTimeText->text = BoxController::Format_RemainTime(box->Get_RemainOpenTime());
  }
  // Comes last because it reads the new id and, for an empty slot, has the final word on the empty
  // view set above.
  Set_Lock();
}

void Box_Object_Opening::Release() {
  // The id must be cleared before Set_Lock, which would otherwise take the slot as full and show
  // neither the lock nor the empty view.
  m_nBoxUUID = -1;
  Show(m_fullObj, false);
  Set_Lock();
}

bool Box_Object_Opening::Is_Locked(int nIndex, bool hasSecondPass, bool hasThirdPass) {
  // The third pass opens both extra slots, the second pass only index 1: with the second pass
  // alone, index 1 is open and index 2 locked. Index 0 needs no pass.
  if (nIndex == 1) return !hasSecondPass && !hasThirdPass;
  if (nIndex == 2) return !hasThirdPass;
  return false;
}

void Box_Object_Opening::Set_Lock() {
  const Player& player = Player::Instance();
  // A slot that holds a box is not locked, whatever passes are held now, so its box stays within
  // reach.
  const bool locked = m_nBoxUUID < 0 && Is_Locked(m_nIndex, player.Enable_Subscribe(BoxController::kPassSecondSlot),
                                                  player.Enable_Subscribe(BoxController::kPassThirdSlot));
  Show(m_lockPanel, locked);
  // A locked slot shows its pass, not the empty slot under it.
  if (m_nBoxUUID < 0) Show(m_emptyObj, !locked);
}

void Box_Object_Opening::Show_Ready(bool isReady) {
  Show(m_timePanelObj, !isReady);
  Show(m_openImmediateBtnObj, !isReady);
  Show(m_openBtnObj, isReady);
}

void Box_Object_Opening::Update() {
  const Box_Base* box = Get_Box();
  if (!box) return;
  if (box->Get_IsOpening()) {
    if (m_remainTimeText) m_remainTimeText->text = BoxController::Format_RemainTime(box->Get_RemainOpenTime());
  } else if (m_timePanelObj && m_timePanelObj->activeSelf()) {
    Show_Ready(true);
  }
}

Box_Base* Box_Object_Opening::Get_Box() const {
  return m_nBoxUUID < 0 ? nullptr : Player::Instance().Get_Box_OfUUID(m_nBoxUUID);
}

void Box_Object_Opening::OnClick_Open() {
  if (BoxController* panel = BoxController::Instance()) panel->Open_ReadyBox(m_nBoxUUID);
}

void Box_Object_Opening::OnClick_Open_Immediate() {
  if (BoxController* panel = BoxController::Instance()) panel->Open_BoxUnlock_ImmediatePanel(m_nBoxUUID);
}

void Box_Object_Opening::OnClick_MoreInformation() {
  if (BoxController* panel = BoxController::Instance()) panel->Open_MoreInformation(m_nBoxUUID);
}

// The purchase itself closes the lobby's windows, and only once its refusals have passed, so that a
// refusal's toast shows over the box panel that was tapped.
void Box_Object_Opening::OnClick_Slot_Activate() { ShopLinks::Get().Open_PassPurchase(BoxController::kPassThirdSlot); }

bool Box_Object_Opening::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_emptyObj") return ReadRef(value, m_emptyObj);
  if (name == "m_fullObj") return ReadRef(value, m_fullObj);
  if (name == "m_boxImage") return ReadRef(value, m_boxImage);
  if (name == "m_typeImage") return ReadRef(value, m_typeImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_timePanelObj") return ReadRef(value, m_timePanelObj);
  if (name == "m_remainTimeText") return ReadRef(value, m_remainTimeText);
  if (name == "m_openBtnObj") return ReadRef(value, m_openBtnObj);
  if (name == "m_openImmediateBtnObj") return ReadRef(value, m_openImmediateBtnObj);
  if (name == "m_moreInformationButton") return ReadRef(value, m_moreInformationButton);
  if (name == "m_slotActivateButton") return ReadRef(value, m_slotActivateButton);
  if (name == "m_nIndex") return Read(value, m_nIndex);
  return Behaviour::SetProperty(name, value);
}

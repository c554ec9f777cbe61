/*
 * Fills one reward row, pays the reward out and opens its detail window. Init stores the kind and
 * its data string, clears the look, paints the one that LobbyGetItem works out and then has
 * LobbyGetItem credit the entry, so filling a row is not a mere display step. m_isSelect, set by
 * Init and cleared by Release, decides whether Enable and Enable_MoreInformationButton show
 * anything. The stored kind and data are read again on a detail click, to choose the window and
 * parse its arguments.
 */
#include "lobby/root/LobbyGetItemObject.h"

#include "core/data/ChartCell.h"
#include "core/services/SoundManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/root/LobbyGetItemController.h"
#include "shop/BoxController.h"

namespace {

// An empty sprite name hides the image's object, so the same call both draws a picture and clears
// it.
void Picture(engine::Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->gameObject()->SetActive(!sprite.empty());
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void LobbyGetItemObject::Awake() {
  if (!m_morInfoButtonObj) return;
  if (auto* button = m_morInfoButtonObj->GetComponent<engine::Button>())
    button->onClick.AddListener([this] { OnClick_Detail(); });
}

void LobbyGetItemObject::Init(eItem eItem, const std::string& sData) {
  m_eItem = eItem;
  m_sData = sData;
  m_isSelect = true;
  // Apply does not touch the detail button, so this reset is what hides one left showing by an
  // earlier entry.
  Reset_Look();
  Apply(LobbyGetItem::Get_Look(eItem, sData));
  LobbyGetItem::Credit(eItem, sData);
}

void LobbyGetItemObject::Reset_Look() {
  if (m_bgImage) m_bgImage->sprite = "GradePanel_Standard";
  if (m_itemImage) m_itemImage->gameObject()->SetActive(true);
  Picture(m_leftTopImage, "");
  Show(m_itemImageOutline ? m_itemImageOutline->gameObject() : nullptr, false);
  Show(m_morInfoButtonObj, false);
  Picture(m_towerImage, "");
}

void LobbyGetItemObject::Apply(const LobbyGetItem::stLook& look) {
  if (m_bgImage) m_bgImage->sprite = look.sBackground;
  // A tower look replaces the plain item picture: the item image is hidden, and the tower image
  // and both barriers are drawn, the two barriers sharing one sprite.
  const bool tower = !look.sTower.empty();
  if (m_itemImage) {
    m_itemImage->sprite = look.sItem;
    m_itemImage->gameObject()->SetActive(!tower);
  }
  Show(m_itemImageOutline ? m_itemImageOutline->gameObject() : nullptr, look.isItemOutline);
  Picture(m_leftTopImage, look.sLeftTop);
  Picture(m_towerImage, look.sTower);
  if (tower) {
    Picture(m_barrier_Left_Image, look.sBarrier);
    Picture(m_barrier_Right_Image, look.sBarrier);
  }
  if (m_nameText) m_nameText->text = look.sName;
}

// The kind and data stay stored; clearing m_isSelect is what keeps a later Enable from showing the
// row.
void LobbyGetItemObject::Release() {
  m_isSelect = false;
  gameObject()->SetActive(false);
}

void LobbyGetItemObject::Enable() {
  if (!m_isSelect) return;
  gameObject()->SetActive(true);
  SoundManager::Instance().Play_EffectSound("Reward_1", true, true);
}

// Call it after Init, which sets the kind and hides the button. The four kinds listed are those
// that OnClick_Detail has a window for, so a new kind must be added in both places.
void LobbyGetItemObject::Enable_MoreInformationButton() {
  const bool has = m_eItem == eItem::E_RUNE || m_eItem == eItem::E_RELIC || m_eItem == eItem::E_EQUIPMENT ||
                   m_eItem == eItem::E_BOX;
  Show(m_morInfoButtonObj, m_isSelect && has);
}

void LobbyGetItemObject::OnClick_Detail() {
  LobbyGetItemController* popup = LobbyGetItemController::Instance();
  if (!popup) return;
  // The detail window receives the popup's confirm handler as its callback, so without a popup no
  // window is opened.
  UtilManager::void_void back(popup, &LobbyGetItemController::OnClick_Confirm);
  const int id = ChartCell::ToInt(m_sData);
  switch (m_eItem) {
    case eItem::E_RUNE:
      if (RuneController* c = RuneController::Instance()) c->Open_RuneMoreInformation(id, back);
      break;
    case eItem::E_RELIC:
      if (RelicController* c = RelicController::Instance()) c->Open_RelicMoreInformation(id, back);
      break;
    case eItem::E_EQUIPMENT:
      if (EquipmentController* c = EquipmentController::Instance()) c->Open_MoreInformation(id, back);
      break;
    case eItem::E_BOX: {
      auto f = ChartCell::Split(m_sData, '/');
      // A box entry holds up to three fields parted by '/', and a missing one reads as 0: "2/15"
      // gives type 2, then 15, then 0.
      auto at = [&f](size_t i) { return i < f.size() ? ChartCell::ToInt(f[i]) : 0; };
      if (BoxController* c = BoxController::Instance())
        c->Open_BoxMoreInformation(static_cast<BoxController::eType>(at(0)), at(1), at(2), back);
      break;
    }
    default: break;
  }
}

bool LobbyGetItemObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_itemImageOutline") return ReadRef(value, m_itemImageOutline);
  if (name == "m_leftTopImage") return ReadRef(value, m_leftTopImage);
  if (name == "m_towerImage") return ReadRef(value, m_towerImage);
  if (name == "m_barrier_Left_Image") return ReadRef(value, m_barrier_Left_Image);
  if (name == "m_barrier_Right_Image") return ReadRef(value, m_barrier_Right_Image);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_morInfoButtonObj") return ReadRef(value, m_morInfoButtonObj);
  return Behaviour::SetProperty(name, value);
}

/*
 * Holds only the id of its box and looks the box up in Player when it needs it, so a box removed
 * meanwhile reads as nullptr instead of a stale pointer. Init takes the id, fills the picture
 * parts and shows the tile; Release drops the id and hides it. Taps are passed to the
 * BoxController with that id. The widget fields are filled by name through SetProperty, and Init
 * skips those left null.
 */
#include "shop/Box_Object.h"

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BoxController.h"
#include "shop/ShopUi.h"

namespace {
constexpr int kHoursUnitText = 65;
}

void Box_Object::Awake() {
  shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); });
  shop_ui::Bind(m_moreInformationButton, [this] { OnClick_MoreInformation(); });
}

void Box_Object::Init(const Box_Base& box) {
  m_nBoxUUID = box.Get_UUID();
  if (m_boxImage) m_boxImage->sprite = engine::Format("Box_{0}", box.Get_Grade());
  if (m_typeImage) m_typeImage->sprite = engine::Format("BoxSymbol_{0}", static_cast<int>(box.Get_Box_Type()));
  if (m_levelText) m_levelText->text = engine::Format("Lv.{0}", box.Get_Level());
  if (m_unlockTimeText) {
    // Two divisions by 60 turn seconds into hours: 10800 gives 3.
    const float hours = BoxController::Get_UnlockTime(box.Get_Grade()) / 60 / 60;
    m_unlockTimeText->text = itemcode_detail::ShortestText(hours) + LanguageManager::Get_Text(kHoursUnitText);
  }
  gameObject()->SetActive(true);
}

void Box_Object::Release() {
  m_nBoxUUID = -1;
  gameObject()->SetActive(false);
}

Box_Base* Box_Object::Get_Box() const {
  // Ids below 0 stand for no box, so Player is not asked for them.
  return m_nBoxUUID < 0 ? nullptr : Player::Instance().Get_Box_OfUUID(m_nBoxUUID);
}

void Box_Object::OnClick_Select() {
  BoxController* panel = BoxController::Instance();
  // The unlock panel opens only while Player still has the box.
  if (panel && Get_Box()) panel->Open_BoxUnlockPanel(m_nBoxUUID);
}

void Box_Object::OnClick_MoreInformation() {
  if (BoxController* panel = BoxController::Instance()) panel->Open_MoreInformation(m_nBoxUUID);
}

bool Box_Object::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_boxImage") return ReadRef(value, m_boxImage);
  if (name == "m_typeImage") return ReadRef(value, m_typeImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_unlockTimeText") return ReadRef(value, m_unlockTimeText);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  if (name == "m_moreInformationButton") return ReadRef(value, m_moreInformationButton);
  return Behaviour::SetProperty(name, value);
}

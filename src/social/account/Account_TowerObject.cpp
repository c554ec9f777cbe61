/*
 * Draws a castle from its code and turns taps into a preview, an equip or a visit to the store.
 * Init stores the code and sets the fixed parts, while Refresh derives the changing part from
 * Player and can be repeated at will. An equip changes Player first, then refreshes the tiles
 * through the owning tab, then starts the save.
 */
#include "social/account/Account_TowerObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/account/AccountLinks.h"
#include "social/account/Account_Tower.h"

namespace {

engine::Button* ButtonOf(engine::Object* object) { return object ? object->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void Account_TowerObject::Awake() {
  // The callbacks capture this tile, so they must not be called after it is destroyed.
  shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); });
  shop_ui::Bind(ButtonOf(m_equipBtnObj), [this] { OnClick_Equip(); });
  shop_ui::Bind(ButtonOf(m_purhcaseBtnObj), [this] { OnClick_Purchase(); });
}

void Account_TowerObject::Init(int nCode) {
  // Stored before the call to Refresh below, which compares this code with the player's castles;
  // the click handlers use it too.
  m_nCode = nCode;
  if (m_castleImage) m_castleImage->sprite = engine::Format("Castle_Center_{0}", nCode);
  for (engine::Image* barrier : {m_barrier_L_Image, m_barrier_R_Image})
    if (barrier) barrier->sprite = engine::Format("Castle_Barrier_{0}", nCode);
  if (m_weaponImage) m_weaponImage->sprite = engine::Format("Castle_Weapon_{0}", nCode);
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_CastleName(nCode);
  Refresh();
}

void Account_TowerObject::Refresh() {
  const Player& player = Player::Instance();
  const bool isOwned = player.Get_Contains_Castle(m_nCode);
  // Requiring ownership here makes the three conditions below exclusive, so exactly one of them is
  // true. With castles 0 and 2 owned and 2 equipped, tile 2 shows the mark, tile 0 the equip
  // button and tile 1 the purchase button.
  const bool isEquipped = isOwned && player.Get_EquippedCastleCode() == m_nCode;
  shop_ui::Show(m_equippedTextObj, isEquipped);
  shop_ui::Show(m_equipBtnObj, isOwned && !isEquipped);
  shop_ui::Show(m_purhcaseBtnObj, !isOwned);
}

void Account_TowerObject::OnClick_Select() {
  if (m_account_Tower) m_account_Tower->Select(m_nCode);
}

void Account_TowerObject::OnClick_Equip() {
  Player& player = Player::Instance();
  // Ownership is checked again at the tap, because the button only reflects the state at the last
  // Refresh.
  if (!player.Get_Contains_Castle(m_nCode)) return;
  player.Set_EquippedCastleCode(m_nCode);
  // The tile equipped until now has to swap its mark for the equip button, so the whole tab is
  // refreshed. A tile without a tab can only update itself.
  if (m_account_Tower) m_account_Tower->Refresh();
  else Refresh();
  ServerLink::Get().Start_DataSave(kSaveColumn);
}

void Account_TowerObject::OnClick_Purchase() { account_links::Open_TowerStore(m_nCode); }

bool Account_TowerObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_castleImage") return ReadRef(value, m_castleImage);
  if (name == "m_barrier_L_Image") return ReadRef(value, m_barrier_L_Image);
  if (name == "m_barrier_R_Image") return ReadRef(value, m_barrier_R_Image);
  if (name == "m_weaponImage") return ReadRef(value, m_weaponImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_equipBtnObj") return ReadRef(value, m_equipBtnObj);
  if (name == "m_purhcaseBtnObj") return ReadRef(value, m_purhcaseBtnObj);
  if (name == "m_equippedTextObj") return ReadRef(value, m_equippedTextObj);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}

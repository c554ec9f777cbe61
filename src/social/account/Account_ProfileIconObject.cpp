/*
 * Draws one picker tile and passes its taps on. A tap lights the tile's own marker first and then
 * calls the picker, which unmarks the previous tile; the tile itself never touches its neighbours.
 */
#include "social/account/Account_ProfileIconObject.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/ShopUi.h"
#include "social/account/Account_ProfileIcon.h"

void Account_ProfileIconObject::Awake() {
  shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); });
}

void Account_ProfileIconObject::Init(int nIndex) {
  m_nIndex = nIndex;
  if (m_iconImage) m_iconImage->sprite = engine::Format("ProfileIcon_{0}", nIndex);
}

void Account_ProfileIconObject::Select() { shop_ui::Show(m_selectImgObj, true); }

void Account_ProfileIconObject::Unselect() { shop_ui::Show(m_selectImgObj, false); }

void Account_ProfileIconObject::OnClick_Select() {
  Select();
  if (m_profileIcon) m_profileIcon->Select(this);
}

// The marker's active state is the tile's only record of being selected, so a tile without a
// marker object reports false even after Select.
bool Account_ProfileIconObject::Get_IsSelected() const { return m_selectImgObj && m_selectImgObj->activeSelf(); }

bool Account_ProfileIconObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_iconImage") return ReadRef(value, m_iconImage);
  if (name == "m_selectImgObj") return ReadRef(value, m_selectImgObj);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}

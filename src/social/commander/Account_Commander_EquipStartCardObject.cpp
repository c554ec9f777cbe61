/*
 * Shows one ant in the picker's list and passes its clicks to the picker, which decides what is
 * selected. The picker makes a tile once, hides it with Release and fills it again with Init, so
 * the same tile stands for different ants over time.
 */
#include "social/commander/Account_Commander_EquipStartCardObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/commander/Account_Commander_EquipStartCard.h"

void Account_Commander_EquipStartCardObject::Awake() {
  shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); });
  shop_ui::Bind(m_informationButton, [this] { OnClick_MoreInformation(); });
}

void Account_Commander_EquipStartCardObject::Init(int nAntCode) {
  m_nAntCode = nAntCode;
  // The grade is kept for the sort and the panel picture, so it changes only with the next Init.
  m_nGrade = ItemCodeManager::Get_AntGrade(nAntCode);
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", m_nGrade);
  if (m_antImage) m_antImage->sprite = engine::Format("Icon_Ant_{0}", nAntCode);
  if (m_levelText) m_levelText->text = engine::Format("[Lv.{0}]", Get_Level());
  // A reused tile may still be marked for its former ant. As Select toggles, a leftover true would
  // make the next selection switch the marker off.
  m_isSelect = false;
  shop_ui::Show(m_selectPanel, false);
  gameObject()->SetActive(true);
}

void Account_Commander_EquipStartCardObject::Release() { gameObject()->SetActive(false); }

// Flips the marker without knowing the picker's choice, so the picker has to call it once for the
// tile it leaves and once for the tile it takes.
void Account_Commander_EquipStartCardObject::Select() {
  m_isSelect = !m_isSelect;
  shop_ui::Show(m_selectPanel, m_isSelect);
}

void Account_Commander_EquipStartCardObject::Set_SiblingIndex(int nIndex) { gameObject()->SetSiblingIndex(nIndex); }

// Looked up on each call, so a sort uses the current level while the label keeps the level from
// Init. Without a card record it is 0.
int Account_Commander_EquipStartCardObject::Get_Level() const {
  const Ant_Info* card = Player::Instance().Get_AntInfo(m_nAntCode);
  return card ? card->Get_Level() : 0;
}

void Account_Commander_EquipStartCardObject::OnClick_Select() {
  if (m_picker) m_picker->Select(this);
}

void Account_Commander_EquipStartCardObject::OnClick_MoreInformation() {
  if (m_picker) m_picker->Open_MoreInformation(m_nAntCode);
}

bool Account_Commander_EquipStartCardObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_antImage") return ReadRef(value, m_antImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_selectPanel") return ReadRef(value, m_selectPanel);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  if (name == "m_informationButton") return ReadRef(value, m_informationButton);
  return Behaviour::SetProperty(name, value);
}

/*
 * Fills a tile's widgets from plain values and uses the object's active flag as the pool state:
 * Show takes the tile and Release frees it. A tap goes to the virtual OnClick_Select, which can
 * look the item up by the stored id.
 */
#include "lobby/gear/GearTile.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GearTileBase::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
}

void GearTileBase::Show(int uuid, int grade, const std::string& picture, int level, bool isEquipped, bool isLock) {
  m_nUUID = uuid;
  // The sprite name is built from the grade: grade 3 gives "GradePanel_3".
  if (m_bgImage) m_bgImage->sprite = "GradePanel_" + std::to_string(grade);
  if (m_itemImage) m_itemImage->sprite = picture;
  if (m_levelText) m_levelText->text = gear_text::LevelText(level);
  if (m_equipPanel) m_equipPanel->SetActive(isEquipped);
  if (m_lockObj) m_lockObj->SetActive(isLock);
  gameObject()->SetActive(true);
}

void GearTileBase::Release() { gameObject()->SetActive(false); }

// activeSelf reads the tile's own flag, so tiles in a closed window or hidden page still count as
// taken.
bool GearTileBase::Get_IsPool() const { return !gameObject()->activeSelf(); }

void GearTileBase::Set_SiblingIndex(int nIndex) { gameObject()->SetSiblingIndex(nIndex); }

bool GearTileBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_equipPanel") return ReadRef(value, m_equipPanel);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}

/*
 * Turns the grade buttons and the order drop-down into calls to the virtual Refresh and Sort,
 * which a concrete list supplies. Awake connects the listeners and takes over the drop-down's
 * order, and Start picks grade 0 for the first rebuild. A grade change goes through Refresh and an
 * order change through Sort alone.
 */
#include "lobby/gear/GearStorageBase.h"

#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kTabChosen{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GearStorageBase::Awake() {
  // Each listener holds its own copy of i, so a button's place in the array is the grade it
  // selects. An image without a Button still takes up its number.
  for (size_t i = 0; i < m_arrGradeBtnImg.size(); ++i)
    if (auto* button = m_arrGradeBtnImg[i]->gameObject()->GetComponent<engine::Button>())
      button->onClick.AddListener([this, i] { Select_Grade(static_cast<int>(i)); });
  if (m_dropDown_Order) {
    // With a drop-down its current value replaces m_eSortOrder; without one the field keeps what
    // it held.
    m_eSortOrder = m_dropDown_Order->value();
    m_dropDown_Order->onValueChanged.AddListener([this](int value) { Change_Order(value); });
  }
}

void GearStorageBase::Start() { Select_Grade(0); }

void GearStorageBase::Select_Grade(int nGrade) {
  m_nSelectGrade = nGrade;
  for (size_t i = 0; i < m_arrGradeBtnImg.size(); ++i)
    m_arrGradeBtnImg[i]->color = static_cast<int>(i) == nGrade ? kTabChosen : engine::Color::White();
  Refresh();
}

void GearStorageBase::Change_Order(int nOrder) {
  m_eSortOrder = nOrder;
  Sort();
}

void GearStorageBase::Show_Check(engine::Object* tile) {
  if (!m_checkImageTr) return;
  if (!tile) {
    m_checkImageTr->SetActive(false);
    return;
  }
  // The mark becomes the tile's child, so the zero local position is relative to that tile and
  // hiding the tile hides the mark too.
  m_checkImageTr->SetParent(tile);
  m_checkImageTr->SetAsLastSibling();
  m_checkImageTr->localPosition = {0, 0, 0};
  m_checkImageTr->SetActive(true);
}

void GearStorageBase::Set_StorageText(int nHeld) {
  if (m_storeageText)
    m_storeageText->text = engine::Format("{0} : {1} / {2}", LanguageManager::Get_Text(kStorageText), nHeld, m_nMaxStoreage);
}

bool GearStorageBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sTilePrefab") return engine::prop::Read(value, m_sTilePrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_arrGradeBtnImg") return engine::prop::ReadRefs(value, m_arrGradeBtnImg);
  if (name == "m_checkImageTr") return ReadRef(value, m_checkImageTr);
  if (name == "m_storeageText") return ReadRef(value, m_storeageText);
  if (name == "m_dropDown_Order") return ReadRef(value, m_dropDown_Order);
  if (name == "m_eSortOrder") return engine::prop::Read(value, m_eSortOrder);
  return Behaviour::SetProperty(name, value);
}

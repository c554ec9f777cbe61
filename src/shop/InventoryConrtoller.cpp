// The inventory window: its list, alarm dot, confirm-use dialog and information cards.
#include "shop/InventoryConrtoller.h"

#include "core/data/ChartCell.h"
#include "core/player/Player.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "shop/BoxController.h"
#include "shop/InventoryObject.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"
#include "shop/TicketMoreInformation.h"

namespace {

// Alpha gained per unit of time is left to CanvasGroupController; only opening fades, closing goes
// through Direct_Alpha_Down.
constexpr float kFadeSpeed = 3;

using shop_ui::Show;

// Keys are slash-separated with the family first: "BOX/2/1/5" is a box of type 2, grade 1, level
// 5, and "TICKET/RUNE/10" is ten rune draws.
std::vector<std::string> Fields(const std::string& key) { return ChartCell::Split(key, '/'); }
// A field past the end reads as empty, so a short key such as "BOX/2" never indexes out of range.
std::string Field(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? fields[i] : ""; }
bool IsBox(const std::vector<std::string>& fields) { return Field(fields, 0) == "BOX"; }

}  // namespace

void InventoryConrtoller::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_useButton, [this] { OnClick_Use(); });
  shop_ui::Bind(m_cancelButton, [this] { OnClick_Cancel(); });
}

void InventoryConrtoller::Start() { Check_Alarm(); }

void InventoryConrtoller::Check_Alarm() { Show(m_newObject, Player::Instance().Get_Inventory_TotalNum() > 0); }

void InventoryConrtoller::OnClick_Open() {
  // The list is rebuilt before the fade because the inventory may have changed while the window
  // was closed.
  Init();
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &InventoryConrtoller::OnClick_Close));
}

// Besides serving the close button, this is the back action handed to the information cards and
// the reward popup, so that back closes the window once they are gone.
void InventoryConrtoller::OnClick_Close() {
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

InventoryObject* InventoryConrtoller::Row(size_t index) {
  // Grows the pool up to the index: with 2 rows held and index 4 asked, three are made. Only rows
  // with the component join the list, so it holds no null and Init can call Release on each entry
  // unchecked.
  while (m_listObj.size() <= index) {
    engine::Object* made = m_inventoryItemObjPrefab ? m_inventoryItemObjPrefab->Instantiate(m_contentTr) : nullptr;
    InventoryObject* row = made ? made->GetComponent<InventoryObject>() : nullptr;
    if (!row) {
      // An instance without the component would otherwise stay under the content object with
      // nothing tracking it.
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the inventory has no usable row template");
      return nullptr;
    }
    m_listObj.push_back(row);
  }
  return m_listObj[index];
}

void InventoryConrtoller::Init() {
  const auto& items = Player::Instance().Get_Inventory_Dictionary();
  Show(m_emptyObj, items.empty());
  Show(m_scrollViewObj, !items.empty());
  // Hides the whole pool first, and each row's Init shows it again. With 5 pooled rows and 3
  // items, the last two stay hidden instead of showing old items.
  for (InventoryObject* row : m_listObj) row->Release();
  size_t next = 0;
  for (const auto& [key, count] : items) {
    InventoryObject* row = Row(next++);
    // Without a usable template every further row would fail too, so the loop ends after one
    // logged error.
    if (!row) return;
    row->Init(key);
  }
}

void InventoryConrtoller::Open_Check_Use(InventoryObject* row) {
  // The row is remembered, not its key: the unit used is that of the key the row holds when the
  // player confirms. Init reassigns keys to pooled rows.
  m_selectObj = row;
  Show(m_checkUsePanel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &InventoryConrtoller::OnClick_Cancel));
}

void InventoryConrtoller::OnClick_Cancel() {
  Show(m_checkUsePanel, false);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &InventoryConrtoller::OnClick_Close));
}

void InventoryConrtoller::OnClick_Use() {
  // Closing the dialog sets the back action, so it comes before the use, which may open the wait
  // panel.
  OnClick_Cancel();
  InventoryObject* row = m_selectObj;
  // Cleared before the use, so another press finds no row until Open_Check_Use picks one again.
  m_selectObj = nullptr;
  // The row calls back into this window's Use with its key; a refused unit is kept and the list
  // needs no refill.
  if (row && row->Use()) Init();
}

void InventoryConrtoller::Open_MoreInformation(const std::string& key) {
  const std::vector<std::string> fields = Fields(key);
  const std::string family = Field(fields, 0);
  const UtilManager::void_void close(this, &InventoryConrtoller::OnClick_Close);
  if (family == "ENERGYDRINK") {
    ShopLinks::Get().Open_EnergyDrinkMoreInformation(ChartCell::ToInt(Field(fields, 1)), close);
  } else if (family == "BOX") {
    // The fallback is -1 because 0 is a valid type: a missing or unreadable type then fails the
    // range check below instead of opening the card of type 0.
    const int type = ChartCell::ToInt(Field(fields, 1), -1);
    BoxController* boxes = BoxController::Instance();
    if (boxes && type >= 0 && type < BoxController::kTypeCount)
      boxes->Open_BoxMoreInformation(static_cast<BoxController::eType>(type), ChartCell::ToInt(Field(fields, 2)),
                                     ChartCell::ToInt(Field(fields, 3)), close);
  } else if (family == "TICKET" && m_ticketMoreInformation) {
    // The kind stays text and the draws become a number: "TICKET/CARD/10" opens with "CARD" and
    // 10. Another family opens nothing.
    m_ticketMoreInformation->Open(Field(fields, 1), ChartCell::ToInt(Field(fields, 2)), close);
  }
}

// ---------------- Row look ----------------

std::string InventoryConrtoller::Get_ItemSprite(const std::string& key) {
  const std::vector<std::string> fields = Fields(key);
  const std::string family = Field(fields, 0);
  if (family == "ENERGYDRINK") return "EnergyDrink_" + Field(fields, 1);
  // The box picture follows field 2, the grade, while the type shows only in the corner symbol:
  // "BOX/2/1/5" gives "Box_1" here and "BoxSymbol_2" there.
  if (family == "BOX") return "Box_" + Field(fields, 2);
  if (family == "TICKET") return engine::Format("Ticket_{0}_{1}", Field(fields, 1), Field(fields, 2));
  return "";
}

bool InventoryConrtoller::Enable_LeftTopImage(const std::string& key) { return IsBox(Fields(key)); }
bool InventoryConrtoller::Enable_LeftBottomText(const std::string& key) { return IsBox(Fields(key)); }

std::string InventoryConrtoller::Get_LeftTopSprite(const std::string& key) {
  const std::vector<std::string> fields = Fields(key);
  return IsBox(fields) ? "BoxSymbol_" + Field(fields, 1) : "";
}

std::string InventoryConrtoller::Get_LeftBottomText(const std::string& key) {
  const std::vector<std::string> fields = Fields(key);
  return IsBox(fields) ? "LV " + Field(fields, 3) : "";
}

bool InventoryConrtoller::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_emptyObj") return ReadRef(value, m_emptyObj);
  if (name == "m_scrollViewObj") return ReadRef(value, m_scrollViewObj);
  // The template is loaded by name, unlike the scene references around it, so this is false when
  // no such template loads.
  if (name == "m_inventoryItemObjPrefab") return shop_ui::ReadTemplate(value, m_inventoryItemObjPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_newObject") return ReadRef(value, m_newObject);
  if (name == "m_checkUsePanel") return ReadRef(value, m_checkUsePanel);
  if (name == "m_ticketMoreInformation") return ReadRef(value, m_ticketMoreInformation);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_useButton") return ReadRef(value, m_useButton);
  if (name == "m_cancelButton") return ReadRef(value, m_cancelButton);
  return Behaviour::SetProperty(name, value);
}

// The pass panel.
#include "shop/Store_AntPassPanel.h"

#include <chrono>

#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/StoreProduct.h"
#include "shop/StoreViews.h"

namespace {

// Pads to two digits: 7 gives "07" and 12 stays "12".
std::string TwoDigits(unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

bool Store_AntPassPanel::Bind(engine::Object* panel) {
  using store_views::Find;
  m_panel = panel;
  // The chain stops at the first missing part, so the close handler is added only once the four
  // parts before it are found. Open tests only the panel pointer and then uses these parts, so it
  // relies on this returning true.
  return Find(panel, "Box/Item", m_antpassImage) && Find(panel, "Box/Name", m_nameText) &&
         Find(panel, "Box/RemainTime", m_remainTimeText) && Find(panel, "Box/Include", m_expText) &&
         store_views::OnClick(panel, "Box/Close", [this] { OnClick_Close(); });
}

bool Store_AntPassPanel::Get_IsOpen() const { return m_panel && m_panel->activeSelf(); }

void Store_AntPassPanel::Open(int nUUID, const nlohmann::json& chart) {
  if (!m_panel) return;
  m_nUUID = nUUID;
  const int row = ChartCell::FirstRowWhere(&chart, "UUID", std::to_string(nUUID), -1);
  StoreProduct product;
  // Without a row for the id, the name and contents come from a default StoreProduct.
  if (const nlohmann::json* cells = ChartCell::Row(&chart, row)) product.Set_Row(*cells);
  m_antpassImage->sprite = "Store_" + std::to_string(nUUID);
  m_nameText->text = product.Get_Name();
  m_expText->text = StoreProduct::Get_IncludeLines(product.Get_IncludeItem());
  // Reads m_nUUID, which therefore has to be set before this call.
  Refresh_RemainTime();
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Store_AntPassPanel::OnClick_Close));
  m_panel->SetActive(true);
}

std::string Store_AntPassPanel::Format_RemainTime(const std::string& expiry) {
  const std::string ends = LanguageManager::Get_Text(kEndsText);
  const std::optional<TimeManager::DateTime> at = TimeManager::Parse_DateTime(expiry);
  if (!at) return expiry + "  " + ends;
  // Flooring to whole days gives midnight of that date, and what is left over is the time of day.
  // An expiry of 5 March 2024, 07:08:09 becomes "2024/03/05  07:08:09" followed by the ends text;
  // fractions of a second are dropped.
  const auto day = std::chrono::floor<std::chrono::days>(*at);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(*at - day)};
  return engine::Format("{0}/{1}/{2}  {3}:{4}:{5}  {6}", static_cast<int>(date.year()),
                        TwoDigits(static_cast<unsigned>(date.month())), TwoDigits(static_cast<unsigned>(date.day())),
                        TwoDigits(static_cast<unsigned>(time.hours().count())),
                        TwoDigits(static_cast<unsigned>(time.minutes().count())),
                        TwoDigits(static_cast<unsigned>(time.seconds().count())), ends);
}

void Store_AntPassPanel::Refresh_RemainTime() {
  const Store_Item* record = Player::Instance().Get_StoreItem_Subscribe(m_nUUID);
  // A pass without a record is formatted from an empty expiry.
  m_remainTimeText->text = Format_RemainTime(record ? record->Get_ExpirationDate() : "");
}

void Store_AntPassPanel::Update() {
  const Store_Item* record = Player::Instance().Get_StoreItem_Subscribe(m_nUUID);
  // The open test keeps a closed panel from resetting the back key on each update. A record that
  // has disappeared closes the panel just like one whose time has run out.
  if (Get_IsOpen() && (!record || record->Get_Reset_RemainTime() <= 0.0)) OnClick_Close();
}

void Store_AntPassPanel::OnClick_Close() {
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (m_panel) m_panel->SetActive(false);
}

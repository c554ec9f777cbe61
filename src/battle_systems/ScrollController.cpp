/*
 * Reads scroll settings from the chart, stacks gained scrolls into rows and tracks the scrolls
 * that run over waves. Init must come first, as the chart reads go through the pointer it stores.
 * A gained scroll passes from the maker to a row, then to the badge and the gain notice. Running
 * scrolls are held by shared pointer, and those that finish are queued so that Check_WaveScroll
 * can drop them after its pass.
 */
#include "battle_systems/ScrollController.h"

#include <algorithm>
#include <string>

#include "battle/GetItemController.h"
#include "battle_systems/ScrollFactory.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/Scroll_Shortly.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

// Removes one match at most: further equal entries stay, and a missing value changes nothing.
template <class List, class Value>
void Erase_First(List& list, const Value& value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void ScrollController::Init() { m_jd_ScrollInfo = ChartManager::Instance().GetChart("Scroll_Info"); }

// ---------------- Chart reads ----------------

int ScrollController::Row_Of(int code) const { return ChartCell::RowOfCode(m_jd_ScrollInfo, code); }

// Only the value 1 makes a wave scroll; anything else counts as immediate.
Scroll_Base::eScrollOption ScrollController::Get_ScrollOption(int code) const {
  return ChartCell::Int(m_jd_ScrollInfo, Row_Of(code), "Option") == 1 ? Scroll_Base::eScrollOption::E_WAVE
                                                                       : Scroll_Base::eScrollOption::E_IMMEDIATLEY;
}

Scroll_Base::ePossibleUse ScrollController::Get_PossibleUse(int code) const {
  const int phase = ChartCell::Int(m_jd_ScrollInfo, Row_Of(code), "PossibleUse", 2);
  // A value outside the three phases restricts nothing.
  if (phase == 0) return Scroll_Base::ePossibleUse::E_READY;
  if (phase == 1) return Scroll_Base::ePossibleUse::E_BATTLE;
  return Scroll_Base::ePossibleUse::E_ALL;
}

// Only the exact text "AFTER" selects E_AFTER; any other text means E_ING.
Scroll_Base::eWaveOption ScrollController::Get_WaveOption(int code) const {
  return ChartCell::Text(m_jd_ScrollInfo, Row_Of(code), "WaveOption") == "AFTER" ? Scroll_Base::eWaveOption::E_AFTER
                                                                                 : Scroll_Base::eWaveOption::E_ING;
}

int ScrollController::Get_WaveNum(int code) const { return ChartCell::Int(m_jd_ScrollInfo, Row_Of(code), "WaveNum"); }

bool ScrollController::Get_IsDuplicate(int code) const {
  return ChartCell::Bool(m_jd_ScrollInfo, Row_Of(code), "Duplicate");
}

bool ScrollController::Get_IsOneShot(int code) const {
  return ChartCell::Bool(m_jd_ScrollInfo, Row_Of(code), "IsOneShot");
}

int ScrollController::Get_SellPrice(int code) const {
  return ChartCell::Int(m_jd_ScrollInfo, Row_Of(code), "Sell_Price");
}

const ScrollController::AbilityMap* ScrollController::Get_ScrollAbility(int code) {
  // The chart text is parsed once per code. An entry holding an empty optional records "null", so
  // that answer is remembered too. Later insertions into the map do not move its entries, so a
  // returned pointer stays valid.
  auto [entry, isNew] = m_dicScrollAbility.try_emplace(code);
  if (isNew) {
    const std::string text = ChartCell::Text(m_jd_ScrollInfo, Row_Of(code), "Ability", "null");
    if (text != "null") {
      AbilityMap values;
      const std::vector<std::string> pieces = ChartCell::Split(text, '/');
      for (size_t k = 0; k < pieces.size(); ++k) {
        float value = 0;
        if (pieces[k].empty()) continue;  // a trailing "/" shifts no key
        // The key is the position of the piece: "5//2.5" gives 5 under key 0 and 2.5 under key 2,
        // with no key 1. A piece that is not a number is logged and its key left out, so readers
        // must expect gaps.
        if (ChartCell::ParseFloat(pieces[k], value)) values[static_cast<int>(k)] = value;
        else engine::Log::Error("Scroll_Info: the ability {0} of scroll {1} is not a number", pieces[k], code);
      }
      entry->second = std::move(values);
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

// ---------------- Adding and holding ----------------

void ScrollController::Add_Scroll(int code) {
  // A maker that is set replaces the factory fully: when it returns null, the factory is not
  // tried.
  ScrollPtr scroll = m_scrollMaker ? m_scrollMaker(code) : ScrollFactory::Create(ScrollFactory::ClassNameOf(code));
  if (!scroll) {
    engine::Log::Error("{0} has no scroll class: no scroll is added", ScrollFactory::ClassNameOf(code));
    return;
  }
  bool isStacked = false;
  // A stacked row already shows this code and only takes one more scroll; a free or new one has to
  // be initialised.
  ScrollInfoContent* row = Take_Row(code, isStacked);
  if (isStacked) row->Add_Scroll(scroll, code);
  else row->Init(scroll, code);
  // Counts what the rows hold, so it must follow the change to the row.
  Set_Alarm();
  // The feed may be absent. Its text is grade, slash, code: grade 2 and code 105 give "2/105".
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_SCROLL,
                            std::to_string(scroll->Get_Grade()) + "/" + std::to_string(code));
}

ScrollInfoContent* ScrollController::Take_Row(int code, bool& isStacked) {
  // All rows in use are searched before any free one. Taking the first free row at once could give
  // a code a second row while its own stands further down the list.
  for (ScrollInfoContent* row : m_listScrollInfoContent)
    if (!row->Get_IsPool() && row->Get_ScrollCode() == code) {
      isStacked = true;
      return row;
    }
  isStacked = false;
  for (ScrollInfoContent* row : m_listScrollInfoContent)
    if (row->Get_IsPool()) return row;
  ScrollInfoContent* row = Make_Row();
  m_listScrollInfoContent.push_back(row);
  return row;
}

ScrollInfoContent* ScrollController::Make_Row() {
  // A maker that returns null falls through to the plain row, so the caller always gets one.
  if (m_rowMaker)
    if (ScrollInfoContent* row = m_rowMaker(m_scrollInfoContentTr)) return row;
  // Without a row template the inventory still holds its scrolls, in rows that show nothing.
  return engine::Object::Create("ScrollInfoContent", m_scrollInfoContentTr)->AddComponent<ScrollInfoContent>();
}

void ScrollController::Set_Alarm() {
  int held = 0;
  // Adds up scrolls, not rows: two rows holding 3 and 2 show 5. Free rows are left out.
  for (const ScrollInfoContent* row : m_listScrollInfoContent)
    if (!row->Get_IsPool()) held += row->Get_ScrollNum();
  if (m_alarmText) m_alarmText->text = std::to_string(held);
}

bool ScrollController::Check_IsOneShotScroll(int code) const {
  return std::find(m_listOneShotScroll.begin(), m_listOneShotScroll.end(), code) != m_listOneShotScroll.end();
}

// Codes are not checked for repeats, so one added twice stays blocked until it is removed twice.
void ScrollController::Add_OneShotScroll(int code) { m_listOneShotScroll.push_back(code); }

void ScrollController::Remove_OneShotScroll(int code) { Erase_First(m_listOneShotScroll, code); }

// ---------------- Wave scrolls ----------------

ScrollController::ScrollPtr ScrollController::Shared(Scroll_Base* scroll) const {
  // Gives null for a null pointer, and also for a scroll that no shared pointer owns, where
  // shared_from_this would throw.
  return scroll ? scroll->weak_from_this().lock() : nullptr;
}

// The list becomes a co-owner, which keeps a running scroll alive even after its row lets go of
// it.
void ScrollController::Add_WaveScroll(Scroll_Base* scroll) {
  if (ScrollPtr held = Shared(scroll)) m_listWaveScroll.push_back(std::move(held));
}

// Mind the sense: true means the code is not running yet.
bool ScrollController::Check_Duplicate(int code) const {
  return std::none_of(m_listWaveScroll.begin(), m_listWaveScroll.end(),
                      [code](const ScrollPtr& s) { return s->Get_Code() == code; });
}

// Only queues the scroll; it stays in the running list until the end of the next Check_WaveScroll
// pass.
void ScrollController::Add_RemoveScroll(Scroll_Base* scroll) {
  if (ScrollPtr held = Shared(scroll)) m_listRemoveScroll.push_back(std::move(held));
}

// Takes effect at once, unlike Add_RemoveScroll. An unowned scroll becomes null here and matches
// nothing, as no null is ever added.
void ScrollController::Remove_WaveScroll(Scroll_Base* scroll) { Erase_First(m_listWaveScroll, Shared(scroll)); }

void ScrollController::Check_WaveScroll() {
  // The pass walks its own copy, so a scroll that finishes never changes the list being walked.
  const std::vector<ScrollPtr> running = m_listWaveScroll;
  // The copy also keeps each scroll alive through the pass. One removed midway is still called
  // this time, and one added midway waits for the next wave end.
  for (const ScrollPtr& scroll : running) scroll->Check_Wave();
  for (const ScrollPtr& done : m_listRemoveScroll) Erase_First(m_listWaveScroll, done);
  // Emptied after use, so a scroll that is started again later is not dropped by an old entry.
  m_listRemoveScroll.clear();
}

Scroll_Shortly* ScrollController::Add_ScrollShortly(int grade, Scroll_Base* scroll) {
  Scroll_Shortly* icon = nullptr;
  // A reused icon keeps its place in the list; only when none is free is a new one made and
  // appended.
  for (Scroll_Shortly* free : m_listScrollShortly)
    if (free->Get_IsPool()) {
      icon = free;
      break;
    }
  if (!icon) {
    icon = m_iconMaker ? m_iconMaker(m_scrollIconShortlyContentTr) : nullptr;
    if (!icon)
      icon = engine::Object::Create("Scroll_Shortly", m_scrollIconShortlyContentTr)->AddComponent<Scroll_Shortly>();
    m_listScrollShortly.push_back(icon);
  }
  icon->Init(grade, Shared(scroll));
  return icon;
}

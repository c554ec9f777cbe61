/*
 * Keeps the held scrolls of one code as a stack behind a single list row. Init fills a free row,
 * Add_Scroll raises the count, and a scroll leaves through Release, which frees the row with the
 * last one. Each scroll gets a pointer to its row, through which its own Release comes back here.
 */
#include "battle_systems/ScrollInfoContent.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_Base.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kDetailTutorialStep = 15;

ScrollController* Scrolls() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_scrollController : nullptr;
}

}  // namespace

void ScrollInfoContent::Init(std::shared_ptr<Scroll_Base> scroll, int code) {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(-1))
    tutorial->m_scrollContentInfoPanel = gameObject();
  scroll->Init(code, this);
  // The row must be empty before this, since the picture below is taken from the first scroll in
  // the list.
  m_listScroll.push_back(std::move(scroll));
  // The picture goes by grade, not by code, so all scrolls of a grade share one.
  if (m_scrollImage) m_scrollImage->sprite = "Scroll_" + std::to_string(m_listScroll.front()->Get_Grade());
  m_isPool = false;
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_Scroll_Name(code);
  Refresh_NumText();
  gameObject()->SetActive(true);
}

// The caller must match the code to the row; it is not checked here, and name and picture stay as
// they are.
void ScrollInfoContent::Add_Scroll(std::shared_ptr<Scroll_Base> scroll, int code) {
  scroll->Init(code, this);
  m_listScroll.push_back(std::move(scroll));
  Refresh_NumText();
}

void ScrollInfoContent::Release(Scroll_Base* scroll) {
  // Looks for the very object, not the code, as all entries of a row share that; a scroll not held
  // here is ignored.
  auto held = std::find_if(m_listScroll.begin(), m_listScroll.end(),
                           [scroll](const std::shared_ptr<Scroll_Base>& s) { return s.get() == scroll; });
  if (held == m_listScroll.end()) return;
  // The scroll may be dropped with its entry; it is kept until the row has done with it.
  std::shared_ptr<Scroll_Base> keep = *held;
  m_listScroll.erase(held);
  if (ScrollController* scrolls = Scrolls()) scrolls->Set_Alarm();
  if (m_listScroll.empty()) {
    m_isPool = true;
    gameObject()->SetActive(false);
  } else {
    Refresh_NumText();
  }
}

void ScrollInfoContent::OnClick_Open_Detail() {
  if (m_listScroll.empty()) return;
  // The first of the stack stands for all; once it is used or sold, the next one moves up.
  if (ScrollController* scrolls = Scrolls()) scrolls->Open_Detail(m_listScroll.front());
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(kDetailTutorialStep))
    tutorial->End_Tutorial();
}

int ScrollInfoContent::Get_ScrollCode() const { return m_listScroll.empty() ? -1 : m_listScroll.front()->Get_Code(); }

void ScrollInfoContent::Refresh_NumText() {
  if (m_numText) m_numText->text = "x" + std::to_string(m_listScroll.size());
}

/*
 * Ties one running scroll to one pooled icon and passes the icon's events on to the battle's
 * ScrollController. Init and Release bracket each use, and between them the shared pointer keeps
 * the scroll alive. Without a controller or a scroll, the calls to the controller are skipped.
 */
#include "battle_systems/Scroll_Shortly.h"

#include <string>

#include "battle/GameManager.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_Base.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace {

ScrollController* Scrolls() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_scrollController : nullptr;
}

}  // namespace

void Scroll_Shortly::Init(int grade, std::shared_ptr<Scroll_Base> scroll) {
  m_scroll = std::move(scroll);
  if (m_scrollShortlyImage) m_scrollShortlyImage->sprite = "UseScroll_" + std::to_string(grade);
  m_isPool = false;
  // A reused icon may still stand at its former place among its siblings.
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
}

void Scroll_Shortly::OnClick_Information() {
  if (ScrollController* scrolls = Scrolls(); scrolls && m_scroll)
    scrolls->Open_Scroll_Shortly_Information(m_scroll.get(), gameObject()->position());
}

void Scroll_Shortly::Refresh_Shortly_Information_WaveText() {
  if (ScrollController* scrolls = Scrolls(); scrolls && m_scroll)
    scrolls->Refresh_Scroll_Shortly_Information_WaveText(m_scroll.get());
}

void Scroll_Shortly::Release() {
  // The controller gets the raw pointer, so this comes before the reset, which may destroy the
  // scroll.
  if (ScrollController* scrolls = Scrolls(); scrolls && m_scroll) scrolls->Close_Scroll_Shortly_Information(m_scroll.get());
  m_isPool = true;
  gameObject()->SetActive(false);
  m_scroll.reset();
}

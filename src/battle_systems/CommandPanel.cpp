/*
 * Each tile holds one commander code and switches between a coloured and a grey look. A tap that
 * passes the ownership check colours this tile first and then tells the controller, which greys
 * the others; the tile knows nothing of its siblings. Init has to store the code before anything
 * else, because the portrait, the lock and both taps derive from it.
 */
#include "battle_systems/CommandPanel.h"

#include <string>

#include "battle/InGameTutorialController.h"
#include "battle_systems/CommanderController.h"
#include "core/player/Player.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace {

std::string Portrait(int code) { return "Commander_" + std::to_string(code); }

}  // namespace

void CommandPanel::Init(int _nIndex) {
  m_nCommanderCode = _nIndex;
  if (_nIndex == 0) Select();
  else Unselect();
  // The lock follows ownership alone, so tile 0 can show a coloured portrait and a lock at once.
  if (m_lockImage) m_lockImage->gameObject()->SetActive(!Player::Instance().Contains_Commander(_nIndex));
  // The tutorial's first step points at the first tile's detail button.
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && _nIndex == 0 && tutorial->Get_IsTutorial(0))
    tutorial->m_commanderDetailBtnTr = m_detailBtnObj;
}

void CommandPanel::OnClick_Select() {
  if (!Player::Instance().Contains_Commander(m_nCommanderCode)) return;
  Select();
  if (m_commanderController) m_commanderController->OnClick_SelectCommander(m_nCommanderCode);
}

void CommandPanel::Select() {
  m_isSelected = true;
  if (m_commanderImage) m_commanderImage->sprite = Portrait(m_nCommanderCode);
  if (m_detailBtnObj) m_detailBtnObj->SetActive(true);
}

void CommandPanel::Unselect() {
  m_isSelected = false;
  if (m_commanderImage) m_commanderImage->sprite = Portrait(m_nCommanderCode) + "_GrayScale";
  if (m_detailBtnObj) m_detailBtnObj->SetActive(false);
}

void CommandPanel::SetActive(bool _is) { gameObject()->SetActive(_is); }

void CommandPanel::OnClick_Detail() {
  if (m_commanderController) m_commanderController->Open_Commander_Detail(m_nCommanderCode);
}

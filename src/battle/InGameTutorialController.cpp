#include "battle/InGameTutorialController.h"

#include "core/player/Player.h"

void InGameTutorialController::Check_Tutorial() { m_isTutorial = Player::Instance().Get_Tutorial_Level() == 0; }

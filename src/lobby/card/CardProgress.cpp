/*
 * Turns an ant's level and pieces into display and into a yes or no for upgrading. Both functions
 * take the need from the same chart call.
 */
#include "lobby/card/CardProgress.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/records/Ant_Info.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace card_view {

void Show_LevelAndExp(const Ant_Info& info, engine::Text* levelText, engine::Image* bar, engine::Text* barText) {
  if (levelText) levelText->text = engine::Format("Lv.{0}", info.nLevel);
  const bool top = info.nLevel >= ItemCodeManager::m_nAntMaxLevel;
  const int need = ItemCodeManager::Get_Ant_NeedExp(info.nLevel, info.nGrade);
  // With 3 pieces of 12 the bar is at 0.25. The cast avoids integer division, and a need of 0
  // gives a full bar.
  if (bar) bar->setFillAmount(top ? 1.0f : need > 0 ? static_cast<float>(info.nPiece) / need : 1.0f);
  if (barText) barText->text = top ? "MAX" : engine::Format("{0} / {1}", info.nPiece, need);
}

bool Can_Upgrade(const Ant_Info& info) {
  return info.isPossession && info.nLevel < ItemCodeManager::m_nAntMaxLevel &&
         info.nPiece >= ItemCodeManager::Get_Ant_NeedExp(info.nLevel, info.nGrade);
}

}  // namespace card_view

/*
 * Fills one level tile from the player's record of the ant and the level-effect chart. The state
 * is read once in Init, so a tile needs another Init after the ant's level changes.
 */
#include "lobby/card/LevelEffectObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kNotReached{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

}  // namespace

void LevelEffectObject::Init(int nAntCode, int nLevel) {
  const Ant_Info* info = Player::Instance().Get_AntInfo(nAntCode);
  // An ant without a record counts as not reached; an ant at level 5 lights the tiles for levels 1
  // to 5.
  const bool reached = info && info->nLevel >= nLevel;
  const engine::Color color = reached ? engine::Color::Black() : kNotReached;
  if (m_panelImage) m_panelImage->sprite = reached ? "CharacteristicPanel_1" : "CharacteristicPanel_0";
  if (m_levelText) {
    m_levelText->text = engine::Format("Lv.{0}", nLevel);
    m_levelText->color = color;
  }
  if (m_expText) {
    // The chart call counts from 0, so the tile for level 1 asks for entry 0.
    m_expText->text = ItemCodeManager::Get_Ant_LevelEffect_Explanation(nAntCode, nLevel - 1);
    m_expText->color = color;
  }
}

bool LevelEffectObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_panelImage") return ReadRef(value, m_panelImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_expText") return ReadRef(value, m_expText);
  return Behaviour::SetProperty(name, value);
}

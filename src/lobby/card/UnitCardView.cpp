/*
 * Fills a unit card from an ant code and a ready set of numbers. Name, class, population and skill
 * are looked up by the code, while the five stats come from the caller and are only turned into
 * text here. SetProperty links the picture and text slots, and the two small helpers skip a slot
 * that was not linked, so a layout may leave some of them out.
 */
#include "lobby/card/UnitCardView.h"

#include <string>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/CardFrame.h"

namespace {

// Holds the null test for text slots in one place, so Show_Face can list its texts without a check
// on each line.
void Set(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void UnitCardView::Show_Face(int nAntCode, const stStats& stats) {
  Init_SkeletonUI(nAntCode);
  // The five backgrounds share one key, the ant's grade as text, so they change together: an ant
  // of grade 3 passes "3" for the whole frame.
  card_view::Show_Frame({m_cardBgImage, m_nameBgImage, m_populationBgImage, m_unitBgImage, m_expBgImage},
                        std::to_string(ItemCodeManager::Get_AntGrade(nAntCode)));
  SetSprite(m_attackTypeImage, card_view::Get_AtkPointSprite(nAntCode));
  // The sprite name carries the number of the class, not its name, so a class with the value 2
  // shows "Icon_Class_2". Renumbering the class enum would therefore change the icons.
  SetSprite(m_classImage, engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(nAntCode))));
  Set(m_nameText, ItemCodeManager::Get_AntName(nAntCode));
  Set(m_populationText, std::to_string(ItemCodeManager::Get_Ant_Population(nAntCode)));
  Set(m_classText, ItemCodeManager::Get_Ant_ClassToString(nAntCode));
  Set(m_skillText, ItemCodeManager::Get_Ant_SkillExp(nAntCode, 0));
  // Cost and stats go through the money formatter, unlike the population above, which is printed
  // as plain digits.
  Set(m_costText, UtilManager::CalcMoneyToString(stats.nCost));
  Set(m_hpText, UtilManager::CalcMoneyToString(stats.nHp));
  Set(m_atkText, UtilManager::CalcMoneyToString(stats.nAtk));
  Set(m_phyDefText, UtilManager::CalcMoneyToString(stats.nPhyDef));
  Set(m_magDefText, UtilManager::CalcMoneyToString(stats.nMagDef));
}

void UnitCardView::Init_SkeletonUI(int nAntCode) {
  // The weapon grade is read from the player at every call. Calling this again after a weapon
  // change is enough to dress the figure anew, without redrawing the rest of the face.
  const int weapon = Player::Instance().Get_Ant_EquipWeaponGrade(nAntCode);
  card_view::Show_Figure(m_figure, m_skeletonHolder, "UI_Ant", nAntCode, ItemCodeManager::Get_Ant_CalcStar(0), weapon);
}

// Names are matched exactly. A new slot needs its own line here, otherwise its name falls through
// to Behaviour and the member keeps its null default.
bool UnitCardView::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_cardBgImage") return ReadRef(value, m_cardBgImage);
  if (name == "m_nameBgImage") return ReadRef(value, m_nameBgImage);
  if (name == "m_populationBgImage") return ReadRef(value, m_populationBgImage);
  if (name == "m_unitBgImage") return ReadRef(value, m_unitBgImage);
  if (name == "m_expBgImage") return ReadRef(value, m_expBgImage);
  if (name == "m_attackTypeImage") return ReadRef(value, m_attackTypeImage);
  if (name == "m_classImage") return ReadRef(value, m_classImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_populationText") return ReadRef(value, m_populationText);
  if (name == "m_costText") return ReadRef(value, m_costText);
  if (name == "m_classText") return ReadRef(value, m_classText);
  if (name == "m_skillText") return ReadRef(value, m_skillText);
  if (name == "m_hpText") return ReadRef(value, m_hpText);
  if (name == "m_atkText") return ReadRef(value, m_atkText);
  if (name == "m_phyDefText") return ReadRef(value, m_phyDefText);
  if (name == "m_magDefText") return ReadRef(value, m_magDefText);
  if (name == "m_skeletonHolder") return ReadRef(value, m_skeletonHolder);
  return Behaviour::SetProperty(name, value);
}

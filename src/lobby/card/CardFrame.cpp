/*
 * Builds sprite names for card faces by joining a fixed prefix to a grade, or a number to an icon
 * name. Nothing is kept between calls, so a view calls again when its card changes.
 */
#include "lobby/card/CardFrame.h"

#include <utility>

#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"

namespace card_view {

void Show_Frame(const FrameImages& images, const std::string& grade) {
  const std::pair<engine::Image*, const char*> pieces[] = {{images.background, "Card_BG_"},
                                                           {images.nameBar, "Card_Name_"},
                                                           {images.population, "Card_Population_"},
                                                           {images.unitBackground, "Card_Unit_BG_"},
                                                           {images.skillBackground, "Card_Exp_BG_"}};
  // The grade text goes in unchanged, so grade "2" gives "Card_BG_2"; null pieces are skipped.
  for (const auto& [image, prefix] : pieces)
    if (image) image->sprite = prefix + grade;
}

std::string Get_AtkPointSprite(int nAntCode) {
  return engine::Format("Icon_AtkPoint_{0}", static_cast<int>(ItemCodeManager::Get_Ant_AttackType(nAntCode)));
}

}  // namespace card_view

// One gacha family's draw into the reward popup, shared by the offers and the free legend claim: the
// engine draws and stores, each result becomes one popup entry in the engine's order (which credits
// gold and stones), and each card or item drawn is reported to analytics.
#pragma once

#include <vector>

#include "platform/Analytics.h"
#include "shop/GachaFamily.h"

namespace gacha_draw {

/// nNum draws of the family on the grade table (nFixedGrade 0 or more: every draw an item of that grade),
/// one piece a card draw; isIncludeCount counts them toward the free legend claim. The analytics events
/// carry `kind` and the family's references.
void Draw(const GachaFamily& family, int nNum, const std::vector<float>& grades, int nFixedGrade, bool isIncludeCount,
          platform::ReferenceKind kind);

}  // namespace gacha_draw

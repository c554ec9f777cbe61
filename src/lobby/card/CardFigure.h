// The animated ant figure that the card detail and the purchase show put on screen.
#pragma once

#include <string>

namespace engine {
class Object;
class ObjectRef;
class SkeletonAnimation;
}  // namespace engine

namespace card_view {

/// Makes the figure from the template under the holder on the first call (kept in `figure`), then loads
/// the ant's skeleton with the skin of that star and weapon grade at the card scale divided by the divisor.
engine::SkeletonAnimation* Show_Figure(engine::ObjectRef& figure, engine::Object* holder, const std::string& templateName,
                                       int nAntCode, int nStar, int nWeaponGrade, float fScaleDivisor = 1);

}  // namespace card_view

// Unit templates name their skeleton data; the skeleton runtime finds it by name only once it is
// registered, so the battle registers a unit's skeleton from the asset package before creating the unit.
#pragma once

#include <string>

/// Registers the skeleton of the unit template ("Ant_{0}", "Enemy_{0}", "Boss_{0}", "Castle_{0}") unless it
/// is registered already. Enemy and boss codes come in pairs that share the skeleton of the even code.
void Register_UnitSkeleton(const std::string& templateName);

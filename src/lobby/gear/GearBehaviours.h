// Registers the gear windows' behaviours under their class names, for the lobby's templates.
#pragma once

void RegisterGearBehaviours();

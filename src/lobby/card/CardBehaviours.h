// Registers the card window's behaviours under their class names, for the lobby's templates.
#pragma once

void RegisterCardBehaviours();

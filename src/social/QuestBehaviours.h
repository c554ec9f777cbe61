// Registers the quest window's behaviours under their class names, for the lobby's templates.
#pragma once

void RegisterQuestBehaviours();

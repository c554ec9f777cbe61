// Registers the numbered ant classes, their skill areas and the meteor under their class names, so the
// templates "Ant_{0}" and "Ant_1301_Meteor" can carry them.
#pragma once

void RegisterAntBehaviours();

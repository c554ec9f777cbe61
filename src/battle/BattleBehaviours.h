// The battle's behaviours that templates name, registered with the engine by type name.
#pragma once

void RegisterBattleBehaviours();

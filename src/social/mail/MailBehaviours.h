// Registers the mailbox's behaviours, which its templates name.
#pragma once

void RegisterMailBehaviours();

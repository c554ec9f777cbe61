// Registers the account window's behaviours by the names its templates use.
#pragma once

void RegisterAccountBehaviours();

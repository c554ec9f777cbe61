// Registers the notice window's behaviours, which its template names.
#pragma once

void RegisterNoticeBehaviours();

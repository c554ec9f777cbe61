// An enemy that strikes what blocks it; the ordinary enemy as it stands.
#pragma once

#include "units/Enemy_AI.h"

class Enemy_Melee : public Enemy_AI {};

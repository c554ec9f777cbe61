// The kinds of skill effect a shot or a skill starts where it lands. The skill layer fills this class in.
#pragma once

class Skill_Base {
 public:
  enum class eSkill {
    NONE = 0,
    ICE_DRILL = 1,
    ICEBERG = 2,
    EXPLOSION = 3,
    EXPLOSION_2 = 4,
    POLLUTION = 5,
    HOLYLIGHT = 6
  };
};

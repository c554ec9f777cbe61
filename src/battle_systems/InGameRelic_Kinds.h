// The effect class of every relic code, InGameRelic_0 .. InGameRelic_312: 65 codes, each overriding Use.
// The one list of codes below declares the classes and fills the factory's table, so a class is never
// chosen by a name read from data. The effects are written in one file per grade range.
#pragma once

#include <memory>
#include <string>

#include "battle_systems/InGameRelic.h"

#define HG_RELIC_CODES(X)                                                                                       \
  X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18)     \
  X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(111) X(112) X(113) X(114)    \
  X(115) X(116) X(117)                                                                                          \
  X(200) X(201) X(202) X(203) X(204) X(205) X(206) X(207) X(208) X(209) X(210) X(211) X(212) X(213) X(214)    \
  X(300) X(301) X(302) X(303) X(304) X(305) X(306) X(307) X(308) X(309) X(310) X(311) X(312)

#define HG_DECLARE_RELIC(code)                            \
  class InGameRelic_##code final : public InGameRelic {   \
   public:                                                \
    bool Use(const std::string& _sEtc) override;          \
  };
HG_RELIC_CODES(HG_DECLARE_RELIC)
#undef HG_DECLARE_RELIC

class InGameRelicFactory {
 public:
  /// A new effect object of the code's class; nullptr for a code that has no effect.
  static std::unique_ptr<InGameRelic> Create(int code);
};

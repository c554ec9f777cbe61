// Adding to a player's counter: the sum stops at the ends of int instead of wrapping round.
#pragma once

#include <limits>

namespace counter {

inline int Add(int held, int n) {
  int sum = 0;
  if (!__builtin_add_overflow(held, n, &sum)) return sum;
  return n > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace counter

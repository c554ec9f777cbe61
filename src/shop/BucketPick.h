// The one roll of every percentage table the draws use: a number from 0 to 100 falls into the first
// outcome whose share of the running sum holds it. Each caller decides what a roll that falls into no
// outcome gives.
#pragma once

#include <vector>

namespace bucket {

/// The first index j with s < r <= s + p[j], s being the sum of the percents before j; -1 when none
/// holds r (r is 0, or the table totals less than r). An outcome of 0 percent is never picked.
int Pick(const std::vector<float>& percents, float r);
/// The same for an r drawn uniformly from 0 to 100, both ends included.
int Pick(const std::vector<float>& percents);

}  // namespace bucket

// The bucket pick of the percentage tables.
#include "shop/BucketPick.h"

#include "engine/Random.h"

namespace bucket {

int Pick(const std::vector<float>& percents, float r) {
  float sum = 0.0f;
  for (int j = 0; j < static_cast<int>(percents.size()); ++j) {
    const float next = sum + percents[static_cast<size_t>(j)];
    // The upper end of a share belongs to it: with 50, 30 and 20 percent, a roll of 50 gives index
    // 0 and 60 gives 1.
    if (sum < r && r <= next) return j;
    sum = next;
  }
  return -1;
}

int Pick(const std::vector<float>& percents) { return Pick(percents, engine::Random::Range(0.0f, 100.0f)); }

}  // namespace bucket

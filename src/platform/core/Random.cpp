/*
 * Turns raw generator output into floats and integers, with one draw per call except for an empty
 * integer range.
 */
#include "platform/core/Random.hpp"

namespace ef {

float Random::value() {
  // 24 random bits give every float of [0, 1) spaced 2^-24 apart.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float min, float max) {
  // Dividing by 2^24 - 1 lets the largest draw give 1, so max can be reached.
  const float u = static_cast<float>(engine_() >> 8) * (1.0f / 16777215.0f);  // [0, 1]
  return min + (max - min) * u;
}

int Random::range(int min, int max) {
  // Returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  const std::uint64_t span = std::uint64_t(std::int64_t(max) - min);
  return static_cast<int>(min + std::int64_t(engine_() % span));
}

}  // namespace ef

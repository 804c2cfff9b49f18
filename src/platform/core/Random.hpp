#pragma once
// The engine's one random generator. Every random draw of the game goes
// through it, so a headless run with the same seed repeats draw for draw.
// Draws are computed from the raw 32-bit output, not through the standard
// library's distributions, whose results differ between library versions.

#include <cstdint>
#include <random>

namespace ef {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

  /// Starts the sequence again from `seed`.
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  /// A float in [min, max].
  float range(float min, float max);
  /// An integer in [min, max) (min when max <= min).
  int range(int min, int max);
  /// A float in [0, 1).
  float value();

 private:
  std::mt19937 engine_;
};

}  // namespace ef

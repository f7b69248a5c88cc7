#pragma once
// Seeded pseudo-random numbers. The shared generator is seeded by the host, so
// that one seed and one list of touches always give the same game.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t NextU64();
  // A double in [0, 1).
  double NextDouble();
  // A float in [0, 1].
  float Value();
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An integer in [min, max); min when max <= min.
  int Range(int min, int max);

  // The one generator that game and framework draw from.
  static Random& Shared();

 private:
  uint64_t s_[4]{};
};

}  // namespace engine

/*
 * Expands a seed into four words of state with splitmix64 and steps them with xoshiro256**. The
 * float, double and integer draws are all shaped from NextU64, so the order of calls decides what
 * each caller gets.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // splitmix advances its argument, so the four words differ; an all-zero state, which would yield
  // zeros forever, cannot arise.
  for (auto& word : s_) word = splitmix(seed);
}

uint64_t Random::NextU64() {  // xoshiro256**
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  // Widened first, because a span such as INT_MIN to INT_MAX overflows an int.
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine

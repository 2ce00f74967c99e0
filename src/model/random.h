#pragma once
// A uniform generator of numbers in [0, 1), reseeded from the clock.
#include <cstdint>
#include <random>

namespace vesk {

class Random {
  public:
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // A uniform number in [0, 1).
    double Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // Int(n * r): a whole number 0..n-1.
    int Below(int n) {
        int v = static_cast<int>(Next() * n);
        return v < n ? v : n - 1;
    }

  private:
    std::mt19937_64 engine_{0};
};

}  // namespace vesk

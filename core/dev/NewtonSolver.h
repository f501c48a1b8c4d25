#pragma once

#include <functional>

namespace core {

// Newton's method for a root of f: from a start, steps x - f(x) / f'(x) until |f(x)| is
// below kTolerance or the steps run out. It never divides by a slope of 0 or one that is
// not a number: there it stops and returns where it stands.
class NewtonSolver {
 public:
  static constexpr double kTolerance = 0.00001;

  static double Solve(const std::function<double(double)>& f,
                      const std::function<double(double)>& derivative, double start, int mostSteps);
};

}  // namespace core

/*
 * Follows tangents towards a root and returns the last x it reached, converged or not, so a caller
 * has to judge the result itself.
 */
#include "core/dev/NewtonSolver.h"

#include <cmath>

namespace core {

double NewtonSolver::Solve(const std::function<double(double)>& f,
                           const std::function<double(double)>& derivative, double start,
                           int mostSteps) {
  double x = start;
  for (int step = 0; step < mostSteps; ++step) {
    const double y = f(x);
    if (!std::isfinite(y) || (y > -kTolerance && y < kTolerance)) break;
    const double slope = derivative(x);
    if (slope == 0 || !std::isfinite(slope)) break;
    const double next = x - y / slope;
    // An overflowing step is dropped and x keeps its value.
    if (!std::isfinite(next)) break;
    x = next;
  }
  return x;
}

}  // namespace core

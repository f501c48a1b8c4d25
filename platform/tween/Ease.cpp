/*
 * Computes the easing curves and translates eases to and from text through one shared name table,
 * so a new ease needs both a case in Evaluate and an entry there.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tween {
namespace {

constexpr std::array<std::pair<Ease, std::string_view>, 4> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InQuad, "in-quad"},
    {Ease::OutQuad, "out-quad"},
    {Ease::InOutQuad, "in-out-quad"},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad: {
      // The two halves meet at 0.5: 2 * 0.25 is 0.5, and with u = 1 the second gives 1 - 0.5. At t
      // = 0.75, u is 0.5 and the result 0.875.
      if (t < 0.5f) return 2 * t * t;
      float u = 2 - 2 * t;
      return 1 - u * u / 2;
    }
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  for (auto& [e, name] : kNames)
    if (e == ease) return name;
  return "linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
  // The match is exact, including case.
  for (auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace tween

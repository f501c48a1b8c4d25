#pragma once

#include <optional>
#include <string_view>

namespace tween {

// How a tween's progress maps onto its value. Names in text: "linear", "in-quad",
// "out-quad", "in-out-quad".
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The ease of every tween that is not given one: fast at first, settling at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of a progress t; t is held to 0..1 first, and 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tween

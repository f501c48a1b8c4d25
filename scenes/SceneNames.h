#pragma once

namespace scenes {

inline constexpr const char* kBootScene = "Boot";

}  // namespace scenes

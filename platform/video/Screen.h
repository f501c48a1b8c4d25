#pragma once

namespace video {

// The logical canvas every screen is laid out on. The window may have any size;
// the backend scales this canvas into it and letterboxes the rest.
//
// Screen space is in canvas pixels with the origin at the bottom-left corner and
// y upwards, as pointer positions and overlay widgets use it. Draw lists use the
// same pixels with the origin at the top-left corner, as the renderer wants them.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

}  // namespace video

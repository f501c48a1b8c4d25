#pragma once

// Frames to draw, packed onto sprite sheets and written as PNG files with the part of
// the atlas index that says where each frame lies.
#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/video/ArtAtlas.h"
#include "tools/art_synth/Paint.h"

namespace art_synth {

// Draws a frame in its own pixels, its origin at the frame's top-left corner.
using DrawFrame = std::function<void(cairo_t*)>;

struct FrameSpec {
  std::vector<std::string> names;  // the first is its own; any others share it
  int w = 0, h = 0;
  double pivotX = 0, pivotY = 0;  // frame pixels from the top-left corner
  video::FramePlace place = video::FramePlace::Fill;
  std::array<int, 4> slice{};
  DrawFrame draw;
};

// The frames that share sheets: one family of pictures, drawn at one scale.
struct SheetJob {
  std::string name;  // the files are <name>_0.png, <name>_1.png, ...
  double scale = 1;  // sheet pixels per canvas pixel
  std::vector<FrameSpec> frames;
  // Sheet pixels per pixel the frames are drawn and measured in.
  double drawScale = 1;

  // A frame placed by its pivot: world bodies and effects.
  void AddPivot(std::vector<std::string> names, int w, int h, double px, double py, DrawFrame draw);
  // A frame stretched over its box: icons and pictures.
  void AddFill(std::vector<std::string> names, int w, int h, DrawFrame draw);
  void AddRepeat(std::vector<std::string> names, int w, int h, DrawFrame draw);
  void AddSlice(std::vector<std::string> names, int w, int h, int border, DrawFrame draw);
  // Repeated across its box both ways at its own size.
  void AddTile(std::vector<std::string> names, int w, int h, DrawFrame draw);
};

// A job of world art: drawn at kWorldPixels a unit, put on the sheet at the camera's.
SheetJob WorldJob(std::string name);

struct PlacedFrame {
  std::vector<std::string> names;
  int x = 0, y = 0, w = 0, h = 0;
  double pivotX = 0, pivotY = 0;
  video::FramePlace place = video::FramePlace::Fill;
  std::array<int, 4> slice{};
  bool opaque = false;  // every pixel fully opaque
};

struct WrittenSheet {
  std::string file;
  int w = 0, h = 0;
  double scale = 1;
  std::vector<PlacedFrame> frames;
};

// The widest and tallest sheet the game's renderers take without trouble.
inline constexpr int kSheetWidth = 2048;
inline constexpr int kSheetHeight = 4096;

// Packs the job's frames on as few sheets as they fit, draws them and writes the PNG
// files into the folder. Throws std::runtime_error when a frame cannot fit or a file
// cannot be written.
std::vector<WrittenSheet> Render(const SheetJob& job, const std::filesystem::path& folder);

}  // namespace art_synth

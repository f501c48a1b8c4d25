#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace video {

// How a frame fills the box its sprite is drawn in.
enum class FramePlace {
  Fill,    // stretched over the box
  Pivot,   // at its own size, its pivot on the foot of the box
  Repeat,  // repeated along the box's width, scaled to its height
  Slice,   // nine parts: the corners keep their size, the edges and middle stretch
  Tile,    // repeated across the box both ways at its own size
};

// One named picture on a sheet. Several names may share one frame.
struct AtlasFrame {
  int sheet = 0;
  int x = 0, y = 0, w = 0, h = 0;  // sheet pixels
  float pivotX = 0, pivotY = 0;    // frame pixels from the frame's top-left corner
  FramePlace place = FramePlace::Fill;
  std::array<int, 4> slice{};  // Slice: left, top, right and bottom borders, frame pixels
  bool opaque = false;         // every pixel fully opaque: drawn without blending
};

struct AtlasSheet {
  std::string file;  // a PNG beside the index
  int w = 0, h = 0;
  // Sheet pixels per canvas pixel: world art is drawn finer than 100 pixels a unit.
  float scale = 1;
};

// The index of the art folder's sprite sheets, read from its JSON file:
//   {"format": 1, "sheets": [{"file": "items_0.png", "w": 2048, "h": 2048, "scale": 1,
//     "frames": [{"names": ["Item/1011000"], "rect": [0, 0, 128, 128],
//                 "pivot": [64, 64], "place": "fill", "opaque": true},
//                {"names": ["UI/Panel"], "rect": [130, 0, 96, 96], "pivot": [48, 48],
//                 "place": "slice", "slice": [24, 24, 24, 24]}]}]}
class ArtAtlas {
 public:
  static constexpr const char* kIndexName = "atlas.json";
  static constexpr int kFormat = 1;

  // A fault gives an empty atlas and the reason, naming the origin and the place.
  static ArtAtlas Parse(std::string_view json, std::string_view origin, std::string& error);
  static ArtAtlas Read(const std::filesystem::path& file, std::string& error);

  const AtlasFrame* Find(std::string_view name) const;
  const std::vector<AtlasSheet>& sheets() const { return sheets_; }
  const AtlasSheet& SheetOf(const AtlasFrame& frame) const;
  std::vector<std::string> Names() const;  // sorted
  bool empty() const { return frames_.empty(); }

  // What makes frames unusable: a rectangle outside its sheet, a pivot outside its
  // frame, slice borders that overlap. Empty when every frame is sound.
  std::vector<std::string> Problems() const;

 private:
  std::vector<AtlasSheet> sheets_;
  std::map<std::string, AtlasFrame, std::less<>> frames_;
};

}  // namespace video

/*
 * Reads a JSON index of sprite sheets into a map from picture name to frame. Read loads the file
 * and passes its text to Parse, whose small readers check each value and throw a Fault naming the
 * place; Parse catches it and returns an empty atlas with the message. Find then gets a frame by
 * name, and SheetOf follows the index stored in it. Parse checks shape and types, while Problems
 * checks whether the numbers fit together, so call it too before relying on the frames.
 */
#include "platform/video/ArtAtlas.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace video {
namespace {

using Json = nlohmann::json;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The text in where is the path so far, such as "sheets[0].frames[2]", and opens the message. The
// returned reference points into the parsed document and lasts only as long as that does.
const Json& Member(const Json& object, const char* key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw Fault(where + ": needs \"" + key + "\"");
  return object.at(key);
}

int Whole(const Json& value, const std::string& where) {
  // A number written as 3.0 is parsed as floating point and is refused here.
  if (!value.is_number_integer()) throw Fault(where + ": needs a whole number");
  return value.get<int>();
}

float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) throw Fault(where + ": needs a number");
  return value.get<float>();
}

std::string Text(const Json& value, const std::string& where) {
  if (!value.is_string() || value.get<std::string>().empty())
    throw Fault(where + ": needs a non-empty text");
  return value.get<std::string>();
}

// A list of exactly n numbers.
std::vector<float> Numbers(const Json& value, size_t n, const std::string& where) {
  if (!value.is_array() || value.size() != n)
    throw Fault(where + ": needs a list of " + std::to_string(n) + " numbers");
  std::vector<float> out;
  for (size_t i = 0; i < n; ++i)
    out.push_back(Number(value[i], where + "[" + std::to_string(i) + "]"));
  return out;
}

FramePlace PlaceOf(const std::string& name, const std::string& where) {
  if (name == "fill") return FramePlace::Fill;
  if (name == "pivot") return FramePlace::Pivot;
  if (name == "repeat") return FramePlace::Repeat;
  if (name == "slice") return FramePlace::Slice;
  if (name == "tile") return FramePlace::Tile;
  throw Fault(where + ": \"" + name + "\" is not fill, pivot, repeat, slice or tile");
}

AtlasFrame ReadFrame(const Json& j, int sheet, const std::string& at) {
  AtlasFrame f;
  f.sheet = sheet;
  const Json& rect = Member(j, "rect", at);
  if (!rect.is_array() || rect.size() != 4) throw Fault(at + ".rect: needs [x, y, w, h]");
  f.x = Whole(rect[0], at + ".rect[0]");
  f.y = Whole(rect[1], at + ".rect[1]");
  f.w = Whole(rect[2], at + ".rect[2]");
  f.h = Whole(rect[3], at + ".rect[3]");
  std::vector<float> pivot = Numbers(Member(j, "pivot", at), 2, at + ".pivot");
  f.pivotX = pivot[0];
  f.pivotY = pivot[1];
  f.place = PlaceOf(Text(Member(j, "place", at), at + ".place"), at + ".place");
  // Optional, unlike the members above. j is known to be an object by now, because Member has
  // already read from it.
  if (j.contains("opaque")) {
    if (!j["opaque"].is_boolean()) throw Fault(at + ".opaque: needs true or false");
    f.opaque = j["opaque"].get<bool>();
  }
  // Only a slice frame has to give borders; for the other places a "slice" member is ignored and
  // the borders stay 0.
  if (f.place == FramePlace::Slice) {
    const Json& s = Member(j, "slice", at);
    if (!s.is_array() || s.size() != 4)
      throw Fault(at + ".slice: needs [left, top, right, bottom]");
    for (size_t i = 0; i < 4; ++i)
      f.slice[i] = Whole(s[i], at + ".slice[" + std::to_string(i) + "]");
  }
  return f;
}

}  // namespace

ArtAtlas ArtAtlas::Parse(std::string_view json, std::string_view origin, std::string& error) {
  ArtAtlas atlas;
  const std::string name(origin);
  try {
    const Json root = Json::parse(json);
    // Checked before the sheets, so another format is reported as such and not as some missing
    // member.
    if (Whole(Member(root, "format", "top level"), "format") != kFormat)
      throw Fault("format: only format " + std::to_string(kFormat) + " is read");
    const Json& sheets = Member(root, "sheets", "top level");
    if (!sheets.is_array()) throw Fault("sheets: needs a list");
    for (size_t s = 0; s < sheets.size(); ++s) {
      const std::string at = "sheets[" + std::to_string(s) + "]";
      const Json& j = sheets[s];
      // The values stand in AtlasSheet's field order, and braces evaluate them from left to right,
      // so the first bad one is the one reported.
      AtlasSheet sheet{Text(Member(j, "file", at), at + ".file"),
                       Whole(Member(j, "w", at), at + ".w"), Whole(Member(j, "h", at), at + ".h"),
                       Number(Member(j, "scale", at), at + ".scale")};
      if (!(sheet.scale > 0)) throw Fault(at + ".scale: must be above 0");
      const Json& frames = Member(j, "frames", at);
      if (!frames.is_array()) throw Fault(at + ".frames: needs a list");
      for (size_t i = 0; i < frames.size(); ++i) {
        const std::string fat = at + ".frames[" + std::to_string(i) + "]";
        // The sheet is added only after its frames, so the current count is the index it will get:
        // 0 for the first sheet.
        AtlasFrame frame = ReadFrame(frames[i], static_cast<int>(atlas.sheets_.size()), fat);
        const Json& names = Member(frames[i], "names", fat);
        if (!names.is_array() || names.empty()) throw Fault(fat + ".names: needs a list of names");
        for (size_t n = 0; n < names.size(); ++n) {
          std::string path = Text(names[n], fat + ".names[" + std::to_string(n) + "]");
          // Each name gets its own copy of the frame. emplace refuses a name already taken, be it
          // on this sheet or an earlier one.
          if (!atlas.frames_.emplace(path, frame).second)
            throw Fault(fat + ": \"" + path + "\" names two frames");
        }
      }
      atlas.sheets_.push_back(std::move(sheet));
    }
  } catch (const Fault& f) {
    // The half-filled atlas is dropped. error is written only on failure, so a success leaves
    // whatever it held before.
    error = name + ": " + f.what();
    return {};
  } catch (const Json::exception& e) {
    error = name + ": " + e.what();
    return {};
  }
  return atlas;
}

ArtAtlas ArtAtlas::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return {};
  }
  std::ostringstream text;
  // An empty file gives an empty text, which the JSON parser rejects, so Parse reports it under
  // the file's name.
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

const AtlasFrame* ArtAtlas::Find(std::string_view name) const {
  // The map's transparent comparison looks the view up without building a string. The pointer
  // returned lasts as long as the atlas keeps the entry.
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

const AtlasSheet& ArtAtlas::SheetOf(const AtlasFrame& frame) const {
  // The index has meaning only in the atlas the frame came from; at throws when it is out of
  // range.
  return sheets_.at(static_cast<size_t>(frame.sheet));
}

std::vector<std::string> ArtAtlas::Names() const {
  std::vector<std::string> names;
  names.reserve(frames_.size());
  for (const auto& [name, frame] : frames_) names.push_back(name);
  return names;
}

std::vector<std::string> ArtAtlas::Problems() const {
  std::vector<std::string> problems;
  for (const auto& [name, f] : frames_) {
    const AtlasSheet& sheet = SheetOf(f);
    // A frame may touch the sheet's edge: on a sheet 2048 wide, x 1920 with w 128 passes and x
    // 1921 does not.
    if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0 || f.x + f.w > sheet.w || f.y + f.h > sheet.h)
      problems.push_back(name + ": its rectangle lies outside " + sheet.file);
    if (f.pivotX < 0 || f.pivotY < 0 || f.pivotX > static_cast<float>(f.w) ||
        f.pivotY > static_cast<float>(f.h))
      problems.push_back(name + ": its pivot lies outside the frame");
    // Borders that just meet count as a problem too, so at least one pixel is left for the middle:
    // 24 and 24 need a frame at least 49 wide.
    if (f.place == FramePlace::Slice &&
        (f.slice[0] < 0 || f.slice[1] < 0 || f.slice[2] < 0 || f.slice[3] < 0 ||
         f.slice[0] + f.slice[2] >= f.w || f.slice[1] + f.slice[3] >= f.h))
      problems.push_back(name + ": its slice borders overlap");
  }
  return problems;
}

}  // namespace video

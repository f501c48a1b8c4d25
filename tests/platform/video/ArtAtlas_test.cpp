// The atlas index of the art folder: frames by name, aliases, placements, and the
// faults of a broken index named with their place.
#include "platform/video/ArtAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using video::ArtAtlas;
using video::FramePlace;

// Five frames under six names on two sheets, with each of the five placements used once. Only the
// soil frame gives "opaque" and only the sliced one gives "slice", so the tests can also see what
// a frame gets when the key is left out.
constexpr const char* kIndex = R"({"format": 1, "sheets": [
  {"file": "world_0.png", "w": 256, "h": 128, "scale": 1.28, "frames": [
    {"names": ["Monster/100/idle_0", "Monster/100"], "rect": [2, 2, 100, 90],
     "pivot": [50, 80], "place": "pivot"},
    {"names": ["Map/1/ground"], "rect": [104, 2, 128, 48], "pivot": [64, 24], "place": "repeat"},
    {"names": ["Map/1/soil"], "rect": [104, 52, 64, 64], "pivot": [32, 32], "place": "tile",
     "opaque": true}]},
  {"file": "interface_0.png", "w": 128, "h": 128, "scale": 1, "frames": [
    {"names": ["UI/Panel"], "rect": [0, 0, 96, 96], "pivot": [48, 48], "place": "slice",
     "slice": [28, 20, 28, 24]},
    {"names": ["Item/1011000"], "rect": [0, 0, 128, 128], "pivot": [64, 64], "place": "fill"}]}]})";

// An empty error is how the tests recognise a successful parse, so text left from an earlier call
// is cleared first. The file name passed here is the one the error messages must begin with.
ArtAtlas Parsed(const std::string& json, std::string& error) {
  error.clear();
  return ArtAtlas::Parse(json, "atlas.json", error);
}

TEST(ArtAtlas, FramesAreFoundByEveryNameWithTheirSheetAndPlace) {
  std::string error;
  ArtAtlas atlas = Parsed(kIndex, error);
  ASSERT_TRUE(error.empty()) << error;
  const video::AtlasFrame* idle = atlas.Find("Monster/100/idle_0");
  ASSERT_NE(idle, nullptr);
  const video::AtlasFrame* alias = atlas.Find("Monster/100");
  ASSERT_NE(alias, nullptr);
  // Compares the rectangles and not the pointers, so the test holds whether an alias shares the
  // frame or has a copy of it.
  EXPECT_EQ(std::tie(alias->x, alias->y, alias->w, alias->h),
            std::tie(idle->x, idle->y, idle->w, idle->h))
      << "an alias names the same picture";
  EXPECT_EQ(idle->place, FramePlace::Pivot);
  // The pivot keeps the index's own pixel numbers; it is not turned into a fraction of the frame.
  EXPECT_FLOAT_EQ(idle->pivotY, 80);
  EXPECT_FLOAT_EQ(atlas.SheetOf(*idle).scale, 1.28f);
  EXPECT_EQ(atlas.Find("Map/1/ground")->place, FramePlace::Repeat);
  EXPECT_FALSE(atlas.Find("Map/1/ground")->opaque);
  EXPECT_EQ(atlas.Find("Map/1/soil")->place, FramePlace::Tile);
  EXPECT_TRUE(atlas.Find("Map/1/soil")->opaque);
  const video::AtlasFrame* panel = atlas.Find("UI/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(atlas.SheetOf(*panel).file, "interface_0.png");
  EXPECT_EQ(panel->slice, (std::array<int, 4>{28, 20, 28, 24}));
  EXPECT_EQ(atlas.Find("Monster/101"), nullptr);
  // Counts names, not frames: the alias makes six out of five.
  EXPECT_EQ(atlas.Names().size(), 6u);
  EXPECT_TRUE(atlas.Problems().empty());
}

TEST(ArtAtlas, ABrokenIndexIsRefusedWithItsPlaceNamed) {
  // place is a piece of text that the error must contain: the path to the faulty entry, or the
  // words of the complaint.
  struct Case {
    std::string json, place;
  };
  // The valid remainder of a frame, for the cases whose only fault lies in the names.
  const std::string frame = R"("rect": [0, 0, 4, 4], "pivot": [2, 2], "place": "fill")";
  // Wraps the frames in a valid format and sheet, so that parsing gets as far as the frame and the
  // error can only be about it.
  auto sheetWith = [](const std::string& frames) {
    return R"({"format": 1, "sheets": [{"file": "a.png", "w": 8, "h": 8, "scale": 1, "frames": [)" +
           frames + "]}]}";
  };
  const std::vector<Case> cases = {
      {"not json", "atlas.json"},
      {R"({"sheets": []})", "needs \"format\""},
      {R"({"format": 2, "sheets": []})", "only format 1"},
      {R"({"format": 1, "sheets": [{"file": "a.png", "w": 8, "h": 8, "scale": 0, "frames": []}]})",
       "sheets[0].scale"},
      {sheetWith(R"({"names": ["A"], "rect": [0, 0, 4], "pivot": [2, 2], "place": "fill"})"),
       "sheets[0].frames[0].rect"},
      {sheetWith(R"({"names": ["A"], "rect": [0, 0, 4, 4], "pivot": [2, 2], "place": "stretch"})"),
       "sheets[0].frames[0].place"},
      {sheetWith(R"({"names": ["A"], "rect": [0, 0, 4, 4], "pivot": [2, 2], "place": "slice"})"),
       "needs \"slice\""},
      {sheetWith(R"({"names": [], )" + frame + "}"), "sheets[0].frames[0].names"},
      {sheetWith(R"({"names": ["A"], )" + frame + R"(}, {"names": ["A"], )" + frame + "}"),
       "\"A\" names two frames"},
  };
  for (const Case& c : cases) {
    std::string error;
    ArtAtlas atlas = Parsed(c.json, error);
    // A fault anywhere refuses the whole index: in the duplicate name case the first "A" is well
    // formed, but it isn't kept either.
    EXPECT_TRUE(atlas.empty()) << c.json;
    EXPECT_NE(error.find(c.place), std::string::npos) << c.json << " gave: " << error;
    // rfind from position 0 can match only at the very start, which makes this a "starts with"
    // check.
    EXPECT_EQ(error.rfind("atlas.json", 0), 0u) << "the file is named first: " << error;
  }
}

TEST(ArtAtlas, FramesOutsideTheirSheetAndPivotsOutsideTheirFrameAreProblems) {
  std::string error;
  // These faults leave the index readable, so error stays empty and Problems() reports them. Wide
  // ends at 40 + 32 = 72 on a sheet 64 wide. Lost has its pivot at 17 in a frame 16 high, while
  // Sound's pivot at 32 of 32, right on the edge, is allowed. Tight's borders of 8 and 8 use up
  // all 16 pixels, and meeting with no middle left already counts as overlapping.
  ArtAtlas atlas = Parsed(R"({"format": 1, "sheets": [{"file": "a.png", "w": 64, "h": 32,
    "scale": 1, "frames": [
      {"names": ["Sound"], "rect": [0, 0, 32, 32], "pivot": [16, 32], "place": "pivot"},
      {"names": ["Wide"], "rect": [40, 0, 32, 16], "pivot": [4, 4], "place": "fill"},
      {"names": ["Lost"], "rect": [0, 0, 16, 16], "pivot": [8, 17], "place": "pivot"},
      {"names": ["Tight"], "rect": [0, 16, 16, 16], "pivot": [8, 8], "place": "slice",
       "slice": [8, 2, 8, 2]}]}]})",
                          error);
  ASSERT_TRUE(error.empty()) << error;
  // The order matters in this comparison: problems come sorted by frame name, not in the order of
  // the index, where Wide stands before Lost.
  const std::vector<std::string> expected = {"Lost: its pivot lies outside the frame",
                                             "Tight: its slice borders overlap",
                                             "Wide: its rectangle lies outside a.png"};
  EXPECT_EQ(atlas.Problems(), expected);
}

}  // namespace

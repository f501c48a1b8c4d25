// Packing frames on sheets: every frame inside its sheet with a clear border round it,
// the border of a repeating frame continuing its other edge, and a frame too large for
// any sheet refused by name.
#include "tools/art_synth/Sheet.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using art_synth::PlacedFrame;
using art_synth::SheetJob;

TEST(ArtSheet, FramesLieInsideTheirSheetApartFromEachOther) {
  SheetJob job{"test", 1, {}};
  // The remainders spread the sizes without random numbers, so each run packs the same frames:
  // widths stay within 100 to 399 and heights within 40 to 239. Frame 1, for example, is 137 by
  // 93.
  for (int i = 0; i < 60; ++i)
    job.AddFill({"Frame/" + std::to_string(i)}, 100 + (i * 37) % 300, 40 + (i * 53) % 200, nullptr);
  testing_support::TempDir out("quomb-sheet");
  const auto sheets = art_synth::Render(job, out.path());
  size_t frames = 0;
  for (const auto& sheet : sheets) {
    EXPECT_LE(sheet.w, art_synth::kSheetWidth);
    EXPECT_LE(sheet.h, art_synth::kSheetHeight);
    EXPECT_TRUE(std::filesystem::exists(out / sheet.file)) << sheet.file;
    for (size_t a = 0; a < sheet.frames.size(); ++a) {
      const PlacedFrame& f = sheet.frames[a];
      // Two clear pixels must remain between a frame and each edge of its sheet.
      EXPECT_TRUE(f.x >= 2 && f.y >= 2 && f.x + f.w <= sheet.w - 2 && f.y + f.h <= sheet.h - 2)
          << f.names[0];
      for (size_t b = a + 1; b < sheet.frames.size(); ++b) {
        const PlacedFrame& g = sheet.frames[b];
        // Two frames are apart when one ends at least 4 pixels before the other begins, across or
        // down. That is 2 pixels of border for each, so neither border runs into the other.
        const bool apart = f.x + f.w + 4 <= g.x || g.x + g.w + 4 <= f.x || f.y + f.h + 4 <= g.y ||
                           g.y + g.h + 4 <= f.y;
        EXPECT_TRUE(apart) << f.names[0] << " and " << g.names[0];
      }
    }
    frames += sheet.frames.size();
  }
  // Catches a frame that was dropped or packed twice while it moved from the job to the sheets.
  EXPECT_EQ(frames, job.frames.size());
}

TEST(ArtSheet, ARepeatingFramesBorderContinuesItsOtherEdge) {
  SheetJob job{"tile", 1, {}};
  // The tile is 8 by 4 pixels, red in columns 0 to 3 and blue in columns 4 to 7, so its left and
  // right edges can be told apart by colour.
  job.AddRepeat({"Tile"}, 8, 4, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, 4, 0, 4, 4);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_fill(cr);
  });
  testing_support::TempDir out("quomb-sheet");
  const auto sheets = art_synth::Render(job, out.path());
  ASSERT_EQ(sheets.size(), 1u);
  cairo_surface_t* png = cairo_image_surface_create_from_png((out / sheets[0].file).c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png));
  // Cairo gives the stride in bytes, while px steps over 4-byte pixels.
  const int stride = cairo_image_surface_get_stride(png) / 4;
  const PlacedFrame& f = sheets[0].frames[0];
  // The mask drops the top byte, which holds alpha, and leaves red, green and blue as 0xRRGGBB.
  auto at = [&](int x, int y) { return px[y * stride + x] & 0xFFFFFF; };
  EXPECT_EQ(at(f.x - 1, f.y + 1), 0x0000FFu) << "left of the frame: its right edge";
  EXPECT_EQ(at(f.x + f.w, f.y + 1), 0xFF0000u) << "right of the frame: its left edge";
  EXPECT_EQ(at(f.x + 1, f.y - 1), 0xFF0000u) << "above: its top row";
  cairo_surface_destroy(png);
}

TEST(ArtSheet, AFrameLargerThanASheetIsRefusedByName) {
  SheetJob job{"huge", 1, {}};
  // One pixel over the sheet's width is the smallest excess that has to be refused.
  job.AddFill({"Too/Wide"}, art_synth::kSheetWidth + 1, 10, nullptr);
  testing_support::TempDir out("quomb-sheet");
  try {
    art_synth::Render(job, out.path());
    ADD_FAILURE() << "a frame wider than a sheet was packed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Too/Wide"), std::string::npos) << e.what();
  }
}

}  // namespace

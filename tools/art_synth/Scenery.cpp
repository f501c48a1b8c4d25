/*
 * Paints the ground, platforms, clouds, backdrop and near layer of each theme, and the world map
 * with its islands and pins. ScenerySheets and WorldMapSheet pair each picture's path and size
 * with a function that draws it on a cairo context, back to front. Pieces that stand side by side
 * have to match at their left and right edges: Ridge needs whole waves for that, and Wrapped and
 * Tiled repeat what crosses an edge. Scatter is seeded with fixed numbers, or from the theme or
 * region, so the details do not change from run to run.
 */
#include "tools/art_synth/Scenery.h"

#include <array>
#include <cmath>
#include <string>

#include "tables/ArtPaths.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

namespace art = tables::art;

constexpr int kTile = 128;
// The background's renderers: a cloud strip is 2.4 x 0.7 units, a backdrop picture 3.6
// x 1.5 (tables/ArtPaths.h); the near layer repeats along its box.
constexpr int kCloudW = 307, kCloudH = 90;
// Units times 128, rounded: 3.6 gives 460.8, so 461, and 1.5 gives 192; the cloud strip's 2.4 and
// 0.7 give 307 and 90.
constexpr int kBackdropW = 461, kBackdropH = 192;
constexpr int kLayerW = 1024, kNearH = 256;
// Where the walked line lies in the ground tile: tufts of grass stand above it.
constexpr double kEdge = 10;

// Every wave repeats a whole number of times across the width, so tiles join.
double Ridge(double x, double width, double base,
             std::initializer_list<std::array<double, 3>> waves) {
  // Each wave is how often it repeats, its height and its phase. A whole repeat count gives the
  // same sine at x = 0 and x = width, and the result stays within base plus or minus the sum of
  // the heights.
  double y = base;
  for (const auto& [times, amp, phase] : waves)
    y += amp * std::sin(2 * kPi * times * x / width + phase);
  return y;
}

template <class Height>
void RidgePath(cairo_t* cr, double width, double bottom, Height height) {
  cairo_move_to(cr, 0, bottom);
  // Samples every 4 pixels and stops short of the width: at 461 the last sample is 460, and the
  // line below adds 461 itself.
  for (double x = 0; x < width; x += 4) cairo_line_to(cr, x, height(x));
  cairo_line_to(cr, width, height(width));  // the last point on the edge, so tiles join
  cairo_line_to(cr, width, bottom);
  cairo_close_path(cr);
}

// Something drawn at x and again one width to each side, so that it wraps round.
template <class Draw>
void Wrapped(double x, double width, Draw draw) {
  // An ellipse at x = 126 with radius 4 on a 128 tile loses its last 2 pixels; the copy at -2 puts
  // them back at 0 to 2. The surface cuts off the rest.
  for (double dx : {-width, 0.0, width}) draw(x + dx);
}

// Draws a layer's shapes for the tiles on either side as well, so that a shape crossing
// an edge goes on across the other one. The draw must give the same shapes each time.
template <class Draw>
void Tiled(cairo_t* cr, double width, Draw draw) {
  // The order matters where shapes overlap at a seam: the right-hand copy is painted over the
  // left-hand one at both edges, so the two sides agree.
  for (double dx : {-width, 0.0, width}) {
    cairo_save(cr);
    cairo_translate(cr, dx, 0);
    draw();
    cairo_restore(cr);
  }
}

void Cloud(cairo_t* cr, double x, double y, double s, Rgb c, double alpha) {
  cairo_new_path(cr);
  // The puffs share one path and one fill, so a translucent cloud keeps the same opacity where
  // they overlap.
  for (auto [dx, dy, r] :
       {std::array{0.0, 0.0, 1.0}, {0.9, 0.25, 0.75}, {-0.9, 0.3, 0.7}, {0.35, -0.4, 0.7}})
    Ellipse(cr, x + dx * s, y + dy * s, r * s, r * s * 0.8);
  Set(cr, c, alpha);
  cairo_fill(cr);
}

void DrawGroundTop(cairo_t* cr, const ThemePalette& p, bool dungeon) {
  cairo_rectangle(cr, 0, kEdge, kTile, 48 - kEdge);
  VerticalFill(cr, kEdge, 48, p.soil, p.soilDark);
  // The grass (sand, snow, ash) band with a wavy lower edge.
  auto lower = [](double x) { return Ridge(x, kTile, 22, {{{2, 2.5, 0.3}}, {{5, 1.2, 1.1}}}); };
  cairo_move_to(cr, 0, kEdge);
  cairo_line_to(cr, kTile, kEdge);
  // With 2 and 5 whole waves the band's lower edge meets itself at the sides. It stays within 22
  // plus or minus 3.7, so between 18.3 and 25.7.
  for (double x = kTile; x >= 0; x -= 2) cairo_line_to(cr, x, lower(x));
  cairo_close_path(cr);
  Set(cr, p.groundTop);
  cairo_fill(cr);
  // Traced again as an open line: stroking the closed band would ink the tile's sides and show a
  // bar at each join.
  cairo_move_to(cr, 0, lower(0));
  for (double x = 2; x <= kTile; x += 2) cairo_line_to(cr, x, lower(x));
  Inked(cr, Dark(p.groundTop, 0.35), 2);
  cairo_rectangle(cr, 0, kEdge, kTile, 4);
  Set(cr, Light(p.groundTop, 0.35), 0.8);
  cairo_fill(cr);
  if (!dungeon)
    for (int i = 0; i < 6; ++i) {
      // The last tuft stands at 114.5 and reaches 120.5, inside the 128 tile, so the tufts need no
      // wrapping.
      const double x = 8 + i * 21.3;
      Poly(cr, {{x - 4, kEdge + 1},
                {x - 1, kEdge - 7},
                {x + 1, kEdge + 1},
                {x + 4, kEdge - 5},
                {x + 6, kEdge + 1}});
      Set(cr, Dark(p.groundTop, 0.1));
      cairo_fill(cr);
    }
  cairo_move_to(cr, 0, kEdge);
  cairo_line_to(cr, kTile, kEdge);
  Inked(cr, p.ink, 2);
  Scatter n(11);
  for (int i = 0; i < 5; ++i) {
    // From y = 30 the specks clear the band's lowest point at 25.7, and 44 keeps them inside the
    // 48-pixel tile.
    const double x = n.Between(0, kTile), y = n.Between(30, 44);
    Wrapped(x, kTile, [&](double wx) { Ellipse(cr, wx, y, 4, 2.5); });
    Set(cr, p.soilDark, 0.8);
    cairo_fill(cr);
  }
}

void DrawSoil(cairo_t* cr, const ThemePalette& p) {
  cairo_rectangle(cr, 0, 0, kTile, kTile);
  // Begins with the colour the ground top's gradient ends in, so the two join without a step when
  // stacked.
  VerticalFill(cr, 0, kTile, p.soilDark, Dark(p.soilDark, 0.25));
  Scatter n(23);
  for (int i = 0; i < 14; ++i) {
    const double x = n.Between(0, kTile), y = n.Between(8, kTile - 8), r = n.Between(3, 8);
    Wrapped(x, kTile, [&](double wx) { Ellipse(cr, wx, y, r, r * 0.7); });
    Set(cr, i % 3 == 0 ? Light(p.soilDark, 0.2) : Dark(p.soilDark, 0.25), 0.8);
    cairo_fill(cr);
  }
}

void DrawPlatform(cairo_t* cr, const ThemePalette& p) {
  cairo_rectangle(cr, 0, 4, kTile, 24);
  VerticalFill(cr, 4, 28, Light(p.platform, 0.2), Dark(p.platform, 0.2));
  cairo_rectangle(cr, 0, 28, kTile, 8);
  VerticalFill(cr, 28, 36, Dark(p.platform, 0.45), Dark(p.platform, 0.6), 0.9);
  for (double y : {4.0, 36.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kTile, y);
    Inked(cr, p.ink, 2);
  }
  for (double x : {2.0, 64.0}) {
    cairo_move_to(cr, x, 6);
    cairo_line_to(cr, x, 34);
    Inked(cr, Dark(p.platform, 0.5), 1.5);
    Ellipse(cr, x + 7, 16, 2.2, 2.2);
    Set(cr, Dark(p.platform, 0.55));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 12);
  cairo_curve_to(cr, 40, 10, 80, 14, kTile, 12);
  Inked(cr, Light(p.platform, 0.3), 1);
}

// A cloud strip, the size of one of the background's cloud renderers: a few puffs of
// the theme's cloud (smoke over the volcano, mist in the caves) on clear air.
void DrawSky(cairo_t* cr, const ThemePalette& p, std::string_view theme) {
  Scatter n(theme.empty() ? 1 : static_cast<uint32_t>(theme[0]));
  if (theme == "dungeon") {
    for (int i = 0; i < 7; ++i)
      Glow(cr, n.Between(20, kCloudW - 20), n.Between(20, kCloudH - 20), n.Between(8, 16), p.accent,
           0.55);
    return;
  }
  const double alpha = theme == "3" ? 0.55 : 0.92;
  for (int i = 0; i < 3; ++i) {
    // The ranges keep the clouds inside the strip: the rightmost middle is 250 + 12, and 1.65
    // times the largest size, 26, brings its edge to 304.9 of 307.
    const double x = 60 + i * 95 + n.Between(-12, 12), y = 52 + n.Between(-10, 10);
    const double size = n.Between(20, 26);
    Cloud(cr, x, y + 4, size, Dark(p.cloud, 0.12), alpha * 0.5);
    Cloud(cr, x, y, size, p.cloud, alpha);
  }
}

// The backdrop, the size of one of the background's image renderers: distant ridges
// fading into the sky, the theme's landmarks and a nearer ridge. It joins copies of
// itself side by side, as the renderers stand.
void DrawBackdrop(cairo_t* cr, const ThemePalette& p, std::string_view theme) {
  const double W = kBackdropW, H = kBackdropH;
  const Rgb sky = FromColor(tables::art::SkyColour(theme));
  const Rgb far = Mix(p.far, sky, 0.35), mid = p.mid;
  // The far ridge lies between y 52.6 and 108.6 and the middle one between 108.7 and 144.7, so the
  // far ridge shows above it everywhere. Larger waves or a changed base would let them cross.
  auto farRidge = [&](double x) {
    return Ridge(x, W, H * 0.42, {{{1, 14, 0.4}}, {{3, 10, 1.9}}, {{5, 4, 0.2}}});
  };
  auto midRidge = [&](double x) {
    return Ridge(x, W, H * 0.66, {{{2, 9, 2.4}}, {{3, 6, 0.7}}, {{7, 3, 1.3}}});
  };
  if (theme != "4" && theme != "6") {
    RidgePath(cr, W, H, farRidge);
    Set(cr, far);
    cairo_fill(cr);
  }
  Tiled(cr, W, [&] {
    if (theme == "4" || theme == "6")  // peaks, snow-capped on the snowfield
      for (int i = 0; i < 3; ++i) {
        // The first peak spans -20 to 160 and so crosses the left edge; Tiled's copy draws the
        // missing 20 pixels at the right.
        const double x = 70 + i * W / 3, top = H * (0.2 + 0.08 * i);
        Poly(cr, {{x - 90, H}, {x, top}, {x + 90, H}});
        Body(cr, far, Dark(far, 0.35));
        if (theme == "4") {
          Poly(cr, {{x - 26, top + 30}, {x, top}, {x + 26, top + 30}, {x, top + 36}});
          Set(cr, Hex(0xffffff), 0.9);
          cairo_fill(cr);
        }
      }
    if (theme == "3")  // volcanoes, glowing at the top
      for (int i = 0; i < 2; ++i) {
        const double x = 110 + i * W / 2;
        Poly(cr, {{x - 110, H}, {x - 22, H * 0.3}, {x + 22, H * 0.3}, {x + 110, H}});
        Body(cr, far, Dark(far, 0.35));
        Glow(cr, x, H * 0.3, 36, p.accent, 0.85);
      }
    if (theme == "5") {  // a pyramid
      Poly(cr, {{300 - 70, H * 0.7}, {300, H * 0.36}, {300 + 70, H * 0.7}});
      Body(cr, Mix(Hex(0xd9a25a), sky, 0.2), Dark(far, 0.35));
    }
  });
  RidgePath(cr, W, H, midRidge);
  VerticalFill(cr, H * 0.5, H, Light(mid, 0.1), Dark(mid, 0.25));
  // An open line again, as in DrawGroundTop, so that no ink runs down the sides where copies join.
  cairo_move_to(cr, 0, midRidge(0));
  for (double x = 2; x < W; x += 2) cairo_line_to(cr, x, midRidge(x));
  cairo_line_to(cr, W, midRidge(W));
  Inked(cr, Dark(mid, 0.3), 2);
  if (theme == "1")  // bushes along the ridge
    Tiled(cr, W, [&] {
      for (int i = 0; i < 9; ++i) {
        const double x = i * W / 9 + 14;
        Ellipse(cr, x, midRidge(x) - 6, 11, 9);
        Body(cr, Dark(mid, 0.15), Dark(mid, 0.45));
      }
    });
  if (theme == "2") {  // the sea at the foot of the hills
    // Begins at y = 161.3, below the ridge's lowest possible point of 144.7, so a band of hill
    // stays visible above the water.
    cairo_rectangle(cr, 0, H * 0.84, W, H * 0.16);
    VerticalFill(cr, H * 0.84, H, Hex(0x4fb0e0), Hex(0x2f7fb0));
    for (int i = 0; i < 12; ++i) {
      cairo_move_to(cr, i * W / 12 + 6, H * 0.9 + (i % 3) * 5);
      cairo_rel_line_to(cr, 12, 0);
      Inked(cr, Hex(0xe0f6ff), 2);
    }
  }
}

void DrawNearShapes(cairo_t* cr, const ThemePalette& p, std::string_view theme,
                    const std::array<double, 8>& sizes) {
  const double W = kLayerW, H = kNearH;
  const Rgb c = p.nearShade, ink = p.ink;
  for (int i = 0; i < 8; ++i) {
    const double x = i * W / 8 + 60, base = H;
    if (theme == "1" || theme == "2") {  // trees, each its own size
      // The sizes come from DrawNear because this function runs three times; rolling them here
      // would make the copies differ at the seams.
      const double k = sizes[static_cast<size_t>(i)];
      RoundRect(cr, x - 8 * k, base - 120 * k, 16 * k, 120 * k, 4);
      Body(cr, Dark(p.soil, 0.3), ink);
      for (auto [dx, dy, r] :
           {std::array{0.0, -150.0, 46.0}, {-32.0, -120.0, 34.0}, {32.0, -118.0, 36.0}}) {
        Ellipse(cr, x + dx * k, base + dy * k, r * k, r * k * 0.9);
        Body(cr, i % 2 ? c : Light(c, 0.08), ink);
      }
    } else if (theme == "4") {  // pines under snow
      for (int k = 0; k < 3; ++k) {
        // The tiers go from top to bottom, each covering the foot of the one above. The lowest
        // ends at 166 + 70 = 236, where DrawNear's 20-pixel strip begins.
        const double top = base - 190 + k * 50, half = 30 + k * 18;
        Poly(cr, {{x - half, top + 70}, {x, top}, {x + half, top + 70}});
        Body(cr, c, ink);
        Poly(cr, {{x - half * 0.5, top + 30}, {x, top}, {x + half * 0.5, top + 30}});
        Set(cr, Hex(0xffffff), 0.85);
        cairo_fill(cr);
      }
    } else if (theme == "5") {  // cacti
      RoundRect(cr, x - 12, base - 130, 24, 130, 12);
      Body(cr, c, ink);
      RoundRect(cr, x + 10, base - 100, 30, 14, 7);
      Body(cr, c, ink);
      RoundRect(cr, x + 28, base - 126, 14, 40, 7);
      Body(cr, c, ink);
    } else {  // rocks, spires and stalagmites
      // The heights cycle through 80, 120 and 160. This branch takes themes 3 and 6, the caves and
      // any other name.
      const double tall = 80 + (i % 3) * 40;
      Poly(cr,
           {{x - 40, base}, {x - 14, base - tall}, {x + 6, base - tall * 0.92}, {x + 40, base}});
      Body(cr, c, ink);
      if (theme == "dungeon" || theme == "3") Glow(cr, x, base - tall * 0.5, 16, p.accent, 0.6);
    }
  }
}

void DrawNear(cairo_t* cr, const ThemePalette& p, std::string_view theme) {
  const double W = kLayerW, H = kNearH;
  const Rgb c = p.nearShade;
  Scatter n(static_cast<uint32_t>(theme.empty() ? 0 : theme[0]) * 7 + 1);
  std::array<double, 8> sizes{};
  for (double& k : sizes) k = n.Between(0.7, 1.1);
  Tiled(cr, W, [&] { DrawNearShapes(cr, p, theme, sizes); });
  cairo_rectangle(cr, 0, H - 20, W, 20);
  Set(cr, Dark(c, 0.2));
  cairo_fill(cr);
}

// The world: a sea with one island per region, joined by a dotted route.
constexpr std::array<std::pair<double, double>, 6> kIslands = {
    {{180, 420}, {420, 470}, {660, 400}, {830, 230}, {560, 170}, {270, 170}}};

void Island(cairo_t* cr, int region, double x, double y, double s) {
  const ThemePalette& p = RegionPalette(region);
  // Seeded by the region alone, with radii that scale with s, so an island has the same coast on
  // the world map (s = 70) and on its own picture (s = 130).
  Scatter n(static_cast<uint32_t>(region * 97));
  cairo_new_path(cr);
  const int points = 14;
  for (int i = 0; i <= points; ++i) {
    const double a = 2 * kPi * i / points, r = s * n.Between(0.85, 1.1);
    const double px = x + std::cos(a) * r * 1.3, py = y + std::sin(a) * r * 0.8;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  Set(cr, Hex(0xf0dca0));
  // Half of this stroke becomes the beach: at s = 70 it is 17.5 wide, of which 8.75 shows outside
  // the coast and the rest goes under the land.
  cairo_set_line_width(cr, s * 0.25);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Body(cr, p.groundTop, p.ink);
  Ellipse(cr, x, y - s * 0.1, s * 0.5, s * 0.35);
  Body(cr, p.mid, p.ink);
  Star(cr, x, y - s * 0.55, s * 0.16, s * 0.07, 5);
  Body(cr, p.accent, p.ink);
}

void DrawWorld(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  VerticalFill(cr, 0, h, Hex(0x5fb0e0), Hex(0x2f6fa8));
  cairo_save(cr);
  cairo_scale(cr, w / 1024, h / 576);
  cairo_set_line_width(cr, 5);
  cairo_set_dash(cr, std::array<double, 2>{10, 10}.data(), 2, 0);
  cairo_move_to(cr, kIslands[0].first, kIslands[0].second);
  for (const auto& [x, y] : kIslands) cairo_line_to(cr, x, y);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.85);
  cairo_stroke(cr);
  // Inked sets the width, join and cap but not the dash, so the islands would get dotted outlines
  // if it stayed on.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Painted over the route, so that it runs from island to island. kIslands has six entries, so
  // kRegions must not be larger.
  for (int r = 1; r <= art::kRegions; ++r)
    Island(cr, r, kIslands[r - 1].first, kIslands[r - 1].second, 70);
  cairo_restore(cr);
  RoundRect(cr, 2, 2, w - 4, h - 4, 10);
  Inked(cr, kUiInk, 4);
}

void DrawPin(cairo_t* cr, double size, Rgb c, bool now) {
  const double cx = size / 2, r = size * 0.3;
  if (now) Glow(cr, cx, size * 0.4, size * 0.5, Hex(0xfff0a0), 0.8);
  cairo_move_to(cr, cx, size - 3);
  cairo_curve_to(cr, cx - r * 1.6, size * 0.55, cx - r * 1.2, size * 0.08, cx, size * 0.08);
  cairo_curve_to(cr, cx + r * 1.2, size * 0.08, cx + r * 1.6, size * 0.55, cx, size - 3);
  cairo_close_path(cr);
  Body(cr, c, kUiInk);
  if (now) {
    Star(cr, cx, size * 0.38, r * 0.8, r * 0.35, 5);
    Body(cr, Hex(0xfff3b0), kUiInk);
  } else {
    Ellipse(cr, cx, size * 0.38, r * 0.45, r * 0.45);
    Set(cr, Hex(0xffffff));
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<SheetJob> ScenerySheets(const Content& content) {
  std::vector<SheetJob> jobs;
  for (const std::string& theme : content.themes) {
    SheetJob job = WorldJob("scenery_" + theme);
    // This refers to an entry of the constant table, so the drawing functions can hold it by
    // reference beyond this pass of the loop. The theme's name is captured by copy instead.
    const ThemePalette& p = PaletteOf(theme);
    const bool dungeon = theme == "dungeon";
    // 48 is also the depth DrawGroundTop fills down to; change both together.
    job.AddRepeat({art::GroundTop(theme)}, kTile, 48,
                  [&p, dungeon](cairo_t* cr) { DrawGroundTop(cr, p, dungeon); });
    job.AddTile({art::GroundFill(theme)}, kTile, kTile, [&p](cairo_t* cr) { DrawSoil(cr, p); });
    job.AddRepeat({art::PlatformTile(theme)}, kTile, 40,
                  [&p](cairo_t* cr) { DrawPlatform(cr, p); });
    job.AddFill({art::Sky(theme)}, kCloudW, kCloudH,
                [&p, theme](cairo_t* cr) { DrawSky(cr, p, theme); });
    job.AddFill({art::Backdrop(theme)}, kBackdropW, kBackdropH,
                [&p, theme](cairo_t* cr) { DrawBackdrop(cr, p, theme); });
    job.AddRepeat({art::Foreground(theme)}, kLayerW, kNearH,
                  [&p, theme](cairo_t* cr) { DrawNear(cr, p, theme); });
    jobs.push_back(std::move(job));
  }
  return jobs;
}

SheetJob WorldMapSheet() {
  SheetJob job{"worldmap", 1, {}};
  job.AddFill({art::WorldMap()}, 1024, 576, [](cairo_t* cr) { DrawWorld(cr, 1024, 576); });
  for (int r = 1; r <= art::kRegions; ++r)
    job.AddFill({art::WorldMapRegion(r)}, 512, 288, [r](cairo_t* cr) {
      cairo_rectangle(cr, 0, 0, 512, 288);
      VerticalFill(cr, 0, 288, Hex(0x5fb0e0), Hex(0x2f6fa8));
      // The coast reaches at most 130 x 1.1 x 1.3 = 186 either side of 256, which with 16 of beach
      // stays well inside the 512-pixel picture.
      Island(cr, r, 256, 150, 130);
      RoundRect(cr, 2, 2, 508, 284, 10);
      Inked(cr, kUiInk, 4);
    });
  job.AddFill({art::WorldMapMarker()}, 48, 48,
              [](cairo_t* cr) { DrawPin(cr, 48, Hex(0xd9473b), false); });
  job.AddFill({art::WorldMapNow()}, 56, 56,
              [](cairo_t* cr) { DrawPin(cr, 56, Hex(0xf2c14e), true); });
  return job;
}

}  // namespace art_synth

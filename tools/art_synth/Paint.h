#pragma once

// The house style every picture is drawn in: soft shading lit from the top left,
// 2-pixel dark outlines and a limited palette, on top of cairo.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/video/Camera.h"
#include "platform/video/Screen.h"

namespace art_synth {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb FromColor(const engine::Color& c) {
  return {c.r, c.g, c.b};
}
inline Rgb Light(Rgb c, double t) {
  return Mix(c, {1, 1, 1}, t);
}
inline Rgb Dark(Rgb c, double t) {
  return Mix(c, {0, 0, 0}, t);
}
Rgb HueShift(Rgb c, double degrees);

// World art is designed at kWorldPixels a world unit and put on its sheets at the
// pixels a unit the map camera shows (about 125.6), so that the renderer copies it a
// pixel to a pixel; the canvas counts 100 a unit.
inline constexpr double kWorldPixels = 128;
inline constexpr double kScreenPixels =
    video::kScreenHeight / (2.0 * video::Camera::kPhoneHalfHeight);
inline constexpr double kWorldScale = kScreenPixels / 100;
inline constexpr double kWorldDraw = kScreenPixels / kWorldPixels;
inline constexpr double kOutline = 2;
inline constexpr double kPi = 3.14159265358979323846;

void Set(cairo_t* cr, Rgb c, double alpha = 1);

// Fills the current path, keeping it, lit from the top left of the surface whatever
// the drawing's transform, so that mirrored figures keep the light where it was.
void Shaded(cairo_t* cr, Rgb base, double alpha = 1);
// Strokes the current path in the dark ink and clears it.
void Inked(cairo_t* cr, Rgb ink, double width = kOutline);
// Shaded, then inked: a body part.
void Body(cairo_t* cr, Rgb base, Rgb ink);
// A round-ended limb from one point to another, outlined.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double thickness, Rgb base,
          Rgb ink);
// Fills the current path with a vertical gradient; Keep leaves the path for an outline.
enum class PathAfter { Clear, Keep };
void VerticalFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1,
                  PathAfter after = PathAfter::Clear);
// An ellipse in one colour whose opacity falls off from its middle: each stop is an
// offset from the middle (0) to the rim (1) and the opacity there.
void RadialEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c,
                   std::initializer_list<std::pair<double, double>> stops);
// A soft white shine.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// The dark patch a body casts on the ground.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);
// A soft round light fading out from its middle.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Paths.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, bool close = true);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double turn = 0);

// Text in the bundled bold face, its left baseline at (x, y), shaded and inked.
void Lettering(cairo_t* cr, std::string_view text, double size, double x, double y, Rgb top,
               Rgb bottom, Rgb ink, double inkWidth);
// The width of a text in the bold face.
double LetteringWidth(cairo_t* cr, std::string_view text, double size);

// Whatever draw() paints is laid down at the given opacity, as one layer.
template <class Draw>
void Faded(cairo_t* cr, double alpha, Draw&& draw) {
  cairo_push_group(cr);
  draw();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Whatever draw() paints is then covered with white at the given strength, only where
// it painted: the flash of a hit.
template <class Draw>
void Flashed(cairo_t* cr, double strength, Draw&& draw) {
  cairo_push_group(cr);
  draw();
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 1, 1, 1, strength);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// A small deterministic noise source for scattering details.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  double Next();  // 0 to 1
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

}  // namespace art_synth

/*
 * Draws the shared shapes, shading and text on a cairo context. Ellipse, RoundRect, Poly and Star
 * only add to the current path; Shaded and VerticalFill then colour it, and Inked strokes and
 * clears it, so an outline has to follow a fill that kept the path. Limb, RadialEllipse, Glow and
 * Lettering build their own path and use it up. The context is the shared state: Set, VerticalFill
 * and Glow leave their colour as its source, while the other painters restore the one they found.
 */
#include "tools/art_synth/Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art_synth {
namespace {

constexpr const char* kFace = "DejaVu Sans";

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb HueShift(Rgb c, double degrees) {
  // Rotation about the grey axis keeps the brightness roughly where it was.
  const double a = degrees * kPi / 180, cosA = std::cos(a), sinA = std::sin(a);
  // Each row of the matrix adds up to cosA + 3k = 1, so greys come out unchanged. At 120 degrees
  // cosA is -0.5 and k and s are both 0.5, which turns pure red (1, 0, 0) into pure green (0, 1,
  // 0).
  const double k = (1 - cosA) / 3, s = std::sqrt(1.0 / 3) * sinA;
  auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
  return {clamp(c.r * (cosA + k) + c.g * (k - s) + c.b * (k + s)),
          clamp(c.r * (k + s) + c.g * (cosA + k) + c.b * (k - s)),
          clamp(c.r * (k - s) + c.g * (k + s) + c.b * (cosA + k))};
}

void Set(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Shaded(cairo_t* cr, Rgb base, double alpha) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // The corners in surface space: the light comes from the surface's top left.
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  // All four corners are needed because a rotated or mirrored transform can make any of them the
  // leftmost or topmost; with x scaled by -1, x1 becomes the left side.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    left = std::min(left, xs[i]), right = std::max(right, xs[i]);
    top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(left + (right - left) * 0.2, top, right,
                                                   bottom + (bottom - top) * 0.1);
  const Rgb hi = Light(base, 0.32), lo = Dark(base, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
  cairo_save(cr);
  // cairo ties a pattern to the matrix in force at set_source, so the identity must come first for
  // the gradient to land in surface space. The path was transformed when it was built and does not
  // move.
  cairo_identity_matrix(cr);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void Inked(cairo_t* cr, Rgb ink, double width) {
  cairo_save(cr);
  cairo_identity_matrix(cr);  // the same width whatever the drawing's scale
  Set(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Body(cairo_t* cr, Rgb base, Rgb ink) {
  Shaded(cr, base);
  Inked(cr, ink);
}

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double thickness, Rgb base,
          Rgb ink) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  Set(cr, ink);
  // The ink is stroked first and wider, then covered: a thickness of 10 gives 14 under 10, a rim
  // of 2 on each side. These widths follow the transform, unlike those of Inked.
  cairo_set_line_width(cr, thickness + 2 * kOutline);
  cairo_stroke_preserve(cr);
  const Rgb hi = Light(base, 0.12);
  Set(cr, hi);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void VerticalFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha,
                  PathAfter after) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  if (after == PathAfter::Keep)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void RadialEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c,
                   std::initializer_list<std::pair<double, double>> stops) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A radius of zero would make the matrix singular and put the context into an error state, after
  // which cairo ignores later drawing; hence the floor of 0.01.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  for (const auto& [offset, alpha] : stops)
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  RadialEllipse(cr, cx, cy, rx, ry, {1, 1, 1}, {{0, alpha}, {1, 0}});
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  RadialEllipse(cr, cx, cy, rx, ry, {0.05, 0.04, 0.08}, {{0, alpha}, {0.7, alpha * 0.7}, {1, 0}});
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01));
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  // Starts a fresh sub-path so that no line runs in from an earlier shape; several ellipses can
  // then share one path and one fill.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side, where the arcs just meet: a 30 by 14 box asked for
  // 20 gets 7 and becomes a capsule.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, bool close) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
  if (close) cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, as y grows downwards, and steps half a point at a time: five points give
    // ten corners 36 degrees apart, the even ones on the outer radius.
    const double a = turn - kPi / 2 + i * kPi / points;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Lettering(cairo_t* cr, std::string_view text, double size, double x, double y, Rgb top,
               Rgb bottom, Rgb ink, double inkWidth) {
  const std::string s(text);
  cairo_save(cr);
  cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  Set(cr, ink);
  // Half of the stroke falls inside the letters and is painted over by the fill, so twice the
  // width leaves inkWidth showing outside.
  cairo_set_line_width(cr, inkWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

double LetteringWidth(cairo_t* cr, std::string_view text, double size) {
  const std::string s(text);
  cairo_save(cr);
  cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_restore(cr);
  return e.x_advance;
}

double Scatter::Next() {
  // The state moves on with each call, so adding or removing a draw shifts all later ones. Zero
  // would map to itself for ever; the constant added in the constructor keeps a seed of 0 away
  // from it.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
}

}  // namespace art_synth

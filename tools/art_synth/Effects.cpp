/*
 * Draws the skills' casts, hits and icons, the world effects and the damage lettering, and queues
 * them as sheet jobs. LookOf turns a skill id into a shape, a count and two colours, and the cast,
 * hit and icon drawers branch on that shape. Animated drawers turn the frame number into a time t
 * between 0 and 1 and compute positions and fading from it, so a run can change its frame count
 * without new drawing code. Most light strokes go through GlowLine, which uses up the current
 * path. Sizes and pivots given to the jobs must agree with the coordinates inside the drawers.
 */
#include "tools/art_synth/Effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tables/ArtPaths.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

namespace art = tables::art;

// The cast frame: 2.4 x 1.6 units with the character's foot near its left.
constexpr int kCastW = 307, kCastH = 205;
// The character's foot in the cast frame: the pivot given to the sheet and the point the cast
// drawers measure from.
constexpr double kFootX = 77, kFootY = 191;
constexpr int kHitSize = 154;
// IconGlyph and DrawSkillIcon use fixed coordinates laid out for this size, so changing it means
// redrawing them.
constexpr int kSkillIcon = 96;

// Each shape has its cast in exactly one of BladeCast, ArrowCast and SpellCast, and its mark in
// IconGlyph. A new shape needs a case in one of the three and one in the icon, or it draws nothing
// there.
enum class Shape {
  Arc,
  Spin,
  Shock,
  Streak,
  Vertical,
  Storm,
  Giant,
  Arrow,
  Beam,
  Rain,
  Spiral,
  Falling,
  Zigzag,
  Ring,
  Implode,
  Orb,
  Shard
};

struct SkillLook {
  Shape shape = Shape::Arc;
  // How many strokes or arrows are drawn side by side, for the shapes that read it.
  int count = 1;
  Rgb core, edge;  // the bright middle and the coloured edge
};

// The three skill sets: blades, arrows, spells; each skill its own shape and colour.
SkillLook LookOf(int skill) {
  // The thousands choose the set and the last two digits the entry: 2005 is set 2, index 5, a
  // beam. Ids outside sets 2 and 3 take the blades. Entries repeat after eight, but the doubled
  // stroke belongs to index 1 alone, so index 9 has the same shape drawn once.
  const int set = skill / 1000, index = skill % 100;
  const Rgb white = Hex(0xffffff);
  if (set == 2) {
    static constexpr Shape kShapes[] = {Shape::Arrow,  Shape::Arrow, Shape::Beam,   Shape::Rain,
                                        Shape::Spiral, Shape::Beam,  Shape::Zigzag, Shape::Falling};
    static constexpr Rgb kEdges[] = {Hex(0x7fe07a), Hex(0x7fe07a), Hex(0x5fd0ff), Hex(0x9fe86a),
                                     Hex(0x6fe8d0), Hex(0xf2c14e), Hex(0xffe94a), Hex(0xffd0ff)};
    return {kShapes[index % 8], index == 1 ? 2 : 1, white, kEdges[index % 8]};
  }
  if (set == 3) {
    static constexpr Shape kShapes[] = {Shape::Orb,     Shape::Orb,   Shape::Shard, Shape::Zigzag,
                                        Shape::Falling, Shape::Storm, Shape::Ring,  Shape::Implode};
    static constexpr Rgb kEdges[] = {Hex(0xb07aff), Hex(0xff7a2a), Hex(0x7fd8ff), Hex(0xffe94a),
                                     Hex(0xff4a2a), Hex(0xcfefff), Hex(0xff7ad8), Hex(0x6a2aa8)};
    // The last spell gets a dark core, which makes its middle look like a hole inside the glow.
    return {kShapes[index % 8], 1, index == 7 ? Hex(0x1a0a2a) : white, kEdges[index % 8]};
  }
  static constexpr Shape kShapes[] = {Shape::Arc,    Shape::Arc,      Shape::Spin,  Shape::Shock,
                                      Shape::Streak, Shape::Vertical, Shape::Storm, Shape::Giant};
  static constexpr Rgb kEdges[] = {Hex(0xffd36a), Hex(0xffb84a), Hex(0x9fe8ff), Hex(0xff8a4a),
                                   Hex(0x7fd8ff), Hex(0xfff0a0), Hex(0x8ab0ff), Hex(0xffe27a)};
  return {kShapes[index % 8], index == 1 ? 2 : 1, white, kEdges[index % 8]};
}

// A stroke that glows: a wide soft line in the edge colour under a thin bright one.
void GlowLine(cairo_t* cr, const SkillLook& s, double width, double alpha) {
  // Strokes the current path three times, from wide and faint to thin and bright: a width of 10
  // gives 24, 10 and 3.5. The first two strokes preserve the path and the last one clears it, so a
  // caller has to build a new path before calling again.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Set(cr, s.edge, alpha * 0.35);
  cairo_set_line_width(cr, width * 2.4);
  cairo_stroke_preserve(cr);
  Set(cr, s.edge, alpha * 0.9);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  Set(cr, s.core, alpha);
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Burst(cairo_t* cr, const SkillLook& s, double x, double y, double r, double alpha) {
  Glow(cr, x, y, r * 1.4, s.edge, alpha * 0.8);
  Star(cr, x, y, r, r * 0.35, 8, 0.2);
  Set(cr, s.core, alpha * 0.9);
  cairo_fill(cr);
}

// The point x, y is the front end of the shaft, with the head reaching 4 pixels past it and the
// shaft running back by len. Angle 0 flies to the right and kPi / 2 straight down.
void ArrowAt(cairo_t* cr, const SkillLook& s, double x, double y, double angle, double len,
             double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -len, 0);
  cairo_line_to(cr, 0, 0);
  GlowLine(cr, s, 5, alpha * 0.7);
  Poly(cr, {{4, 0}, {-10, -7}, {-7, 0}, {-10, 7}});
  Set(cr, s.core, alpha);
  // The path is preserved so that the outline can follow the same arrowhead.
  cairo_fill_preserve(cr);
  Inked(cr, Dark(s.edge, 0.5), 1.5);
  cairo_restore(cr);
}

// The blades' swings, round and ahead of the character.
void BladeCast(cairo_t* cr, const SkillLook& s, double t, double fade) {
  // The swings are centred 64 pixels above the foot, at about the middle of the body, rather than
  // on the ground.
  const double cx = kFootX, cy = kFootY - 64;
  switch (s.shape) {
    case Shape::Arc:
      for (int i = 0; i < s.count; ++i) {
        // The leading end sweeps from -0.7 to 0.35 of kPi and arrives at t of about 0.71, then
        // holds while the stroke fades. The arc trails it by three quarters of kPi. A second arc
        // is smaller and 0.35 radians ahead.
        const double a1 = -kPi * 0.7 + std::min(1.0, t * 1.4) * kPi * 1.05 + i * 0.35;
        // cairo_arc draws a line from the current point to its start when there is one, so the
        // path is emptied first.
        cairo_new_path(cr);
        cairo_arc(cr, cx + 20 + i * 18, cy + i * 8, 82 - i * 12, a1 - kPi * 0.75, a1);
        GlowLine(cr, s, 9 - i * 2, fade);
      }
      break;
    case Shape::Spin:
      for (int i = 0; i < 3; ++i) {
        // Three quarter circles, a third of a turn apart, make two full turns over the cast.
        const double a = t * 4 * kPi + i * 2 * kPi / 3;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 80, a, a + kPi * 0.5);
        GlowLine(cr, s, 8, fade);
      }
      break;
    case Shape::Shock:
      for (int i = 0; i < 3; ++i) {
        const double r = 30 + t * 140 - i * 28;
        // Later rings start with a negative radius and are left out until they have grown. The
        // third begins at -26 and first shows when t passes about 0.19.
        if (r <= 0) continue;
        Ellipse(cr, cx + 60, kFootY - 4, r, r * 0.22);
        GlowLine(cr, s, 6, fade * (1 - i * 0.25));
      }
      Burst(cr, s, cx + 60, kFootY - 10, 30 * (1 - t) + 10, fade);
      break;
    case Shape::Streak:
      for (int i = 0; i < 4; ++i) {
        const double y = cy - 30 + i * 20, len = 60 + t * 160;
        cairo_move_to(cr, cx - 40 + i * 10, y);
        cairo_line_to(cr, cx - 40 + i * 10 + len, y);
        GlowLine(cr, s, 5, fade);
      }
      break;
    case Shape::Vertical:
      cairo_new_path(cr);
      cairo_arc(cr, cx + 40, cy, 110, -kPi * 0.42,
                -kPi * 0.42 + std::min(1.0, t * 1.3) * kPi * 0.84);
      GlowLine(cr, s, 12, fade);
      break;
    case Shape::Storm:
      for (int i = 0; i < 6; ++i) {
        // Six short slashes circle one and a half times while their distance grows from 40 to 80;
        // the 0.6 on y flattens the circle.
        const double a = t * 3 * kPi + i * kPi / 3, r = 40 + 40 * t;
        const double x = cx + 110 + std::cos(a) * r, y = cy + std::sin(a) * r * 0.6;
        cairo_move_to(cr, x - 10, y - 6);
        cairo_line_to(cr, x + 10, y + 6);
        GlowLine(cr, s, 5, fade);
      }
      break;
    case Shape::Giant: {
      const double drop = std::min(1.0, t * 1.6);
      // The tip falls from 40 pixels above the frame to 181, reached at t = 0.625. The burst
      // starts just before that, at 0.55, with a radius of 9 and swells from there.
      const double tip = -40 + drop * (kFootY + 30);
      cairo_move_to(cr, cx + 140, tip - 150);
      cairo_line_to(cr, cx + 140, std::min(tip, kFootY - 6));
      GlowLine(cr, s, 18, fade);
      if (t > 0.55) Burst(cr, s, cx + 140, kFootY - 10, 60 * (t - 0.4), fade);
      break;
    }
    default:
      break;
  }
}

// Arrows and beams flying ahead, or falling from above.
void ArrowCast(cairo_t* cr, const SkillLook& s, double t, double fade) {
  const double cx = kFootX, cy = kFootY - 64;
  switch (s.shape) {
    case Shape::Arrow:
      for (int i = 0; i < s.count; ++i)
        ArrowAt(cr, s, cx + 40 + t * 170, cy - 10 + i * 22, 0, 50, fade);
      break;
    case Shape::Beam:
      cairo_move_to(cr, cx + 30, cy);
      cairo_line_to(cr, cx + 30 + std::min(1.0, t * 1.5) * 200, cy);
      GlowLine(cr, s, 10, fade);
      break;
    case Shape::Rain:
      for (int i = 0; i < 6; ++i) {
        // The remainder wraps each arrow back to the top, and the 37 staggers them. At t = 0.5 the
        // fourth arrow has 130 + 111 = 241, which wraps to 21 and puts it at y = 1.
        const double x = cx + 60 + i * 28, y = -20 + std::fmod(t * 260 + i * 37, 220);
        ArrowAt(cr, s, x, std::min(y, kFootY - 8), kPi / 2, 30, fade);
      }
      break;
    case Shape::Spiral:
      ArrowAt(cr, s, cx + 40 + t * 170, cy, 0, 50, fade);
      // Three rings trail behind the arrow, 30 pixels apart, at 1, 0.7 and 0.4 of the strength.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        Ellipse(cr, cx + 20 + t * 150 - i * 30, cy, 14, 24);
        GlowLine(cr, s, 3, fade * (1 - i * 0.3));
      }
      break;
    case Shape::Falling: {
      // The fall ends at two thirds of the cast. From k above 0.95 the small glow at the head
      // becomes the larger burst of the impact.
      const double k = std::min(1.0, t * 1.5);
      const double x = cx + 40 + k * 130, y = -20 + k * (kFootY - 10);
      cairo_move_to(cr, x - 60, y - 80);
      cairo_line_to(cr, x, y);
      GlowLine(cr, s, 10, fade);
      Burst(cr, s, x, y, k > 0.95 ? 40 : 18, fade);
      break;
    }
    default:
      break;
  }
}

// Spells: bolts, rings and orbs.
void SpellCast(cairo_t* cr, const SkillLook& s, double t, double fade) {
  const double cx = kFootX, cy = kFootY - 64;
  switch (s.shape) {
    case Shape::Zigzag: {
      // Started from the same number in every frame, so the bolt's corners stay where they are
      // while its reach grows; a changing start would make it jump about.
      Scatter n(7);
      cairo_move_to(cr, cx + 20, cy);
      const double reach = 30 + std::min(1.0, t * 1.6) * 200;
      for (double x = 40; x < reach; x += 28) cairo_line_to(cr, cx + x, cy + n.Between(-26, 26));
      GlowLine(cr, s, 5, fade);
      break;
    }
    case Shape::Ring:
      Ellipse(cr, cx, cy, 20 + t * 120, 20 + t * 80);
      GlowLine(cr, s, 10, fade);
      break;
    case Shape::Implode: {
      // The radius shrinks from 82 to 12, so this spell closes in where the ring opens out.
      const double r = 70 * (1 - t) + 12;
      Glow(cr, cx + 120, cy, r * 1.6, s.edge, fade);
      Ellipse(cr, cx + 120, cy, r * 0.6, r * 0.6);
      Set(cr, s.core, fade);
      cairo_fill(cr);
      Ellipse(cr, cx + 120, cy, r, r);
      GlowLine(cr, s, 4, fade);
      break;
    }
    case Shape::Orb: {
      const double x = cx + 40 + t * 170;
      Glow(cr, x, cy, 34, s.edge, fade);
      cairo_move_to(cr, x - 70, cy);
      cairo_line_to(cr, x, cy);
      GlowLine(cr, s, 8, fade * 0.6);
      Ellipse(cr, x, cy, 14, 14);
      Set(cr, s.core, fade);
      cairo_fill(cr);
      break;
    }
    case Shape::Shard: {
      // Orb, shard and single arrow cover the same 170 pixels, so their flights keep the same
      // pace.
      const double x = cx + 40 + t * 170;
      Poly(cr, {{x + 28, cy}, {x - 20, cy - 10}, {x - 34, cy}, {x - 20, cy + 10}});
      Shaded(cr, Light(s.edge, 0.3), fade);
      Inked(cr, Dark(s.edge, 0.5), 2);
      break;
    }
    default:
      break;
  }
}

// Calls all three drawers and lets the shape decide: two of them reach their default case and draw
// nothing. The cast stays at full strength up to t = 0.75 and then fades, to 0.5 at t = 0.9.
void CastShape(cairo_t* cr, const SkillLook& s, double t) {
  const double fade = t < 0.75 ? 1 : std::max(0.0, 1 - (t - 0.75) / 0.3);
  BladeCast(cr, s, t, fade);
  ArrowCast(cr, s, t, fade);
  SpellCast(cr, s, t, fade);
}

void DrawCast(cairo_t* cr, const SkillLook& s, int frame) {
  // The half puts t in the middle of the frame's span, so it never reaches 0 or 1. A run of four
  // frames would give 0.125, 0.375, 0.625 and 0.875.
  CastShape(cr, s, (frame + 0.5) / art::kSkillCast.frames);
}

// A burst that widens and dims, with eight sparks 45 degrees apart moving outwards. The fixed
// Scatter start keeps a spark on the same bearing from frame to frame.
void DrawHit(cairo_t* cr, const SkillLook& s, int frame) {
  const double t = (frame + 0.5) / art::kSkillHit.frames, c = kHitSize / 2.0;
  const double fade = 1 - t * 0.8;
  Burst(cr, s, c, c, 18 + 40 * t, fade);
  Scatter n(31);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + n.Between(-0.3, 0.3), r0 = 20 + 35 * t, r1 = r0 + 14;
    cairo_move_to(cr, c + std::cos(a) * r0, c + std::sin(a) * r0);
    cairo_line_to(cr, c + std::cos(a) * r1, c + std::sin(a) * r1);
    GlowLine(cr, s, 3, fade);
  }
  // The three single-blade swings leave a diagonal cut across the hit.
  if (s.shape == Shape::Arc || s.shape == Shape::Vertical || s.shape == Shape::Giant) {
    Poly(cr, {{c - 40, c - 40}, {c + 40, c + 40}}, false);
    GlowLine(cr, s, 6, fade);
  }
}

// The skill's mark in its icon, 96 pixels square: its shape drawn bold.
void IconGlyph(cairo_t* cr, const SkillLook& s) {
  const double c = 48;
  switch (s.shape) {
    case Shape::Arc:
    case Shape::Vertical:
      for (int i = 0; i < s.count; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c - 10 + i * 12, c + 6 + i * 4, 30 - i * 6, -kPi * 0.55, kPi * 0.35);
        GlowLine(cr, s, 9, 1);
      }
      break;
    case Shape::Spin:
    case Shape::Ring:
      cairo_new_path(cr);
      cairo_arc(cr, c, c, 28, 0.2, 2 * kPi - 0.4);
      GlowLine(cr, s, 8, 1);
      break;
    case Shape::Shock:
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        Ellipse(cr, c, c + 18, 12 + i * 11, 4 + i * 3);
        GlowLine(cr, s, 4, 1 - i * 0.2);
      }
      Burst(cr, s, c, c, 16, 1);
      break;
    case Shape::Streak:
    case Shape::Beam:
      for (int i = 0; i < (s.shape == Shape::Beam ? 1 : 3); ++i) {
        // Beam and streak share this code: a beam is one thick line moved to the middle, at 48,
        // while a streak is three thin ones at 36, 48 and 60.
        cairo_move_to(cr, 18, c - 12 + i * 12 + (s.shape == Shape::Beam ? 12 : 0));
        cairo_line_to(cr, 78, c - 12 + i * 12 + (s.shape == Shape::Beam ? 12 : 0));
        GlowLine(cr, s, s.shape == Shape::Beam ? 10 : 5, 1);
      }
      break;
    case Shape::Storm:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_move_to(cr, c + std::cos(a) * 14, c + std::sin(a) * 14);
        cairo_line_to(cr, c + std::cos(a + 0.6) * 32, c + std::sin(a + 0.6) * 32);
        GlowLine(cr, s, 5, 1);
      }
      break;
    case Shape::Giant:
      cairo_move_to(cr, c, 14);
      cairo_line_to(cr, c, 70);
      GlowLine(cr, s, 12, 1);
      Burst(cr, s, c, 74, 14, 1);
      break;
    case Shape::Arrow:
    case Shape::Spiral:
      for (int i = 0; i < s.count; ++i)
        ArrowAt(cr, s, 74, c - 8 + i * 16 + (s.count == 1 ? 8 : 0), 0, 50, 1);
      if (s.shape == Shape::Spiral) {
        cairo_new_path(cr);
        Ellipse(cr, 40, c, 9, 18);
        GlowLine(cr, s, 3, 1);
      }
      break;
    case Shape::Rain:
      for (int i = 0; i < 3; ++i) ArrowAt(cr, s, 28 + i * 20, 44 + (i % 2) * 14, kPi / 2, 26, 1);
      break;
    case Shape::Falling:
      cairo_move_to(cr, 22, 18);
      cairo_line_to(cr, 62, 62);
      GlowLine(cr, s, 9, 1);
      Burst(cr, s, 64, 64, 16, 1);
      break;
    case Shape::Zigzag:
      Poly(cr, {{56, 10}, {32, 50}, {50, 50}, {38, 86}, {68, 40}, {50, 40}, {62, 10}});
      Shaded(cr, Light(s.edge, 0.4));
      Inked(cr, Dark(s.edge, 0.6), 2);
      break;
    case Shape::Implode:
    case Shape::Orb:
      Glow(cr, c, c, 36, s.edge, 0.9);
      Ellipse(cr, c, c, 14, 14);
      Set(cr, s.core);
      cairo_fill(cr);
      break;
    case Shape::Shard:
      Poly(cr, {{82, 16}, {40, 46}, {14, 82}, {50, 56}});
      Shaded(cr, Light(s.edge, 0.35));
      Inked(cr, Dark(s.edge, 0.55), 2);
      break;
  }
}

void DrawSkillIcon(cairo_t* cr, const SkillLook& s) {
  RoundRect(cr, 4, 4, 88, 88, 14);
  // The fill keeps its path because the dark outline is drawn along the same rounded square.
  VerticalFill(cr, 4, 92, Dark(s.edge, 0.45), Dark(s.edge, 0.8), 1, PathAfter::Keep);
  Inked(cr, kUiInk, 6);
  Glow(cr, 48, 44, 40, s.edge, 0.35);
  // The clip keeps the mark's wide glow inside the frame. It has to be undone before the border is
  // drawn, since the border lies outside the clipped area.
  cairo_save(cr);
  RoundRect(cr, 7, 7, 82, 82, 12);
  cairo_clip(cr);
  IconGlyph(cr, s);
  cairo_restore(cr);
  RoundRect(cr, 4, 4, 88, 88, 14);
  Inked(cr, Light(s.edge, 0.3), 2);
}

void DrawLevelUp(cairo_t* cr, int frame) {
  // Full strength up to t = 0.7, then an even fade: at 0.85 it is 0.5.
  const double t = (frame + 0.5) / art::kLevelUp.frames, fade = t < 0.7 ? 1 : (1 - t) / 0.3;
  const SkillLook gold{Shape::Ring, 1, Hex(0xfffbe0), Hex(0xf2c14e)};
  const double x = 141, foot = 293;
  // The column of light climbs to 280 pixels by half of the run. Above its end the gradient
  // carries on with its last, fully clear colour, so the rectangle can span the whole height
  // without showing an edge.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, foot, 0, foot - 280 * std::min(1.0, t * 2));
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.45, 0.6 * fade);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.45, 0);
  cairo_rectangle(cr, x - 50, 0, 100, foot);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Ellipse(cr, x, foot - 6, 40 + 80 * t, 10 + 18 * t);
  GlowLine(cr, gold, 5, fade);
  Scatter n(5);
  for (int i = 0; i < 10; ++i) {
    const double sx = x + n.Between(-70, 70),
                 sy = foot - std::fmod(n.Between(0, 200) + t * 220, 270);
    Star(cr, sx, sy, 7, 2.5, 4);
    Set(cr, Hex(0xfff6c0), fade);
    cairo_fill(cr);
  }
  for (int i = 0; i < 2; ++i) {
    const double y = foot - 120 - t * 120 - i * 36;
    Poly(cr, {{x - 26, y + 16}, {x, y - 8}, {x + 26, y + 16}}, false);
    GlowLine(cr, gold, 8, fade);
  }
}

// The wind lines and dust puffs lie to the left of the foot, behind a character dashing right, and
// drift further back as t grows.
void DrawDash(cairo_t* cr, int frame) {
  const double t = (frame + 0.5) / art::kDash.frames, fade = 1 - t * 0.85;
  const SkillLook wind{Shape::Streak, 1, Hex(0xffffff), Hex(0xbfe8ff)};
  const double x = 150, foot = 140;
  for (int i = 0; i < 4; ++i) {
    const double y = foot - 30 - i * 22, len = 50 + 60 * t - i * 8;
    cairo_move_to(cr, x - 20 - t * 40, y);
    cairo_line_to(cr, x - 20 - t * 40 - len, y);
    GlowLine(cr, wind, 4, fade);
  }
  for (int i = 0; i < 3; ++i) {
    const double r = 10 + 14 * t + i * 4;
    Ellipse(cr, x - 30 - i * 26 - t * 30, foot - r * 0.7, r, r * 0.7);
    Set(cr, Hex(0xe8dcc8), 0.7 * fade);
    cairo_fill(cr);
  }
}

void DrawTeleport(cairo_t* cr, int frame) {
  const double t = (frame + 0.5) / art::kTeleport.frames;
  // Swells from nothing to full at the middle of the run and back again, so the effect has no hard
  // start or end.
  const double strength = std::sin(t * kPi);
  const SkillLook beam{Shape::Beam, 1, Hex(0xffffff), Hex(0x9f7bff)};
  cairo_pattern_t* p = cairo_pattern_create_linear(27, 0, 127, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.62, 0.48, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.85, 0.8, 1, 0.7 * strength);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.62, 0.48, 1, 0);
  cairo_rectangle(cr, 27, 0, 100, 268);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Ellipse(cr, 77, 262, 40 + 10 * strength, 10);
  GlowLine(cr, beam, 4, strength);
  Scatter n(9);
  for (int i = 0; i < 12; ++i) {
    const double sx = n.Between(37, 117), sy = std::fmod(n.Between(0, 260) + t * 300, 268);
    Star(cr, sx, sy, 5, 2, 4);
    Set(cr, Hex(0xffffff), strength);
    cairo_fill(cr);
  }
}

void DrawBossWarning(cairo_t* cr, int frame) {
  // The radius goes 56, 64, 56, 48 and repeats every four frames, so a run whose length is a
  // multiple of four loops without a jump.
  const double c = 89.5, r = 56 + 8 * std::sin(frame * kPi / 2);
  Glow(cr, c, c, r * 1.5, Hex(0xff3030), 0.6);
  Ellipse(cr, c, c, r, r);
  Body(cr, Hex(0xe8302f), Hex(0x3a0a0a));
  Ellipse(cr, c, c, r - 8, r - 8);
  Inked(cr, Hex(0xffd0c0), 3);
  RoundRect(cr, c - 8, c - 36, 16, 46, 6);
  Set(cr, Hex(0xffffff));
  cairo_fill(cr);
  // The dot of the exclamation mark is filled with the white still set from its bar.
  Ellipse(cr, c, c + 26, 9, 9);
  cairo_fill(cr);
}

void DrawCoin(cairo_t* cr, int frame) {
  // Half a turn over the run is enough to loop, as both faces of the coin are drawn alike. The
  // width follows the cosine but keeps at least 3 pixels, so the coin does not vanish when seen
  // edge on.
  const double turn = std::cos(kPi * frame / art::kCoin.frames);
  const double r = 20, rx = std::max(3.0, r * std::abs(turn));
  Ellipse(cr, 24, 24, rx + 2, r);
  Body(cr, Hex(0xc9921a), Hex(0x3a2606));
  Ellipse(cr, 24, 24, rx, r - 2);
  Shaded(cr, Hex(0xf2c14e));
  cairo_new_path(cr);
  // The inner ring is left out on a nearly edge-on coin, where it would close up into a blot.
  if (rx > 8) {
    Ellipse(cr, 24, 24, rx * 0.62, r * 0.62);
    Inked(cr, Hex(0xb8860b), 2);
  }
  Gloss(cr, 24 - rx * 0.35, 14, std::max(2.0, rx * 0.3), 4, 0.85);
}

void DrawPortal(cairo_t* cr, int frame) {
  // No half frame is added here: the swirls and sparks make exactly one turn over the run, so the
  // last frame leads evenly into the first.
  const double t = static_cast<double>(frame) / art::kPortal.frames;
  const double cx = 89.5, cy = 138;
  Ellipse(cr, cx, 238, 50, 9);
  Set(cr, Hex(0xc9b0ff), 0.35);
  cairo_fill(cr);
  Glow(cr, cx, cy, 100, Hex(0x9f7bff), 0.55);
  Ellipse(cr, cx, cy, 58, 96);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 96);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.9, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.55, 0.4, 0.95, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.6, 0.9);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Inked(cr, Hex(0x1e1a26), 2);
  const SkillLook swirl{Shape::Spin, 1, Hex(0xffffff), Hex(0xc9b0ff)};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.6, 1);
    const double a = t * 2 * kPi + i * 2 * kPi / 3;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 30 + i * 20, a, a + kPi * 0.8);
    // Restored before the stroke on purpose: cairo has already placed the squeezed path, while the
    // pen takes the scale in force when stroking. The swirl becomes an ellipse and its line keeps
    // an even width.
    cairo_restore(cr);
    GlowLine(cr, swirl, 3, 0.8);
  }
  Scatter n(3);
  for (int i = 0; i < 8; ++i) {
    const double a = n.Between(0, 2 * kPi) + t * 2 * kPi, r = n.Between(60, 80);
    Star(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r, 4, 1.5, 4);
    Set(cr, Hex(0xffffff), 0.9);
    cairo_fill(cr);
  }
}

// Serves drawers that need nothing but the frame number. The size and pivot passed in have to fit
// the fixed coordinates inside the drawer.
void AddRun(SheetJob& job, const art::FrameRun& run, int w, int h, double px, double py,
            void (*draw)(cairo_t*, int)) {
  for (int i = 0; i < run.frames; ++i)
    job.AddPivot({art::Frame(run.name, i)}, w, h, px, py, [draw, i](cairo_t* cr) { draw(cr, i); });
}

struct GlyphStyle {
  double size;
  Rgb top, bottom;
};

GlyphStyle StyleOf(art::DamageStyle style) {
  switch (style) {
    case art::DamageStyle::Critical:
      return {84, Hex(0xFFC058), Hex(0xFF7800)};
    case art::DamageStyle::Heal:
      return {58, Hex(0xC8FFB0), Hex(0x2FCB4A)};
    case art::DamageStyle::Taken:
      return {58, Hex(0xFF8786), Hex(0xFC0204)};
    case art::DamageStyle::Normal:
      break;
  }
  // Normal leaves the switch and takes this style.
  return {58, Hex(0xFFF994), Hex(0xFFCF00)};
}

void AddGlyph(SheetJob& job, std::string name, std::string text, const GlyphStyle& g) {
  // Width from the face's own advance, measured on a scratch surface.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  // Measuring needs a drawing context but puts down no pixels, so a surface of one pixel is
  // enough.
  cairo_t* m = cairo_create(scratch);
  const double advance = LetteringWidth(m, text, g.size);
  cairo_destroy(m);
  cairo_surface_destroy(scratch);
  // The 12 pixels leave 6 on each side, matching the 6 at which the lettering starts. Height is
  // the font size: at 58 the baseline falls at 0.84 of it, near 48.7. Text and style are captured
  // by value since the job draws after this call has returned.
  const int w = static_cast<int>(std::ceil(advance + 12)), h = static_cast<int>(std::ceil(g.size));
  job.AddPivot({std::move(name)}, w, h, w / 2.0, h / 2.0, [text, g](cairo_t* cr) {
    Lettering(cr, text, g.size, 6, g.size * 0.84, g.top, g.bottom, Hex(0x3a1408), 3);
  });
}

}  // namespace

std::vector<SheetJob> SkillSheets(const Content& content) {
  std::vector<SheetJob> jobs;
  for (const auto& row : content.skills) {
    const std::string set = "skills_" + std::to_string(row.id / 1000);
    // A new sheet starts whenever the set differs from that of the row before, so the table has to
    // list the skills grouped by set; a set that came back later would get a second job of the
    // same name.
    if (jobs.empty() || jobs.back().name != set) jobs.push_back(WorldJob(set));
    const SkillLook look = LookOf(row.id);
    for (int i = 0; i < art::kSkillCast.frames; ++i)
      jobs.back().AddPivot({art::SkillFrame(row.id, art::kSkillCast, i)}, kCastW, kCastH, kFootX,
                           kFootY, [look, i](cairo_t* cr) { DrawCast(cr, look, i); });
    for (int i = 0; i < art::kSkillHit.frames; ++i)
      jobs.back().AddPivot({art::SkillFrame(row.id, art::kSkillHit, i)}, kHitSize, kHitSize,
                           kHitSize / 2.0, kHitSize / 2.0,
                           [look, i](cairo_t* cr) { DrawHit(cr, look, i); });
  }
  // The icons sit in the interface, a pixel to a pixel.
  SheetJob icons{"skill_icons", 1, {}};
  // A second pass over the rows puts the icons of all sets on one sheet, which goes last in the
  // list.
  for (const auto& row : content.skills) {
    const SkillLook look = LookOf(row.id);
    icons.AddFill({art::SkillIcon(row.id)}, kSkillIcon, kSkillIcon,
                  [look](cairo_t* cr) { DrawSkillIcon(cr, look); });
  }
  jobs.push_back(std::move(icons));
  return jobs;
}

SheetJob EffectSheet() {
  SheetJob job = WorldJob("effects");
  AddRun(job, art::kLevelUp, 282, 307, 141, 293, DrawLevelUp);
  AddRun(job, art::kDash, 230, 154, 150, 140, DrawDash);
  AddRun(job, art::kTeleport, 154, 282, 77, 268, DrawTeleport);
  AddRun(job, art::kBossWarning, 179, 179, 89.5, 89.5, DrawBossWarning);
  // The coin's pivot is at its lower edge, 20 pixels below its middle, so that it stands on the
  // ground when placed.
  AddRun(job, art::kCoin, 48, 48, 24, 44, DrawCoin);
  for (int i = 0; i < art::kPortal.frames; ++i) {
    std::vector<std::string> names = {art::Frame(art::kPortal.name, i)};
    // The first frame also serves as the portal's still figure, which is why the portal does not
    // go through AddRun.
    if (i == 0) names.push_back(art::PortalFigure());
    job.AddPivot(std::move(names), 179, 256, 89.5, 246, [i](cairo_t* cr) { DrawPortal(cr, i); });
  }
  job.AddPivot({art::LootGlow()}, 115, 115, 57.5, 57.5,
               [](cairo_t* cr) { Glow(cr, 57.5, 57.5, 56, Hex(0xffe27a), 0.7); });
  return job;
}

SheetJob DamageSheet() {
  SheetJob job = WorldJob("damage");
  for (art::DamageStyle style : art::kDamageStyles) {
    const GlyphStyle g = StyleOf(style);
    for (char digit : art::kDamageDigits)
      AddGlyph(job, art::DamageGlyph(style, digit), std::string(1, digit), g);
    // The word is set at 0.8 of the digits' size, in the same colours: 58 becomes 46.4, which
    // gives a picture 47 pixels high.
    AddGlyph(job, art::DamageMiss(style), "MISS", {g.size * 0.8, g.top, g.bottom});
  }
  return job;
}

}  // namespace art_synth

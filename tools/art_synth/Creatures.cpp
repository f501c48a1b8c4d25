/*
 * Draws the monsters and the pet with cairo and queues their frames as sheet jobs. For a monster,
 * ArtOf turns its table row into colours and features, FrameOf sizes the picture, MotionOf turns
 * pose and frame number into movement, and DrawMonster puts aura, shadow and body together through
 * the drawer of its family. The drawers share one coordinate system: the origin is the foot point,
 * up is negative y, and the creature faces right. The pet has a drawer of its own that borrows the
 * monsters' wing and eye.
 */
#include "tools/art_synth/Creatures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tables/ArtPaths.h"
#include "tables/MonsterLook.h"
#include "tools/art_synth/Figure.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

namespace art = tables::art;
using art::MonsterPose;
using tables::BodyFamily;

// Everything a monster's frames are drawn from.
struct MonsterArt {
  tables::MonsterLook look;
  int id = 0;
  double w = 0, h = 0;  // the body, pixels
  Rgb body, belly, accent, ink, eye;
  int horns = 0;
  bool spikes = false, glowEyes = false;
  // Scales the beast's tail; ArtOf sets it between 0.6 and 1.16 from the row's speed.
  double tail = 1;
};

// How the body moves in one frame.
struct Motion {
  double phase = 0;  // 0 to 1 through a looping run
  // A squash of 1 is the body at rest and less is flatter. Lift is in pixels upwards. Lean is in
  // radians, where a negative value tips the body backwards, away from the side it faces.
  double squash = 1, lift = 0, lean = 0;
  bool walking = false, hurt = false, dying = false;
};

// Settles everything that stays the same across a monster's frames, so that the frames differ only
// through Motion. Level, speed and boss rank decide the extras: glowing eyes, horns, spikes and
// tail length.
MonsterArt ArtOf(const tables::MonsterTable& row) {
  MonsterArt a;
  a.look = tables::LookOf(row);
  a.id = row.id;
  a.w = a.look.width * kWorldPixels;
  a.h = a.look.height * kWorldPixels;
  const ThemePalette& palette = RegionPalette(a.look.region);
  if (a.look.region > 0) {
    // The palette is used as a ring of six colours, so indices 0 and 6 in one region look alike.
    a.body = palette.monsters[static_cast<size_t>(a.look.index % 6)];
  } else {
    // Event-map monsters: a colour per group, each numbered variant turned a little.
    const int group = row.id < 100 ? row.id : (row.id / 100) % 100;
    // Id 1203 is group 12, variant 3: the group picks colour 12 % 6 = 0 and the variant shifts its
    // hue by 24 * 3 = 72.
    a.body = HueShift(palette.monsters[static_cast<size_t>(group % 6)], 24.0 * (row.id % 100));
    if (row.id < 100)
      a.body = std::array<Rgb, 3>{Hex(0xb87333), Hex(0xc9ced6),
                                  Hex(0xf2c14e)}[static_cast<size_t>((row.id - 11) % 3)];
  }
  a.belly = Light(a.body, 0.45);
  a.accent = palette.accent;
  a.ink = palette.ink;
  a.glowEyes = a.look.boss || row.lv >= 40;
  a.eye = a.glowEyes ? Light(a.accent, 0.2) : Hex(0x1d1a26);
  // Level 14 has no horns, 15 to 34 one, 35 and up two; a boss has two at any level. FrameOf adds
  // height for them, so horns have to be settled before the frame is sized.
  a.horns = a.look.boss ? 2 : row.lv >= 35 ? 2 : row.lv >= 15 ? 1 : 0;
  a.spikes = row.speed >= 1.1f;
  a.tail = 0.6 + 0.4 * std::clamp(static_cast<double>(row.speed), 0.0, 1.4);
  return a;
}

// A hurt or dying monster gets a cross in ink in place of the eye, and the early return skips glow
// and highlight. Otherwise the glow goes down first so that the eye stays crisp on top of it.
void Eye(cairo_t* cr, const MonsterArt& a, double x, double y, double r, const Motion& m) {
  if (m.hurt || m.dying) {
    cairo_save(cr);
    cairo_set_line_width(cr, std::max(1.6, r * 0.45));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set(cr, a.ink);
    Poly(cr, {{x - r, y - r}, {x + r, y + r}}, false);
    Poly(cr, {{x + r, y - r}, {x - r, y + r}}, false);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  if (a.glowEyes) Glow(cr, x, y, r * 2.6, a.eye, 0.7);
  Ellipse(cr, x, y, r * 0.8, r);
  Set(cr, a.eye);
  cairo_fill(cr);
  Ellipse(cr, x + r * 0.25, y - r * 0.35, r * 0.3, r * 0.32);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// The horn is drawn with the middle of its base at the origin and its tip up and to the right,
// then moved to x, y. A positive turn tips it further forward.
void Horn(cairo_t* cr, const MonsterArt& a, double x, double y, double size, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, -size * 0.3, 0);
  cairo_curve_to(cr, -size * 0.25, -size * 0.6, size * 0.2, -size * 0.9, size * 0.45, -size);
  cairo_curve_to(cr, size * 0.2, -size * 0.6, size * 0.3, -size * 0.3, size * 0.3, 0);
  cairo_close_path(cr);
  Body(cr, Light(a.accent, 0.35), a.ink);
  cairo_restore(cr);
}

void DrawSlime(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  // Width grows as height shrinks, so the slime seems to keep its bulk: at a squash of 0.85 it is
  // 1.15 times as wide and 0.85 times as high. Here w is half the width, while h is the full
  // height.
  const double w = a.w * (2 - m.squash) * 0.5, h = a.h * m.squash, y0 = -m.lift;
  cairo_move_to(cr, -w, y0);
  cairo_curve_to(cr, -w, y0 - h * 0.75, -w * 0.55, y0 - h, 0, y0 - h);
  cairo_curve_to(cr, w * 0.6, y0 - h, w, y0 - h * 0.7, w, y0);
  cairo_curve_to(cr, w * 0.5, y0 + 4, -w * 0.5, y0 + 4, -w, y0);
  cairo_close_path(cr);
  Body(cr, a.body, a.ink);
  Ellipse(cr, w * 0.05, y0 - h * 0.3, w * 0.6, h * 0.25);
  Set(cr, a.belly, 0.45);
  cairo_fill(cr);
  Gloss(cr, -w * 0.45, y0 - h * 0.72, w * 0.28, h * 0.14, 0.8);
  // The eye has a floor of three pixels so that it still reads on a very small slime.
  const double er = std::max(3.0, h * 0.085);
  Eye(cr, a, w * 0.22, y0 - h * 0.55, er, m);
  Eye(cr, a, w * 0.58, y0 - h * 0.5, er * 0.9, m);
  if (!m.hurt && !m.dying) {
    cairo_arc(cr, w * 0.42, y0 - h * 0.36, er * 0.8, 0.1 * kPi, 0.9 * kPi);
    Inked(cr, a.ink, 1.6);
  }
  for (int i = 0; i < a.horns; ++i)
    Horn(cr, a, -w * 0.15 + i * w * 0.35, y0 - h * 0.95, h * 0.25, 0.2);
}

// Painted from far to near: the two far legs in a darker shade, the tail, the body with its head,
// then the near legs over the body. Changing the order would put far limbs in front.
void DrawBeast(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  const double w = a.w, h = a.h;
  const double legLen = h * 0.42, legW = std::max(5.0, w * 0.085);
  const double swing = m.walking ? 0.45 * std::sin(2 * kPi * m.phase) : 0;
  // While walking, the bob replaces the lift. It is greatest when the legs pass upright, at phase
  // 0 and 0.5, and zero when they are spread widest.
  const double bob = m.walking ? 1.5 * std::abs(std::cos(2 * kPi * m.phase)) : m.lift;
  const double bodyY = -legLen - h * 0.16 - bob;
  const Rgb dark = Dark(a.body, 0.22);
  // The angle is measured from straight down, positive being forward. For a standing beast 100
  // pixels high the body's middle is at -58, the hip at -46 and the end of the leg at -4.
  auto leg = [&](double x, double angle, Rgb c) {
    const double y = bodyY + h * 0.12;
    const double fx = x + std::sin(angle) * legLen,
                 fy = std::min(0.0, y + std::cos(angle) * legLen);
    Limb(cr, x, y, fx, fy - legW * 0.3, legW, c, a.ink);
    Ellipse(cr, fx + legW * 0.2, fy - legW * 0.35, legW * 0.75, legW * 0.45);
    Body(cr, Dark(c, 0.15), a.ink);
  };
  // Diagonal legs swing together as in a trot: the far hind leg goes with the near fore leg, and
  // the other two go the opposite way.
  leg(-w * 0.26, -swing, dark);
  leg(w * 0.2, swing, dark);
  // The tail, curling up behind.
  cairo_move_to(cr, -w * 0.36, bodyY - h * 0.05);
  cairo_curve_to(cr, -w * (0.5 + 0.1 * a.tail), bodyY - h * 0.1, -w * (0.55 + 0.1 * a.tail),
                 bodyY - h * 0.35 * a.tail, -w * (0.45 + 0.05 * a.tail), bodyY - h * 0.45 * a.tail);
  // The same curve is stroked twice, first in ink and wider by two outlines, then in the body
  // colour. The difference leaves an even outline along both sides of the tail.
  Inked(cr, a.ink, legW * 0.9 + 2 * kOutline);
  cairo_move_to(cr, -w * 0.36, bodyY - h * 0.05);
  cairo_curve_to(cr, -w * (0.5 + 0.1 * a.tail), bodyY - h * 0.1, -w * (0.55 + 0.1 * a.tail),
                 bodyY - h * 0.35 * a.tail, -w * (0.45 + 0.05 * a.tail), bodyY - h * 0.45 * a.tail);
  Inked(cr, a.body, legW * 0.9);
  // The lean turns the spikes, trunk and head as one piece. Legs and tail stay outside this saved
  // state, so the feet keep to the ground when the beast recoils.
  cairo_save(cr);
  cairo_translate(cr, 0, bodyY);
  cairo_rotate(cr, m.lean);
  // The spikes come before the trunk, which then covers their bases.
  if (a.spikes)
    for (int i = 0; i < 3; ++i) {
      const double x = -w * 0.2 + i * w * 0.14;
      Poly(cr, {{x - w * 0.06, -h * 0.22}, {x, -h * 0.42}, {x + w * 0.06, -h * 0.22}});
      Body(cr, Light(a.accent, 0.2), a.ink);
    }
  Ellipse(cr, -w * 0.05, 0, w * 0.36, h * 0.27);
  Body(cr, a.body, a.ink);
  Ellipse(cr, 0, h * 0.1, w * 0.24, h * 0.12);
  Set(cr, a.belly, 0.55);
  cairo_fill(cr);
  const double hr = h * 0.26, hx = w * 0.3, hy = -h * 0.18;
  for (int i = 0; i < 2; ++i) {  // ears
    const double ex = hx - hr * 0.5 + i * hr * 0.55;
    Poly(cr, {{ex - hr * 0.25, hy - hr * 0.7},
              {ex - hr * 0.1, hy - hr * 1.55},
              {ex + hr * 0.3, hy - hr * 0.75}});
    Body(cr, i == 0 ? dark : a.body, a.ink);
  }
  Ellipse(cr, hx, hy, hr, hr * 0.92);
  Body(cr, a.body, a.ink);
  Ellipse(cr, hx + hr * 0.7, hy + hr * 0.3, hr * 0.45, hr * 0.35);
  Body(cr, a.belly, a.ink);
  Ellipse(cr, hx + hr * 1.05, hy + hr * 0.18, hr * 0.12, hr * 0.1);
  Set(cr, a.ink);
  cairo_fill(cr);
  Gloss(cr, hx - hr * 0.35, hy - hr * 0.45, hr * 0.3, hr * 0.16, 0.5);
  Eye(cr, a, hx + hr * 0.35, hy - hr * 0.15, std::max(3.0, hr * 0.2), m);
  for (int i = 0; i < a.horns; ++i)
    Horn(cr, a, hx - hr * 0.1 + i * hr * 0.45, hy - hr * 0.75, hr * 0.7, 0.35);
  cairo_restore(cr);
  // The restore has brought back foot coordinates, which the leg helper counts on.
  leg(-w * 0.18, swing * 0.8, a.body);
  leg(w * 0.28, -swing * 0.8, a.body);
}

// The wing spreads to the left from its hinge at x, y. A larger flap swings the tip down, because
// the rotation is taken with its sign reversed.
void Wing(cairo_t* cr, const MonsterArt& a, double x, double y, double span, double flap, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -flap);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -span * 0.3, -span * 0.7, -span * 0.9, -span * 0.8, -span, -span * 0.35);
  cairo_curve_to(cr, -span * 0.75, -span * 0.3, -span * 0.7, -span * 0.05, -span * 0.55, 0);
  cairo_curve_to(cr, -span * 0.4, span * 0.1, -span * 0.2, span * 0.12, 0, 0);
  cairo_close_path(cr);
  Body(cr, c, a.ink);
  cairo_restore(cr);
}

void DrawFlyer(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  const double r = std::min(a.w, a.h) * 0.42;
  const double flap = std::sin(2 * kPi * m.phase) * (m.walking ? 0.7 : 0.35);
  // The body hovers with its underside 0.45 of the height above the foot point, give or take 3
  // pixels. For a flyer of 100 by 100 the radius is 42 and the middle is at -87.
  const double cy = -(a.h * 0.45 + r) - m.lift - 3 * std::sin(2 * kPi * m.phase);
  const Rgb wing = Light(a.accent, 0.25);
  // The far wing is darker, goes down before the body and runs 0.2 radians ahead of the near one,
  // so the pair does not look like a single wing. The lean does not turn either wing.
  Wing(cr, a, -r * 0.2, cy - r * 0.2, r * 1.6, flap + 0.2, Dark(wing, 0.25));
  cairo_save(cr);
  cairo_translate(cr, 0, cy);
  cairo_rotate(cr, m.lean);
  Poly(cr, {{-r * 0.8, r * 0.2}, {-r * 1.45, r * 0.05}, {-r * 1.3, r * 0.55}});
  Body(cr, Dark(a.body, 0.15), a.ink);
  Ellipse(cr, 0, 0, r * 1.05, r);
  Body(cr, a.body, a.ink);
  Ellipse(cr, r * 0.15, r * 0.35, r * 0.6, r * 0.45);
  Set(cr, a.belly, 0.55);
  cairo_fill(cr);
  Gloss(cr, -r * 0.35, -r * 0.55, r * 0.35, r * 0.18, 0.7);
  Poly(cr, {{r * 0.9, -r * 0.05}, {r * 1.35, r * 0.12}, {r * 0.9, r * 0.28}});
  Body(cr, Hex(0xf2b33d), a.ink);
  Eye(cr, a, r * 0.45, -r * 0.25, std::max(3.0, r * 0.18), m);
  for (int i = 0; i < a.horns; ++i) Horn(cr, a, -r * 0.2 + i * r * 0.5, -r * 0.85, r * 0.55, 0.3);
  cairo_restore(cr);
  Wing(cr, a, r * 0.1, cy - r * 0.1, r * 1.5, flap, wing);
  for (int i = 0; i < 2; ++i)
    Limb(cr, -r * 0.25 + i * r * 0.4, cy + r * 0.9, -r * 0.3 + i * r * 0.4, cy + r * 1.25,
         std::max(3.0, r * 0.12), Hex(0xf2b33d), a.ink);
}

// Translates the monster into the look and pose of the shared figure drawer. Lean and squash do
// not bend the body directly here; they are turned into a FigurePose.
void DrawHumanoid(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  FigureLook look;
  look.height = a.h;
  // Bulk compares the width with 0.55 of the height: 66 wide and 100 high gives 1.2. The clamp
  // keeps the figure's build between 0.9 and 1.5 for very thin or broad rows.
  look.bulk = std::clamp(a.w / (0.55 * a.h), 0.9, 1.5);
  look.skin = a.body;
  look.hair = Dark(a.body, 0.4);
  look.top = Dark(Mix(a.body, a.accent, 0.35), 0.15);
  look.bottom = Dark(a.body, 0.35);
  look.boots = Dark(a.body, 0.55);
  look.trim = a.accent;
  look.ink = a.ink;
  look.hat = a.horns > 0 ? Headgear::Horns : Headgear::Helmet;
  look.hatColour = a.horns > 0 ? Light(a.accent, 0.35) : Dark(a.accent, 0.25);
  static constexpr Held kHeld[] = {Held::Spear, Held::Sword, Held::Hammer};
  // The weapon follows from the id, so a monster holds the same one in all its frames: id 7 gives
  // 7 % 3 = 1, the sword.
  look.held = kHeld[a.id % 3];
  look.blade = Hex(0xc9d2de);
  look.cape = a.look.boss;
  look.capeColour = Dark(a.accent, 0.3);
  look.glowingEyes = a.glowEyes;
  look.eye = a.eye;
  FigurePose p = m.walking ? Stride(m.phase) : FigurePose{};
  if (!m.walking) {
    p.bob = 1.5 * std::sin(2 * kPi * m.phase);
    p.armFront = 0.5, p.elbowFront = 0.6, p.held = 2.2, p.armBack = -0.25;
  }
  // Hurt and dying come after the standing pose because they overwrite parts of it, such as the
  // front arm. The dying lean deepens as the squash falls: at 0.76 it is -0.4 * 1.24, about -0.5.
  if (m.hurt) p.lean = -0.3, p.eyes = Eyes::Hurt, p.armFront = 1.8, p.elbowFront = 1.0;
  if (m.dying) p.lean = -0.4 * (2 - m.squash), p.eyes = Eyes::Out;
  p.bob += m.lift;
  DrawFigure(cr, look, p, false);
}

void DrawGolem(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  const double w = a.w, h = a.h;
  const double step = m.walking ? std::sin(2 * kPi * m.phase) : 0;
  const Rgb stone = a.body, dark = Dark(a.body, 0.25);
  // Legs.
  for (int i = 0; i < 2; ++i) {
    // One foot leaves the ground at a time, as the two legs take opposite signs of the step and
    // negative values are cut to 0. With a step of 0.5 and a height of 100, the first leg rises 3
    // pixels and the second stays down.
    const double lift = std::max(0.0, (i == 0 ? step : -step)) * h * 0.06;
    RoundRect(cr, (i == 0 ? -w * 0.32 : w * 0.08), -h * 0.32 - lift, w * 0.24, h * 0.32, w * 0.06);
    Body(cr, i == 0 ? dark : stone, a.ink);
  }
  cairo_save(cr);
  // The upper body turns about a point 0.28 of the height above the foot. The legs reach up to
  // 0.32, so their tops stay tucked behind the trunk and no gap opens at the hips.
  cairo_translate(cr, 0, -h * 0.28 - m.lift - std::abs(step) * 2);
  cairo_rotate(cr, m.lean + step * 0.04);
  RoundRect(cr, -w * 0.55, -h * 0.4, w * 0.2, h * 0.42, w * 0.08);  // back arm
  Body(cr, dark, a.ink);
  RoundRect(cr, -w * 0.42, -h * 0.5, w * 0.84, h * 0.5, w * 0.14);
  Body(cr, stone, a.ink);
  // Cracks and the glowing core.
  cairo_move_to(cr, -w * 0.25, -h * 0.42);
  cairo_line_to(cr, -w * 0.15, -h * 0.3);
  cairo_line_to(cr, -w * 0.22, -h * 0.18);
  Inked(cr, Dark(stone, 0.45), 1.6);
  Glow(cr, w * 0.08, -h * 0.26, w * 0.2, a.accent, 0.8);
  Star(cr, w * 0.08, -h * 0.26, w * 0.08, w * 0.04, 4);
  Body(cr, Light(a.accent, 0.3), a.ink);
  RoundRect(cr, -w * 0.12, -h * 0.72, w * 0.38, h * 0.25, w * 0.08);  // head
  Body(cr, Light(stone, 0.08), a.ink);
  Eye(cr, a, w * 0.14, -h * 0.6, std::max(3.0, h * 0.04), m);
  Ellipse(cr, -w * 0.2, -h * 0.5, w * 0.28, h * 0.06);  // moss, snow or sand on the shoulders
  Set(cr, Light(a.accent, 0.5), 0.55);
  cairo_fill(cr);
  for (int i = 0; i < a.horns; ++i) Horn(cr, a, -w * 0.02 + i * w * 0.2, -h * 0.7, h * 0.14, 0.2);
  RoundRect(cr, w * 0.3, -h * 0.42, w * 0.22, h * 0.44, w * 0.09);  // front arm
  Body(cr, stone, a.ink);
  // The fist sits at the end of the front arm and is drawn last so that it covers the arm's lower
  // edge.
  Ellipse(cr, w * 0.41, 0, w * 0.15, w * 0.13);
  Body(cr, Light(stone, 0.1), a.ink);
  cairo_restore(cr);
}

void DrawBody(cairo_t* cr, const MonsterArt& a, const Motion& m) {
  switch (a.look.family) {
    case BodyFamily::Slime:
      return DrawSlime(cr, a, m);
    case BodyFamily::Beast:
      return DrawBeast(cr, a, m);
    case BodyFamily::Flyer:
      return DrawFlyer(cr, a, m);
    case BodyFamily::Humanoid:
      return DrawHumanoid(cr, a, m);
    case BodyFamily::Golem:
      return DrawGolem(cr, a, m);
  }
}

// Phase runs from 0 up to, but not including, 1, so a looping run passes from its last frame to
// its first without showing the same moment twice.
Motion MotionOf(const MonsterArt& a, MonsterPose pose, int frame) {
  const art::FrameRun& run = art::RunOf(pose);
  Motion m;
  m.phase = static_cast<double>(frame) / run.frames;
  switch (pose) {
    case MonsterPose::Idle:
      // Breathing: odd frames are a little flatter. The slime is the family whose drawer shows it,
      // since the others do not read the squash when idle.
      m.squash = frame % 2 == 0 ? 1 : 0.95;
      break;
    case MonsterPose::Walk:
      m.walking = true;
      // A slime hops where the others stride. It flattens on the ground, stretches on the way up
      // and is highest in the third frame: 0.18 of the height, or 9 pixels for a body of 50.
      if (a.look.family == BodyFamily::Slime) {
        static constexpr double kSquash[] = {0.85, 1.12, 1.05, 0.95};
        static constexpr double kLift[] = {0, 0.12, 0.18, 0.06};
        m.squash = kSquash[frame % 4];
        m.lift = kLift[frame % 4] * a.h;
        m.walking = false;
      }
      break;
    case MonsterPose::Hit:
      m.hurt = true, m.lean = -0.18, m.squash = 0.92;
      break;
    case MonsterPose::Die:
      // Each frame sinks and tips a step further: frame 2 has a squash of 0.76 and a lean of -0.3.
      m.dying = true, m.squash = 1 - 0.12 * frame, m.lean = -0.15 * frame;
      break;
  }
  return m;
}

// Shared by FrameOf, which makes room for the aura, and DrawMonster, which paints it, so that the
// two cannot drift apart.
double AuraRadius(const MonsterArt& a) {
  return std::max(a.w, a.h) * 0.75;
}

// The frame of a monster: its body with room round it for wings, hops and its aura.
struct MonsterFrame {
  int w = 0, h = 0;
  // Where the foot point lies in the frame, counted from the top left; it is also the pivot handed
  // to the sheet.
  double footX = 0, footY = 0;
};

// The factors leave room for what sticks out of the body and the 24 pixels for outlines. A
// hornless ground monster of 60 by 50 gets 60 * 1.45 + 24 = 111 by 97, with its foot at 55.5, 87.
MonsterFrame FrameOf(const MonsterArt& a) {
  double wide = a.look.family == BodyFamily::Flyer ? 2.1 : 1.45;
  double tall = a.look.family == BodyFamily::Flyer ? 1.9 : 1.45;
  if (a.horns > 0) tall += 0.2;
  if (a.look.boss) wide += 0.35, tall += 0.3;
  MonsterFrame f;
  f.w = static_cast<int>(std::ceil(a.w * wide + 24));
  f.h = static_cast<int>(std::ceil(a.h * tall + 24));
  if (a.look.boss) {  // the whole aura, which reaches past the body
    const double aura = AuraRadius(a);
    // A tall, thin boss needs this: at 50 by 200 the aura's radius is 150, so the width goes from
    // 114 to 308. The aura is centred at half the body's height, and the 18 covers the 10 pixels
    // under the foot and 8 spare at the top.
    f.w = std::max(f.w, static_cast<int>(std::ceil(2 * aura + 8)));
    f.h = std::max(f.h, static_cast<int>(std::ceil(a.h * 0.5 + aura + 18)));
  }
  f.footX = f.w / 2.0;
  f.footY = f.h - 10;
  return f;
}

// Moves the origin to the foot point and leaves it there, so a caller that goes on drawing has to
// save and restore round the call, as DrawMonsterPortrait does.
void DrawMonster(cairo_t* cr, const MonsterArt& a, const MonsterFrame& f, MonsterPose pose,
                 int frame) {
  cairo_translate(cr, f.footX, f.footY);
  if (a.look.boss) {
    const double pulse = 0.55 + 0.1 * std::sin(frame * 1.7);
    Glow(cr, 0, -a.h * 0.5, AuraRadius(a), Mix(a.accent, Hex(0xff3050), 0.35), pulse);
    Ellipse(cr, 0, 0, a.w * 0.6, a.w * 0.12);
    Set(cr, Light(a.accent, 0.3), 0.45);
    cairo_fill(cr);
  }
  // The shadow stays outside the flash and the fade below, so it keeps its strength while the body
  // whitens or vanishes.
  GroundShadow(cr, 0, 2, a.w * 0.5, std::max(5.0, a.w * 0.1));
  const Motion m = MotionOf(a, pose, frame);
  if (pose == MonsterPose::Hit && frame == 1) {
    Flashed(cr, 0.85, [&] { DrawBody(cr, a, m); });
  } else if (pose == MonsterPose::Die) {
    // The body fades by 0.23 a frame, so frame 2 is drawn at 0.54.
    Faded(cr, 1 - 0.23 * frame, [&] { DrawBody(cr, a, m); });
  } else {
    DrawBody(cr, a, m);
  }
}

// A sheet for each region's monsters, and for each group of the event maps' (the
// mines' rocks together), so that no one sheet keeps the others waiting.
std::string GroupOf(const tables::MonsterTable& row) {
  const int region = tables::LookOf(row).region;
  if (region > 0) return "monsters_" + std::to_string(region);
  // Id 1203 goes to "monsters_event_12", while ids under 100 share "monsters_event_0".
  return "monsters_event_" + std::to_string(row.id < 100 ? 0 : (row.id / 100) % 100);
}

// The pet's look by growth stage: an egg, then a round spirit that grows ears, a
// tail, wings and at last a halo.
void DrawPet(cairo_t* cr, int stage, art::PetPose pose, int frame) {
  // The stage indexes this table directly, so it has to stay within 0 to 4, and kPetStages may not
  // exceed the five colours.
  static constexpr Rgb kColours[] = {Hex(0xf4efe0), Hex(0x9fd8ff), Hex(0x8fe0b0), Hex(0xf0a8d8),
                                     Hex(0xffe27a)};
  const Rgb body = kColours[stage], ink = Hex(0x2a2433);
  const double r = (0.35 + 0.07 * stage) * kWorldPixels / 2;
  const double t = static_cast<double>(frame) / art::RunOf(pose).frames;
  const bool moving = pose == art::PetPose::Move;
  // One gentle bob per run keeps the underside between 12 and 20 pixels above the foot point,
  // whatever the stage's size.
  const double cy = -(r + 16 + 4 * std::sin(2 * kPi * t));
  cairo_translate(cr, 64, 118);
  GroundShadow(cr, 0, 0, r * 0.8, r * 0.2, 0.2);
  if (stage == 4) Glow(cr, 0, cy, r * 2.2, body, 0.5);
  cairo_translate(cr, 0, cy);
  cairo_rotate(cr, moving ? 0.2 : 0);
  // Wing reads nothing but the ink from this, since its fill comes as an argument; the other
  // values just complete the struct.
  const MonsterArt wings{tables::MonsterLook{}, 0, 0, 0, body, body, Light(body, 0.5), ink, ink};
  if (stage >= 3) {
    const double flap = std::sin(2 * kPi * t) * (moving ? 0.6 : 0.3);
    Wing(cr, wings, -r * 0.3, -r * 0.3, r * (stage == 4 ? 1.5 : 1.1), flap + 0.2, Light(body, 0.6));
  }
  if (stage >= 2) {
    cairo_move_to(cr, -r * 0.8, r * 0.3);
    cairo_curve_to(cr, -r * 1.5, r * 0.4, -r * 1.6, -r * 0.3, -r * 1.2, -r * 0.6);
    Inked(cr, ink, r * 0.35 + 2 * kOutline);
    cairo_move_to(cr, -r * 0.8, r * 0.3);
    cairo_curve_to(cr, -r * 1.5, r * 0.4, -r * 1.6, -r * 0.3, -r * 1.2, -r * 0.6);
    Inked(cr, Light(body, 0.3), r * 0.35);
  }
  if (stage == 0) {
    Ellipse(cr, 0, 0, r * 0.85, r);
    Body(cr, body, ink);
    Poly(cr,
         {{-r * 0.8, -r * 0.1},
          {-r * 0.4, -r * 0.35},
          {0, -r * 0.1},
          {r * 0.4, -r * 0.35},
          {r * 0.8, -r * 0.1}},
         false);
    Inked(cr, Dark(body, 0.4), 1.6);
  } else {
    for (int i = 0; i < 2; ++i) {
      const double ex = -r * 0.45 + i * r * 0.7;
      Poly(cr, {{ex - r * 0.3, -r * 0.6}, {ex, -r * 1.35}, {ex + r * 0.3, -r * 0.6}});
      Body(cr, body, ink);
    }
    Ellipse(cr, 0, 0, r, r * 0.92);
    Body(cr, body, ink);
  }
  Gloss(cr, -r * 0.35, -r * 0.45, r * 0.3, r * 0.16, 0.7);
  // A face without glow, together with a Motion at rest, makes Eye draw plain open eyes at all
  // stages.
  const MonsterArt face{tables::MonsterLook{}, 0, 0, 0, body, body, body, ink, ink};
  Eye(cr, face, r * 0.2, r * 0.05, std::max(2.5, r * 0.16), Motion{});
  Eye(cr, face, r * 0.62, r * 0.02, std::max(2.2, r * 0.14), Motion{});
  if (stage >= 3)
    Wing(cr, wings, r * 0.1, -r * 0.25, r * (stage == 4 ? 1.4 : 1.0),
         std::sin(2 * kPi * t) * (moving ? 0.6 : 0.3), Light(body, 0.75));
  if (stage == 4) {
    Ellipse(cr, 0, -r * 1.45, r * 0.6, r * 0.15);
    Inked(cr, Hex(0xfff3b0), 3);
  }
}

}  // namespace

// Groups the rows by sheet name, so rows of one group may lie anywhere in the table. The map also
// fixes the order of the jobs, by name as text: "monsters_10" comes before "monsters_2".
std::vector<SheetJob> MonsterSheets(const Content& content) {
  std::map<std::string, SheetJob> groups;
  for (const auto& row : content.monsters) {
    const std::string group = GroupOf(row);
    SheetJob& job = groups[group];
    // The map has just made an empty job when the name is blank, and it is replaced by a proper
    // one before any frame is added.
    if (job.name.empty()) job = WorldJob(group);
    const MonsterArt a = ArtOf(row);
    const MonsterFrame f = FrameOf(a);
    for (MonsterPose pose : art::kMonsterPoses)
      for (int i = 0; i < art::RunOf(pose).frames; ++i) {
        std::vector<std::string> names = {art::MonsterFrame(row.id, pose, i)};
        // The still figure is a second name for the first idle frame, so the picture is queued
        // once.
        if (pose == MonsterPose::Idle && i == 0) names.push_back(art::MonsterFigure(row.id));
        // Art and frame are captured by value because the job outlives this loop's variables.
        job.AddPivot(std::move(names), f.w, f.h, f.footX, f.footY,
                     [a, f, pose, i](cairo_t* cr) { DrawMonster(cr, a, f, pose, i); });
      }
  }
  std::vector<SheetJob> jobs;
  for (auto& [name, job] : groups) jobs.push_back(std::move(job));
  return jobs;
}

// Scales the whole frame by its longer side: 111 by 97 into a box of 96 gives 96 / 111, about
// 0.86. The picture is centred across and stands 4 percent above the bottom edge.
void DrawMonsterPortrait(cairo_t* cr, const tables::MonsterTable& row, double size) {
  MonsterArt a = ArtOf(row);
  const MonsterFrame f = FrameOf(a);
  const double fit = size / std::max(f.w, f.h);
  cairo_save(cr);
  cairo_translate(cr, size / 2, size - (f.h - f.footY) * fit - size * 0.04);
  cairo_scale(cr, fit, fit);
  cairo_translate(cr, -f.footX, -f.footY);
  // Cleared after ArtOf and FrameOf, so a boss keeps its horns, its glowing eyes and the scale of
  // its full frame. A humanoid boss also loses its cape here.
  a.look.boss = false;  // no aura in a small picture
  DrawMonster(cr, a, f, MonsterPose::Idle, 0);
  cairo_restore(cr);
}

SheetJob PetSheet() {
  SheetJob job = WorldJob("pet");
  for (int stage = 0; stage < art::kPetStages; ++stage)
    for (art::PetPose pose : art::kPetPoses)
      for (int i = 0; i < art::RunOf(pose).frames; ++i) {
        std::vector<std::string> names = {art::PetFrame(stage, pose, i)};
        if (pose == art::PetPose::Idle && i == 0) names.push_back(art::PetFigure(stage));
        // Frame size and pivot repeat the 64, 118 that DrawPet moves its origin to; the two have
        // to change together.
        job.AddPivot(std::move(names), 128, 128, 64, 118,
                     [stage, pose, i](cairo_t* cr) { DrawPet(cr, stage, pose, i); });
      }
  return job;
}

}  // namespace art_synth

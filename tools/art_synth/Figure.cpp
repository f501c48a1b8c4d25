/*
 * Draws one side-view cartoon figure with cairo, from a look (colours, size, gear) and a pose
 * (joint angles). DrawFigure turns the look into a Skeleton of lengths, finds the hip height from
 * the legs, draws both legs, then moves the origin to the hip for the robe and DrawUpperBody.
 * Parts are painted from back to front and hide each other's joints, so the order of the calls is
 * part of the picture. No state is kept between calls: everything passes through the arguments and
 * the cairo context. Stride only fills in a pose, which the caller then hands to DrawFigure.
 */
#include "tools/art_synth/Figure.h"

#include <algorithm>
#include <cmath>

namespace art_synth {
namespace {

struct Point {
  double x = 0, y = 0;
};

// Sine goes to x and cosine to y because angles are measured from straight down, with y growing
// down the page: 0 gives (0, length) and pi/2 gives (length, 0), straight ahead. The slash trail
// in DrawUpperBody uses cairo's own angles instead, which start at +x.
Point Along(Point from, double angle, double length) {
  return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// Lengths of the figure's parts, in pixels.
struct Skeleton {
  // Lengths along the body follow the height alone, while torso, leg and arm are thicknesses that
  // also scale with bulk, so a bulky figure gets wider but not taller. The head value is used as a
  // radius. Thigh and shin (0.335), the head's centre above the hip (0.47, set in DrawUpperBody)
  // and this radius (0.2) add up to about 1.005 of the height, so changing one of them alone makes
  // the figure miss its stated height.
  double height, head, thigh, shin, upperArm, forearm, torso, leg, arm;
  explicit Skeleton(const FigureLook& l)
      : height(l.height),
        head(0.2 * l.height),
        thigh(0.17 * l.height),
        shin(0.165 * l.height),
        upperArm(0.14 * l.height),
        forearm(0.13 * l.height),
        torso(0.27 * l.height * l.bulk),
        leg(0.095 * l.height * l.bulk),
        arm(0.078 * l.height * l.bulk) {}
  // How far below the hip the leg ends, for the same angles that DrawLeg uses; the two must agree
  // or a grounded foot leaves y = 0. A straight leg at height 128 gives 0.335 * 128 = 42.88
  // pixels.
  double Reach(double angle, double knee) const {
    return thigh * std::cos(angle) + shin * std::cos(angle - knee);
  }
};

void DrawLeg(cairo_t* cr, const Skeleton& s, const FigureLook& look, Point hip, double angle,
             double knee, double darken) {
  const Point k = Along(hip, angle, s.thigh);
  // The knee is subtracted, so a positive bend swings the shin backward. DrawArm adds its elbow
  // instead, which bends the forearm forward.
  const Point foot = Along(k, angle - knee, s.shin);
  const Rgb cloth = Dark(look.bottom, darken), boots = Dark(look.boots, darken);
  Limb(cr, hip.x, hip.y, k.x, k.y, s.leg, cloth, look.ink);
  Limb(cr, k.x, k.y, foot.x, foot.y, s.leg * 0.9, cloth, look.ink);
  // The boot is drawn last to cover the end of the shin, and is pushed toward +x so that the toe
  // points the way the figure faces.
  Ellipse(cr, foot.x + s.leg * 0.3, foot.y - s.leg * 0.15, s.leg * 0.78, s.leg * 0.5);
  Body(cr, boots, look.ink);
}

// Draws in a frame with its origin at the hand, so each item's coordinates are fractions of the
// figure's height along and across the grip. Negative y lies behind the hand: the staff runs from
// -0.3 to 0.42 of the height. The save and restore keep this frame from leaking into the hand that
// DrawArm paints next.
void DrawHeld(cairo_t* cr, const Skeleton& s, const FigureLook& look, Point hand, double angle) {
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, -angle);  // along the forearm: +y of this frame runs out of the hand
  const double H = s.height;
  switch (look.held) {
    case Held::None:
      break;
    case Held::Sword: {
      // At height 128 the blade is 46.08 pixels long, from 6.4 to 52.48 out of the hand, and the
      // last w of it narrows to the point. The guard and grip follow so that they cover its square
      // root.
      const double len = 0.36 * H, w = 0.055 * H;
      Poly(cr, {{-w / 2, 0.05 * H},
                {w / 2, 0.05 * H},
                {w / 2, 0.05 * H + len - w},
                {0, 0.05 * H + len},
                {-w / 2, 0.05 * H + len - w}});
      Body(cr, look.blade, look.ink);
      RoundRect(cr, -0.075 * H, 0.03 * H, 0.15 * H, 0.035 * H, 0.015 * H);
      Body(cr, look.trim, look.ink);
      RoundRect(cr, -0.02 * H, -0.06 * H, 0.04 * H, 0.1 * H, 0.015 * H);
      Body(cr, look.hilt, look.ink);
      break;
    }
    case Held::Staff: {
      Limb(cr, 0, -0.3 * H, 0, 0.42 * H, 0.035 * H, look.hilt, look.ink);
      Glow(cr, 0, 0.46 * H, 0.11 * H, look.blade, 0.7);
      Ellipse(cr, 0, 0.46 * H, 0.055 * H, 0.055 * H);
      Body(cr, look.blade, look.ink);
      Gloss(cr, -0.015 * H, 0.445 * H, 0.02 * H, 0.015 * H, 0.8);
      break;
    }
    case Held::Hammer: {
      Limb(cr, 0, -0.05 * H, 0, 0.32 * H, 0.035 * H, look.hilt, look.ink);
      RoundRect(cr, -0.09 * H, 0.28 * H, 0.18 * H, 0.11 * H, 0.02 * H);
      Body(cr, look.blade, look.ink);
      break;
    }
    case Held::Spear: {
      Limb(cr, 0, -0.35 * H, 0, 0.45 * H, 0.03 * H, look.hilt, look.ink);
      Poly(cr, {{-0.035 * H, 0.45 * H}, {0.035 * H, 0.45 * H}, {0, 0.6 * H}});
      Body(cr, look.blade, look.ink);
      break;
    }
    case Held::Flask: {
      RoundRect(cr, -0.025 * H, 0.01 * H, 0.05 * H, 0.05 * H, 0.01 * H);
      Body(cr, Hex(0xd9d2c0), look.ink);
      Ellipse(cr, 0, 0.11 * H, 0.065 * H, 0.06 * H);
      Body(cr, look.blade, look.ink);
      Gloss(cr, -0.02 * H, 0.095 * H, 0.02 * H, 0.015 * H, 0.9);
      break;
    }
  }
  cairo_restore(cr);
}

// An arm from the shoulder; the held thing goes into the front hand before the hand
// closes over it.
void DrawArm(cairo_t* cr, const Skeleton& s, const FigureLook& look, Point shoulder, double angle,
             double elbow, double darken, bool holds, double heldTurn) {
  const Point e = Along(shoulder, angle, s.upperArm);
  const Point hand = Along(e, angle + elbow, s.forearm);
  const Rgb sleeve = Dark(look.top, darken), skin = Dark(look.skin, darken);
  Limb(cr, shoulder.x, shoulder.y, e.x, e.y, s.arm, sleeve, look.ink);
  Limb(cr, e.x, e.y, hand.x, hand.y, s.arm * 0.92, sleeve, look.ink);
  // The forearm's own direction is angle + elbow, so a heldTurn of 0 continues the forearm's line
  // and other values turn the item about the hand.
  if (holds) DrawHeld(cr, s, look, hand, angle + elbow + heldTurn);
  Ellipse(cr, hand.x, hand.y, s.arm * 0.62, s.arm * 0.62);
  Body(cr, skin, look.ink);
}

void DrawHair(cairo_t* cr, const FigureLook& look, Point c, double r, double flutter) {
  // Flutter is limited here so the back of the hair moves by at most 0.35 of the head's radius;
  // the 0.3 that Stride sets gives 0.105.
  const double blow = std::clamp(flutter, 0.0, 1.0) * 0.35;
  cairo_new_path(cr);
  // Negative angles run over the top of the head, from the front of the brow to just below the
  // centre at the back. The curves then go down to the nape, up in front of it and along the
  // fringe, back to the start.
  cairo_arc_negative(cr, c.x, c.y, r * 1.07, -kPi * 0.16, -kPi * 1.1);
  cairo_curve_to(cr, c.x - r * (1.15 + blow), c.y + r * 0.2, c.x - r * (1.0 + blow), c.y + r * 0.55,
                 c.x - r * (0.85 + blow), c.y + r * 0.62);
  cairo_curve_to(cr, c.x - r * 0.55, c.y + r * 0.5, c.x - r * 0.35, c.y + r * 0.2, c.x - r * 0.3,
                 c.y - r * 0.1);
  cairo_curve_to(cr, c.x, c.y - r * 0.45, c.x + r * 0.45, c.y - r * 0.2, c.x + r * 0.62,
                 c.y - r * 0.32);
  cairo_close_path(cr);
  Body(cr, look.hair, look.ink);
  Gloss(cr, c.x - r * 0.25, c.y - r * 0.7, r * 0.35, r * 0.14, 0.35);
}

void DrawEyes(cairo_t* cr, const FigureLook& look, Point c, double r, Eyes eyes) {
  const double ex = c.x + 0.45 * r, ey = c.y + 0.02 * r;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The floor of 1.5 keeps the strokes visible on small figures: it applies once the head's radius
  // drops below about 21.4 pixels, which is a height of about 107. The mouth uses the same width.
  cairo_set_line_width(cr, std::max(1.5, 0.07 * r));
  switch (eyes) {
    case Eyes::Open:
      if (look.glowingEyes) Glow(cr, ex, ey, 0.35 * r, look.eye, 0.8);
      Ellipse(cr, ex, ey, 0.11 * r, 0.18 * r);
      Set(cr, look.glowingEyes ? Light(look.eye, 0.3) : look.eye);
      cairo_fill(cr);
      Ellipse(cr, ex + 0.03 * r, ey - 0.07 * r, 0.04 * r, 0.05 * r);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
      break;
    case Eyes::Shut:
      // With y pointing down, this span of angles is the lower part of the circle, so the shut lid
      // sags in the middle.
      cairo_arc(cr, ex, ey - 0.04 * r, 0.12 * r, 0.15 * kPi, 0.85 * kPi);
      Set(cr, look.ink);
      cairo_stroke(cr);
      break;
    case Eyes::Hurt:
      Poly(cr, {{ex - 0.12 * r, ey - 0.14 * r}, {ex + 0.1 * r, ey}, {ex - 0.12 * r, ey + 0.14 * r}},
           false);
      Set(cr, look.ink);
      cairo_stroke(cr);
      break;
    case Eyes::Out:
      Poly(cr, {{ex - 0.11 * r, ey - 0.11 * r}, {ex + 0.11 * r, ey + 0.11 * r}}, false);
      Poly(cr, {{ex + 0.11 * r, ey - 0.11 * r}, {ex - 0.11 * r, ey + 0.11 * r}}, false);
      Set(cr, look.ink);
      cairo_stroke(cr);
      break;
  }
  // Cheek and mouth.
  Ellipse(cr, c.x + 0.35 * r, c.y + 0.38 * r, 0.13 * r, 0.07 * r);
  cairo_set_source_rgba(cr, 0.95, 0.45, 0.45, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, c.x + 0.62 * r, c.y + 0.42 * r);
  cairo_line_to(cr, c.x + 0.78 * r, c.y + 0.38 * r);
  Set(cr, Dark(look.skin, 0.55));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawHat(cairo_t* cr, const FigureLook& look, Point c, double r, double flutter) {
  const Rgb h = look.hatColour;
  switch (look.hat) {
    case Headgear::None:
    case Headgear::Hood:  // drawn behind the head
      break;
    case Headgear::Helmet:
      cairo_new_path(cr);
      cairo_arc(cr, c.x, c.y, r * 1.1, kPi * 0.95, kPi * 2.08);
      cairo_line_to(cr, c.x + r * 1.1, c.y + r * 0.12);
      cairo_line_to(cr, c.x - r * 1.05, c.y + r * 0.12);
      cairo_close_path(cr);
      Body(cr, h, look.ink);
      Gloss(cr, c.x - r * 0.3, c.y - r * 0.6, r * 0.35, r * 0.2, 0.6);
      RoundRect(cr, c.x - r * 1.08, c.y - r * 0.02, r * 2.2, r * 0.22, r * 0.08);
      Body(cr, look.trim, look.ink);
      break;
    case Headgear::Wizard:
      cairo_move_to(cr, c.x - r * 1.3, c.y - r * 0.45);
      // Flutter shifts the tip and its control point backward together and is not clamped as it is
      // for the hair, so a flutter of 1 moves the tip by a whole head radius.
      cairo_curve_to(cr, c.x - r * 0.6, c.y - r * 1.2, c.x - r * (1.0 + flutter), c.y - r * 1.9,
                     c.x - r * (1.7 + flutter), c.y - r * 2.2);
      cairo_curve_to(cr, c.x - r * 0.3, c.y - r * 1.7, c.x + r * 0.4, c.y - r * 1.1, c.x + r * 1.25,
                     c.y - r * 0.45);
      cairo_close_path(cr);
      Body(cr, h, look.ink);
      Ellipse(cr, c.x, c.y - r * 0.45, r * 1.45, r * 0.26);
      Body(cr, Dark(h, 0.15), look.ink);
      Star(cr, c.x - r * 0.5, c.y - r * 1.1, r * 0.18, r * 0.08, 5);
      Body(cr, look.trim, look.ink);
      break;
    case Headgear::Crown:
      Poly(cr, {{c.x - r * 0.75, c.y - r * 0.55},
                {c.x - r * 0.85, c.y - r * 1.3},
                {c.x - r * 0.42, c.y - r * 0.95},
                {c.x, c.y - r * 1.45},
                {c.x + r * 0.42, c.y - r * 0.95},
                {c.x + r * 0.85, c.y - r * 1.3},
                {c.x + r * 0.75, c.y - r * 0.55}});
      Body(cr, h, look.ink);
      Ellipse(cr, c.x, c.y - r * 0.78, r * 0.12, r * 0.12);
      Body(cr, Hex(0xd9473b), look.ink);
      break;
    case Headgear::Horns:
      // Side mirrors the horn's position and the sweep of its tip, so the two horns curve away
      // from each other; the base keeps the same offsets on both.
      for (double side : {-1.0, 1.0}) {
        const double x = c.x + side * r * 0.55;
        cairo_move_to(cr, x - r * 0.18, c.y - r * 0.7);
        cairo_curve_to(cr, x - r * 0.1, c.y - r * 1.3, x + side * r * 0.4, c.y - r * 1.5,
                       x + side * r * 0.6, c.y - r * 1.45);
        cairo_curve_to(cr, x + side * r * 0.2, c.y - r * 1.2, x + r * 0.2, c.y - r * 1.0,
                       x + r * 0.2, c.y - r * 0.7);
        cairo_close_path(cr);
        Body(cr, h, look.ink);
      }
      break;
    case Headgear::Bandana:
      cairo_new_path(cr);
      cairo_arc(cr, c.x, c.y, r * 1.07, kPi * 1.02, kPi * 1.98);
      cairo_line_to(cr, c.x + r, c.y - r * 0.15);
      cairo_line_to(cr, c.x - r, c.y - r * 0.15);
      cairo_close_path(cr);
      Body(cr, h, look.ink);
      Poly(cr, {{c.x - r * 0.95, c.y - r * 0.3},
                {c.x - r * (1.6 + flutter), c.y - r * 0.1},
                {c.x - r * (1.45 + flutter), c.y + r * 0.35}});
      Body(cr, h, look.ink);
      break;
  }
}

// The torso, the head and the arms, about the hip.
void DrawUpperBody(cairo_t* cr, const Skeleton& s, const FigureLook& look, const FigurePose& p) {
  const double H = s.height, r = s.head;
  const Point shoulderFront{0.03 * H, -0.21 * H}, shoulderBack{-0.03 * H, -0.21 * H};
  const Point head{0.04 * H, -0.47 * H};
  if (look.cape) {
    cairo_move_to(cr, -0.1 * H, -0.24 * H);
    // The hem goes back by half the height times flutter and rises a little as it does. With a
    // flutter of 0.3 its far corner moves from (-0.2, 0.22) to (-0.35, 0.184) of the height.
    cairo_curve_to(cr, -(0.22 + p.flutter * 0.2) * H, -0.05 * H, -(0.25 + p.flutter * 0.35) * H,
                   0.12 * H, -(0.2 + p.flutter * 0.5) * H, (0.22 - p.flutter * 0.12) * H);
    cairo_line_to(cr, -0.02 * H, 0.15 * H);
    cairo_line_to(cr, 0.04 * H, -0.22 * H);
    cairo_close_path(cr);
    Body(cr, look.capeColour, look.ink);
  }
  if (look.hat == Headgear::Hood) {
    Ellipse(cr, head.x - 0.1 * r, head.y, r * 1.25, r * 1.2);
    Body(cr, look.hatColour, look.ink);
  }
  DrawArm(cr, s, look, shoulderBack, p.armBack, p.elbowBack, 0.22, false, 0);
  // The torso, a little wider at the chest.
  RoundRect(cr, -s.torso / 2, -0.26 * H, s.torso, 0.31 * H, 0.08 * H);
  Body(cr, look.top, look.ink);
  if (look.apron) {
    RoundRect(cr, -s.torso * 0.05, -0.17 * H, s.torso * 0.58, 0.3 * H, 0.04 * H);
    Body(cr, look.trim, look.ink);
  }
  RoundRect(cr, -s.torso / 2 - 1, -0.02 * H, s.torso + 2, 0.05 * H, 0.02 * H);
  Body(cr, Dark(look.trim, 0.35), look.ink);
  // Head.
  Ellipse(cr, head.x, head.y, r, r);
  Body(cr, look.skin, look.ink);
  Ellipse(cr, head.x - 0.08 * r, head.y + 0.14 * r, 0.12 * r, 0.16 * r);
  Body(cr, Dark(look.skin, 0.1), look.ink);
  // A helmet or hood takes the place of the hair; the other headgear is drawn over it.
  if (look.hat != Headgear::Helmet && look.hat != Headgear::Hood)
    DrawHair(cr, look, head, r, p.flutter);
  DrawEyes(cr, look, head, r, p.eyes);
  DrawHat(cr, look, head, r, p.flutter);
  if (p.slash >= 0) {
    // The swing's trail: a crescent round the shoulder, brightest at its head.
    const double a1 = -kPi * 0.75 + p.slash * kPi * 1.05, a0 = a1 - kPi * 0.7;
    const double R = 0.62 * H;
    cairo_new_path(cr);
    cairo_arc(cr, shoulderFront.x, shoulderFront.y, R, a0, a1);
    // The return arc has a smaller radius and a shifted centre, which makes the band uneven in
    // width instead of a plain ring segment.
    cairo_arc_negative(cr, shoulderFront.x + 0.06 * H, shoulderFront.y + 0.02 * H, R * 0.78, a1,
                       a0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(
        shoulderFront.x + R * std::cos(a0), shoulderFront.y + R * std::sin(a0),
        shoulderFront.x + R * std::cos(a1), shoulderFront.y + R * std::sin(a1));
    const Rgb c = p.slashColour;
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The front arm comes last, so the arm and its weapon lie over both the torso and the trail.
  DrawArm(cr, s, look, shoulderFront, p.armFront, p.elbowFront, 0, true, p.held);
}

}  // namespace

// The pose repeats after a whole phase, so a loop of n frames should use i / n and leave out phase
// 1, which would show phase 0 twice. Each arm swings against the leg on its own side.
FigurePose Stride(double phase) {
  const double w = 2 * kPi * phase;
  FigurePose p;
  // Turns the weapon up and forward: at phase 0 its direction is 0.1 + 0.5 + 2.0 = 2.6 radians
  // from straight down.
  p.held = 2.0;
  p.legFront = 0.5 * std::sin(w), p.legBack = -0.5 * std::sin(w);
  // The cosine is positive while the front leg swings forward, so the knee bends only then and
  // stays at 0.15 on the way back; the back knee does the same half a stride later.
  p.kneeFront = 0.15 + 0.6 * std::max(0.0, std::cos(w));
  p.kneeBack = 0.15 + 0.6 * std::max(0.0, -std::cos(w));
  p.armFront = 0.1 - 0.45 * std::sin(w), p.armBack = -0.1 + 0.45 * std::sin(w);
  p.elbowFront = 0.5, p.lean = 0.06, p.flutter = 0.3;
  return p;
}

void DrawFigure(cairo_t* cr, const FigureLook& look, const FigurePose& p, bool facingLeft) {
  const Skeleton s(look);
  const double H = look.height;
  cairo_save(cr);
  // Mirroring comes before the shift, so a positive shiftX moves the figure the way it faces in
  // both directions.
  if (facingLeft) cairo_scale(cr, -1, 1);
  cairo_translate(cr, p.shiftX, 0);
  // The leg that reaches lower carries the figure. In Stride at height 128 the hip is about 42.6
  // pixels up at phase 0 and 38.9 at phase 0.25, so the walk bobs without setting bob.
  const double reach = std::max(s.Reach(p.legFront, p.kneeFront), s.Reach(p.legBack, p.kneeBack));
  // When not grounded, the hip stays at the height of straight legs, so bending the knees lifts
  // the feet instead of lowering the body. Bob raises the figure in both cases, a grounded one
  // included.
  const double hipY = -(p.grounded ? reach : s.thigh + s.shin) - p.bob;
  const Point hip{0, hipY};
  DrawLeg(cr, s, look, {hip.x - 0.02 * H, hip.y}, p.legBack, p.kneeBack, 0.22);
  DrawLeg(cr, s, look, {hip.x + 0.02 * H, hip.y}, p.legFront, p.kneeFront, 0);
  cairo_save(cr);
  cairo_translate(cr, hip.x, hip.y);
  // The legs are already drawn, so lean leaves them alone. Arm angles are taken from the leaning
  // torso: an arm at 0.1 with a lean of 0.06 hangs 0.04 forward of vertical.
  cairo_rotate(cr, p.lean);
  if (look.robe) {
    Poly(cr, {{-s.torso * 0.48, -0.02 * H},
              {s.torso * 0.5, -0.02 * H},
              {s.torso * 0.75 + p.legFront * 0.1 * H, 0.27 * H},
              {-s.torso * 0.8 - p.flutter * 0.1 * H, 0.27 * H}});
    Body(cr, Dark(look.top, 0.1), look.ink);
  }
  DrawUpperBody(cr, s, look, p);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace art_synth

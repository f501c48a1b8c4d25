#pragma once

// The upright figure that the character, the town NPCs and the humanoid monsters are
// drawn from: a head, a torso, two legs and two arms on a simple skeleton.
#include <cairo.h>

#include "tools/art_synth/Paint.h"

namespace art_synth {

enum class Headgear { None, Helmet, Wizard, Hood, Crown, Horns, Bandana };
enum class Held { None, Sword, Staff, Hammer, Spear, Flask };

struct FigureLook {
  double height = 128;  // pixels from the foot to the top of the head
  double bulk = 1;      // width of the torso and the limbs
  Rgb skin = Hex(0xf2c9a0), hair = Hex(0x6a3f22);
  Rgb top = Hex(0x4f9a4a), bottom = Hex(0x6b4a2f), boots = Hex(0x5a3a22), trim = Hex(0xe0c070);
  Rgb ink = Hex(0x1f1a28);
  Headgear hat = Headgear::None;
  Rgb hatColour = Hex(0xc0c8d2);
  Held held = Held::Sword;
  Rgb blade = Hex(0xdfe6ee), hilt = Hex(0x7a4a2a);
  bool cape = false;
  Rgb capeColour = Hex(0xb83240);
  bool robe = false;   // a long robe over the legs
  bool apron = false;  // a work apron in the trim colour
  bool glowingEyes = false;
  Rgb eye = Hex(0x2a2433);
};

enum class Eyes { Open, Shut, Hurt, Out };

// Angles in radians; a limb at 0 points straight down, a positive angle points it
// forward (the way the figure faces).
struct FigurePose {
  double lean = 0;  // the upper body about the hip; forward positive
  double bob = 0;   // pixels the whole figure is lifted
  double legFront = 0, legBack = 0, kneeFront = 0, kneeBack = 0;
  double armFront = 0.1, armBack = -0.1, elbowFront = 0.3, elbowBack = 0.3;
  double held = 0;       // the held thing's turn from the forearm's line
  bool grounded = true;  // the lower foot stands on y = 0
  double shiftX = 0;
  double flutter = 0;  // how far the hair and cape blow back
  Eyes eyes = Eyes::Open;
  double slash = -1;  // 0 to 1: a swing trail that far along its arc; below 0: none
  Rgb slashColour = Hex(0xffffff);
};

// The walking gait of any upright figure at a phase from 0 to 1 of its stride.
FigurePose Stride(double phase);

// Draws the figure with its foot at (0, 0), facing +x, or mirrored when facingLeft.
// The light stays at the top left either way.
void DrawFigure(cairo_t* cr, const FigureLook& look, const FigurePose& pose, bool facingLeft);

}  // namespace art_synth

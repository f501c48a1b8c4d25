/*
 * Draws the fixed interface art: stretchable panels, buttons and tabs, the on-screen controls, the
 * currency marks and the menu icons. InterfaceSheet is the one entry point and puts all of it into
 * a single sheet job, tying each art name to a cell size and a callback that paints the cell
 * later. Painters draw from (0, 0) in cell units. Some take the size as an argument and others
 * have it built into their numbers, so a cell size changed in InterfaceSheet has to be changed in
 * its painter too.
 */
#include "tools/art_synth/Interface.h"

#include <cmath>

#include "tables/ArtPaths.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

namespace art = tables::art;

constexpr Rgb kInk = kUiInk;
constexpr Rgb kNavy = Hex(0x26314a), kDeep = Hex(0x171d2c), kGold = Hex(0xf2c14e);

// InterfaceSheet gives this a slice border of 28. The corner studs reach from 8 to 20 and the
// rounded corner ends at 21, so both stay inside the border; larger decorations would run into the
// stretched part.
void Panel(cairo_t* cr, double w, double h) {
  RoundRect(cr, 3, 3, w - 6, h - 6, 18);
  VerticalFill(cr, 3, h - 3, kNavy, kDeep, 0.96, PathAfter::Keep);
  Inked(cr, kInk, 4);
  RoundRect(cr, 8, 8, w - 16, h - 16, 13);
  Inked(cr, Hex(0x5a6a8f), 2);
  for (auto [x, y] : {std::pair{14.0, 14.0}, {w - 14, 14.0}, {14.0, h - 14}, {w - 14, h - 14}}) {
    Star(cr, x, y, 6, 2.5, 4);
    Body(cr, kGold, kInk);
  }
}

void Inner(cairo_t* cr, double w, double h) {
  // The rounding ends at 2 + 10 = 12, within the slice border of 16.
  RoundRect(cr, 2, 2, w - 4, h - 4, 10);
  VerticalFill(cr, 2, h - 2, Hex(0x10141f), Hex(0x1c2334), 0.9, PathAfter::Keep);
  Inked(cr, Hex(0x3a4660), 2);
}

// The pressed look uses darker colours, moves the face down by 2 and leaves out the highlight.
// Both states share one cell size and slice border, so a button can swap pictures without changing
// its layout.
void Button(cairo_t* cr, double w, double h, bool pressed) {
  const Rgb top = pressed ? Hex(0xc98a2a) : Hex(0xffd36a),
            bottom = pressed ? Hex(0x8a5a1a) : Hex(0xe08a2a);
  RoundRect(cr, 3, 3 + (pressed ? 2 : 0), w - 6, h - 8, 14);
  VerticalFill(cr, 3, h - 5, top, bottom, 1, PathAfter::Keep);
  Inked(cr, kInk, 3);
  if (!pressed) {
    // At the height of 56 used below, the highlight ends near y 18, inside the slice border of 20.
    RoundRect(cr, 9, 7, w - 18, (h - 8) * 0.38, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
  }
  RoundRect(cr, 3, h - 9, w - 6, 6, 3);
  // The shadow strip under the face gets alpha 0 when pressed, so it vanishes as the face moves
  // down.
  Set(cr, Dark(bottom, 0.45), pressed ? 0 : 0.7);
  cairo_fill(cr);
}

// Only the upper corners are round; the sides run straight to the bottom edge of the cell. Cairo
// links the two arcs with a line, which forms the top edge.
void Tab(cairo_t* cr, double w, double h, bool active) {
  cairo_move_to(cr, 3, h);
  cairo_line_to(cr, 3, 14);
  cairo_arc(cr, 17, 14, 14, kPi, 1.5 * kPi);
  cairo_arc(cr, w - 17, 14, 14, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, w - 3, h);
  cairo_close_path(cr);
  VerticalFill(cr, 0, h, active ? Hex(0x5a7ab8) : Hex(0x3a4660), active ? kNavy : Hex(0x232a3c), 1,
               PathAfter::Keep);
  Inked(cr, kInk, 3);
  if (active) {
    RoundRect(cr, 12, 6, w - 24, 5, 2.5);
    Set(cr, kGold);
    cairo_fill(cr);
  }
}

void Round(cairo_t* cr, double size, Rgb rim, double alpha) {
  const double c = size / 2;
  Ellipse(cr, c, c, c - 4, c - 4);
  // The inner circle sits up and to the left of the centre, so the light seems to fall from there.
  // For size 112 it lies at about (45, 39) inside a circle around (56, 56).
  cairo_pattern_t* p = cairo_pattern_create_radial(c * 0.8, c * 0.7, 2, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.34, 0.45, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.09, 0.14, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern while it is the source, so this gives up
  // only the one made here.
  cairo_pattern_destroy(p);
  Inked(cr, kInk, 4);
  Ellipse(cr, c, c, c - 7, c - 7);
  Inked(cr, rim, 3);
}

// dy is a sign: 1 points up and -1 mirrors the arrow downwards. With c = 56 and size 20 the tip is
// at y 36 or y 76.
void Arrow(cairo_t* cr, double c, double dy, double size, Rgb colour) {
  Poly(cr, {{c, c - size * dy},
            {c + size, c + size * 0.2 * dy},
            {c + size * 0.4, c + size * 0.2 * dy},
            {c + size * 0.4, c + size * dy},
            {c - size * 0.4, c + size * dy},
            {c - size * 0.4, c + size * 0.2 * dy},
            {c - size, c + size * 0.2 * dy}});
  Body(cr, colour, kInk);
}

// Draws the symbol over the disc that Round has painted. A name without a branch, such as
// kJumpButton or kSkillButton, adds nothing and leaves the bare disc.
void ControlGlyph(cairo_t* cr, const char* path, double size) {
  const double c = size / 2, s = size * 0.22;
  // A string_view compares the characters; comparing the raw pointers would depend on where the
  // strings are stored.
  const std::string_view p = path;
  if (p == art::kAttackButton) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, kPi / 4);
    // These points count from the centre of the button and don't scale with size, unlike the
    // branches that use s. They suit the 112 cell.
    Poly(cr, {{-5, 14}, {5, 14}, {5, -30}, {0, -38}, {-5, -30}});
    Body(cr, Hex(0xe3e9f0), kInk);
    RoundRect(cr, -14, 12, 28, 7, 3);
    Body(cr, kGold, kInk);
    RoundRect(cr, -4, 18, 8, 16, 3);
    Body(cr, Hex(0x7a4a2a), kInk);
    cairo_restore(cr);
  } else if (p == art::kPotionButton) {
    Ellipse(cr, c, c + 8, s * 1.1, s * 1.1);
    Body(cr, Hex(0xe83b3b), kInk);
    RoundRect(cr, c - 7, c - s - 10, 14, 16, 3);
    Body(cr, Hex(0xd8e6ee), kInk);
  } else if (p == art::kAutoButton) {
    // Leaves the ring open on the right. The start angle 0.2 is in radians, about 11 degrees, and
    // the arrow head drawn next sits over that end.
    cairo_arc(cr, c, c, s * 1.1, 0.2, 1.8 * kPi);
    Inked(cr, Hex(0x7fd8ff), 7);
    Poly(cr, {{c + s * 1.1 + 8, c - 2}, {c + s * 1.1 - 8, c - 2}, {c + s * 1.1, c + 10}});
    Body(cr, Hex(0x7fd8ff), kInk);
  } else if (p == art::kTeleportUpButton || p == art::kTeleportDownButton) {
    Arrow(cr, c, p == art::kTeleportUpButton ? 1 : -1, s * 0.85, Hex(0xc9b0ff));
    Star(cr, c + s, c - s, 6, 2.5, 4);
    Body(cr, Hex(0xffffff), kInk);
  }
}

// The shapes are laid out for a 64 by 64 cell. There is no default case, so a new currency needs
// its own case here or its icon stays blank.
void Currency(cairo_t* cr, art::Currency c) {
  switch (c) {
    case art::Currency::Cash:
      Poly(cr, {{14, 24}, {22, 12}, {42, 12}, {50, 24}, {32, 54}});
      Body(cr, Hex(0x6fe3ff), kInk);
      Poly(cr, {{14, 24}, {50, 24}}, false);
      Inked(cr, Hex(0x2f9fc9), 1.5);
      Gloss(cr, 26, 18, 6, 3, 0.9);
      break;
    case art::Currency::Coin:
      Ellipse(cr, 32, 32, 22, 22);
      Body(cr, kGold, kInk);
      Ellipse(cr, 32, 32, 14, 14);
      Inked(cr, Hex(0xb8860b), 2);
      Star(cr, 32, 32, 8, 3.5, 5);
      Set(cr, Hex(0xfff3b0));
      cairo_fill(cr);
      break;
    case art::Currency::Mileage:
      Star(cr, 32, 33, 24, 11, 5);
      Body(cr, Hex(0xc08aff), kInk);
      Ellipse(cr, 32, 33, 7, 7);
      Body(cr, Hex(0xfff0ff), kInk);
      break;
    case art::Currency::Soul:
      Glow(cr, 32, 36, 28, Hex(0x7fc8ff), 0.6);
      cairo_move_to(cr, 32, 8);
      cairo_curve_to(cr, 40, 20, 50, 28, 48, 40);
      cairo_curve_to(cr, 46, 54, 18, 54, 16, 40);
      cairo_curve_to(cr, 15, 28, 28, 22, 32, 8);
      cairo_close_path(cr);
      Body(cr, Hex(0x7fc8ff), kInk);
      break;
  }
}

void QuestIcon(cairo_t* cr) {
  RoundRect(cr, 14, 10, 36, 44, 4);
  Body(cr, Hex(0xf0e0b8), kInk);
  RoundRect(cr, 28, 16, 8, 22, 3);
  Set(cr, Hex(0xd9473b));
  cairo_fill(cr);
  Ellipse(cr, 32, 45, 4.5, 4.5);
  // The dot uses the red set for the bar above, since a cairo fill clears the path but keeps the
  // colour.
  cairo_fill(cr);
}

void AchievementIcon(cairo_t* cr) {
  cairo_move_to(cr, 18, 12);
  cairo_line_to(cr, 46, 12);
  cairo_curve_to(cr, 46, 32, 40, 38, 32, 38);
  cairo_curve_to(cr, 24, 38, 18, 32, 18, 12);
  cairo_close_path(cr);
  Body(cr, kGold, kInk);
  RoundRect(cr, 29, 38, 6, 8, 2);
  Body(cr, Hex(0xc9921a), kInk);
  RoundRect(cr, 20, 46, 24, 8, 3);
  Body(cr, Hex(0x8a5a2a), kInk);
  Star(cr, 32, 22, 6, 2.5, 5);
  Set(cr, Hex(0xfffbe0));
  cairo_fill(cr);
}

void GuideIcon(cairo_t* cr) {
  Poly(cr, {{10, 16}, {32, 20}, {54, 16}, {54, 50}, {32, 54}, {10, 50}});
  Body(cr, Hex(0x4f8fe8), kInk);
  Poly(cr, {{32, 20}, {32, 54}}, false);
  Inked(cr, kInk, 2);
  // The arc runs over the top from left to lower right, and the line joins its end to the stem, so
  // one stroke draws the hook of a question mark.
  cairo_arc(cr, 43, 30, 5, 1.1 * kPi, 2.3 * kPi);
  cairo_line_to(cr, 43, 38);
  Inked(cr, Hex(0xffffff), 3);
}

// A steaming cup: the players' lounge.
void LoungeIcon(cairo_t* cr) {
  Poly(cr, {{14, 26}, {46, 26}, {42, 54}, {18, 54}});
  Body(cr, Hex(0x5fbf6a), kInk);
  // Goes from the top over the right side to the bottom, leaving the handle open towards the cup.
  cairo_arc(cr, 48, 36, 7, -0.5 * kPi, 0.5 * kPi);
  Inked(cr, kInk, 3);
  for (double x : {22.0, 30.0, 38.0}) {
    cairo_move_to(cr, x, 20);
    // The control points pull left and then right by 4, which bends each steam line into an S that
    // ends above its start.
    cairo_curve_to(cr, x - 4, 16, x + 4, 12, x, 8);
    Inked(cr, Hex(0xdfe6ee), 2);
  }
}

// A speech bubble: the chat server.
void ChatServerIcon(cairo_t* cr) {
  RoundRect(cr, 8, 12, 48, 32, 10);
  Body(cr, Hex(0x7f7ff2), kInk);
  // The tail's top edge lies on the bubble's lower edge, 12 + 32 = 44, so the two shapes meet
  // without a gap.
  Poly(cr, {{20, 44}, {18, 56}, {32, 44}});
  Body(cr, Hex(0x7f7ff2), kInk);
  for (double x : {22.0, 32.0, 42.0}) {
    Ellipse(cr, x, 28, 3, 3);
    Set(cr, Hex(0xffffff), 1);
    cairo_fill(cr);
  }
}

}  // namespace

// The number after the size in AddSlice is the slice border, which has to cover a painter's
// rounded corners. AddFill takes no border. The callbacks run after this function has returned, so
// they must not refer to its locals.
SheetJob InterfaceSheet() {
  SheetJob job{"interface", 1, {}};
  job.AddSlice({art::kPanel}, 96, 96, 28, [](cairo_t* cr) { Panel(cr, 96, 96); });
  job.AddSlice({art::kPanelInner}, 64, 64, 16, [](cairo_t* cr) { Inner(cr, 64, 64); });
  job.AddSlice({art::kButton}, 96, 56, 20, [](cairo_t* cr) { Button(cr, 96, 56, false); });
  job.AddSlice({art::kButtonPressed}, 96, 56, 20, [](cairo_t* cr) { Button(cr, 96, 56, true); });
  job.AddSlice({art::kTab}, 96, 48, 18, [](cairo_t* cr) { Tab(cr, 96, 48, false); });
  job.AddSlice({art::kTabActive}, 96, 48, 18, [](cairo_t* cr) { Tab(cr, 96, 48, true); });
  job.AddSlice({art::kItemCell}, 96, 96, 18, [](cairo_t* cr) {
    RoundRect(cr, 3, 3, 90, 90, 14);
    Set(cr, Hex(0x141822), 0.85);
    cairo_fill_preserve(cr);
    Inked(cr, Hex(0xffffff), 6);
    RoundRect(cr, 9, 9, 78, 78, 10);
    Inked(cr, Hex(0x9aa3b5), 1.5);
  });
  job.AddFill({art::kClose}, 48, 48, [](cairo_t* cr) {
    Ellipse(cr, 24, 24, 20, 20);
    Body(cr, Hex(0xd9473b), kInk);
    Poly(cr, {{16, 16}, {32, 32}}, false);
    Poly(cr, {{32, 16}, {16, 32}}, false);
    Inked(cr, Hex(0xffffff), 5);
  });
  job.AddFill({art::kMapNameBanner}, 640, 90, [](cairo_t* cr) {
    // The points at x 40 and x 600 cut a notch 20 deep into each end, giving the ribbon shape.
    Poly(cr, {{20, 10}, {620, 10}, {600, 45}, {620, 80}, {20, 80}, {40, 45}});
    VerticalFill(cr, 10, 80, Hex(0x2a2f45), Hex(0x141726), 0.92, PathAfter::Keep);
    Inked(cr, kInk, 4);
    Poly(cr, {{44, 18}, {596, 18}}, false);
    Poly(cr, {{44, 72}, {596, 72}}, false);
    Inked(cr, kGold, 2);
  });
  job.AddFill({art::kRedDot}, 24, 24, [](cairo_t* cr) {
    Ellipse(cr, 12, 12, 9, 9);
    Body(cr, Hex(0xff3b3b), kInk);
    Gloss(cr, 9, 8, 3, 2, 0.8);
  });
  job.AddFill({art::kStickBase}, 200, 200, [](cairo_t* cr) {
    Ellipse(cr, 100, 100, 94, 94);
    cairo_set_source_rgba(cr, 0.1, 0.12, 0.18, 0.45);
    cairo_fill_preserve(cr);
    Inked(cr, Hex(0xdfe6ee), 4);
    for (int i = 0; i < 4; ++i) {
      // Each pass saves and restores the transform, so the same arrow head is turned by 0, 90, 180
      // and 270 degrees about the centre. Without that, the shifts and turns would add up.
      cairo_save(cr);
      cairo_translate(cr, 100, 100);
      cairo_rotate(cr, i * kPi / 2);
      Poly(cr, {{-10, -70}, {0, -84}, {10, -70}});
      Set(cr, Hex(0xdfe6ee), 0.8);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  });
  job.AddFill({art::kStickKnob}, 90, 90, [](cairo_t* cr) {
    Ellipse(cr, 45, 45, 40, 40);
    Body(cr, Hex(0xc9d2de), kInk);
    Gloss(cr, 34, 32, 14, 9, 0.8);
  });
  // All controls share one disc and differ by rim colour and symbol. The callback copies the
  // pointer, because the loop variable is gone by the time it runs.
  for (const char* control :
       {art::kJumpButton, art::kAttackButton, art::kSkillButton, art::kPotionButton,
        art::kAutoButton, art::kTeleportUpButton, art::kTeleportDownButton})
    job.AddFill({control}, 112, 112, [control](cairo_t* cr) {
      const std::string_view name = control;
      Round(cr, 112,
            name == art::kAttackButton ? kGold
            : name == art::kJumpButton ? Hex(0x9fe86a)
                                       : Hex(0x9aa3b5),
            0.8);
      ControlGlyph(cr, control, 112);
    });
  // Each callback copies its currency for the same reason, so every icon keeps its own value.
  for (art::Currency c : art::kCurrencies)
    job.AddFill({art::CurrencyIcon(c)}, 64, 64, [c](cairo_t* cr) { Currency(cr, c); });
  // These painters need only the cairo context, so they are passed directly. Their coordinates are
  // fixed for a cell of 64.
  job.AddFill({art::kQuestIcon}, 64, 64, QuestIcon);
  job.AddFill({art::kAchievementIcon}, 64, 64, AchievementIcon);
  job.AddFill({art::kGuideIcon}, 64, 64, GuideIcon);
  job.AddFill({art::kLoungeIcon}, 64, 64, LoungeIcon);
  job.AddFill({art::kChatServerIcon}, 64, 64, ChatServerIcon);
  return job;
}

}  // namespace art_synth

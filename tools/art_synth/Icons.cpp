/*
 * Draws the item icons as vector shapes with cairo, in a square cell of 128 units. ItemSheets
 * gathers the ids of the three item tables and deals them out to sheets; each frame carries a
 * callback to DrawIcon, which paints the cell and then chooses a picture from the id alone or with
 * the content tables. Equipment, Material and Consumable make that choice and call the small shape
 * painters, many of which take a colour so that one shape serves several tiers. Painting runs from
 * back to front, so the order of calls inside a painter decides what covers what. IconTier and the
 * pickers read the same digits of an id and have to change together.
 */
#include "tools/art_synth/Icons.h"

#include <cmath>
#include <string>

#include "items/store/ItemIds.h"
#include "tables/ArtPaths.h"
#include "tables/MonsterLook.h"
#include "tools/art_synth/Creatures.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

constexpr Rgb kInk = kUiInk;
// With 500 items this gives items_0 and items_1 with 240 icons each and items_2 with 20.
constexpr int kIconsPerSheet = 240;

void Sparkle(cairo_t* cr, double x, double y, double r) {
  Star(cr, x, y, r, r * 0.3, 4);
  Set(cr, Hex(0xfffbe0));
  // Filling with preserve keeps the star's path, so the next call can outline the same shape.
  cairo_fill_preserve(cr);
  Inked(cr, Hex(0xf2c14e), 1);
}

// The sword is modelled upright around the origin, blade towards negative y, and then placed by
// the transform. The tip at (0, -50) lands near (99, 29), the upper right of the cell.
void Sword(cairo_t* cr, Rgb metal, Rgb grip) {
  cairo_save(cr);
  cairo_translate(cr, 64, 64);
  // The rotation has to follow the translation so that it turns about the cell's centre. The other
  // way round, the origin would land near (0, 91), on the left edge.
  cairo_rotate(cr, kPi / 4);
  Poly(cr, {{-7, 10}, {7, 10}, {7, -38}, {0, -50}, {-7, -38}});
  Body(cr, metal, kInk);
  cairo_move_to(cr, 0, 6);
  cairo_line_to(cr, 0, -40);
  Inked(cr, Dark(metal, 0.3), 1.5);
  RoundRect(cr, -20, 8, 40, 9, 4);
  Body(cr, Hex(0xe0b04a), kInk);
  RoundRect(cr, -5, 16, 10, 22, 3);
  Body(cr, grip, kInk);
  Ellipse(cr, 0, 42, 7, 7);
  Body(cr, Hex(0xe0b04a), kInk);
  cairo_restore(cr);
}

void Helmet(cairo_t* cr, Rgb metal) {
  // cairo_arc draws a line from the current point if there is one, so a leftover path would add a
  // stray edge to the dome.
  cairo_new_path(cr);
  // With y growing downwards, the arc from pi to 2 pi runs over the top, from (26, 70) to (102,
  // 70). The lines after it add the cheek guards and leave the face open below y 76.
  cairo_arc(cr, 64, 70, 38, kPi, 2 * kPi);
  cairo_line_to(cr, 102, 92);
  cairo_line_to(cr, 84, 92);
  cairo_line_to(cr, 84, 76);
  cairo_line_to(cr, 44, 76);
  cairo_line_to(cr, 44, 92);
  cairo_line_to(cr, 26, 92);
  cairo_close_path(cr);
  Body(cr, metal, kInk);
  RoundRect(cr, 24, 66, 80, 10, 4);
  Body(cr, Dark(metal, 0.2), kInk);
  Poly(cr, {{60, 32}, {64, 18}, {68, 32}});
  Body(cr, Hex(0xd9473b), kInk);
  Gloss(cr, 50, 46, 12, 6);
}

void Gloves(cairo_t* cr, Rgb metal) {
  RoundRect(cr, 36, 36, 46, 50, 16);
  Body(cr, metal, kInk);
  // The fingers start at x 38, 52 and 66; each is 13 wide, which leaves a gap of one unit. They
  // are drawn after the palm and overlap its upper edge.
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, 38 + i * 14, 24, 13, 26, 6);
    Body(cr, Light(metal, 0.1), kInk);
  }
  RoundRect(cr, 78, 50, 18, 12, 6);
  Body(cr, metal, kInk);
  RoundRect(cr, 32, 84, 54, 16, 5);
  Body(cr, Dark(metal, 0.25), kInk);
}

void Boots(cairo_t* cr, Rgb metal) {
  Poly(cr, {{40, 26}, {70, 26}, {70, 74}, {100, 80}, {102, 100}, {36, 100}});
  Body(cr, metal, kInk);
  RoundRect(cr, 36, 24, 38, 12, 4);
  Body(cr, Dark(metal, 0.2), kInk);
  RoundRect(cr, 34, 96, 70, 8, 3);
  Body(cr, Dark(metal, 0.45), kInk);
}

void Armour(cairo_t* cr, Rgb metal) {
  // The outline mirrors about x = 64: the x values of opposite points add up to 128, as 34 and 94
  // or 28 and 100 do. Moving a point on one side needs the same move on the other.
  Poly(cr, {{34, 30},
            {50, 24},
            {64, 34},
            {78, 24},
            {94, 30},
            {100, 56},
            {88, 60},
            {90, 100},
            {38, 100},
            {40, 60},
            {28, 56}});
  Body(cr, metal, kInk);
  cairo_move_to(cr, 64, 40);
  cairo_line_to(cr, 64, 96);
  Inked(cr, Dark(metal, 0.35), 1.6);
  Gloss(cr, 52, 50, 10, 14);
}

void Shield(cairo_t* cr, Rgb metal) {
  cairo_move_to(cr, 64, 20);
  // The right side goes down to the point at (64, 108) and the left side comes back up with
  // mirrored control points, so both pairs of curves must be edited alike.
  cairo_curve_to(cr, 80, 28, 96, 28, 100, 28);
  cairo_curve_to(cr, 100, 70, 88, 94, 64, 108);
  cairo_curve_to(cr, 40, 94, 28, 70, 28, 28);
  cairo_curve_to(cr, 32, 28, 48, 28, 64, 20);
  cairo_close_path(cr);
  Body(cr, metal, kInk);
  Star(cr, 64, 62, 18, 8, 5);
  Body(cr, Hex(0xe0b04a), kInk);
}

void Earring(cairo_t* cr, Rgb metal) {
  // The hoop is stroked twice along the same circle, ink 11 wide and then metal 7 wide, which
  // leaves an ink rim of 2 units on either side. The metal has to come second or the ink would
  // hide it.
  cairo_arc(cr, 64, 50, 22, 0, 2 * kPi);
  Inked(cr, kInk, 11);
  cairo_arc(cr, 64, 50, 22, 0, 2 * kPi);
  Inked(cr, metal, 7);
  Poly(cr, {{64, 72}, {78, 88}, {64, 108}, {50, 88}});
  Body(cr, Hex(0x6fd3f0), kInk);
  Gloss(cr, 60, 86, 5, 7, 0.8);
}

void Cloak(cairo_t* cr, Rgb metal) {
  cairo_move_to(cr, 46, 26);
  cairo_line_to(cr, 82, 26);
  cairo_curve_to(cr, 92, 60, 100, 86, 106, 104);
  cairo_line_to(cr, 22, 104);
  cairo_curve_to(cr, 28, 86, 36, 60, 46, 26);
  cairo_close_path(cr);
  // The cloth has the same colour for every tier; only the clasp takes the metal.
  Body(cr, Hex(0x8a3a5a), kInk);
  Ellipse(cr, 64, 30, 12, 8);
  Body(cr, metal, kInk);
}

void Pendant(cairo_t* cr, Rgb metal) {
  // These angles cover the lower part of the circle, so the chain hangs down to y 70. The gem
  // starts at y 62 and is drawn later, hiding the lowest part of the chain.
  cairo_arc(cr, 64, 40, 30, 0.15 * kPi, 0.85 * kPi);
  Inked(cr, metal, 4);
  Poly(cr, {{64, 62}, {84, 82}, {64, 106}, {44, 82}});
  Body(cr, metal, kInk);
  Ellipse(cr, 64, 84, 9, 9);
  Body(cr, Hex(0xd9473b), kInk);
}

void Belt(cairo_t* cr, Rgb metal) {
  RoundRect(cr, 16, 52, 96, 26, 8);
  Body(cr, Hex(0x7a4a2a), kInk);
  RoundRect(cr, 48, 44, 32, 42, 6);
  Body(cr, metal, kInk);
  RoundRect(cr, 56, 52, 16, 26, 3);
  Body(cr, Dark(metal, 0.45), kInk);
}

void Ring(cairo_t* cr, Rgb metal) {
  // Same double stroke as the earring: 14 of ink under 9 of metal leaves a rim of 2.5 units.
  Ellipse(cr, 64, 72, 30, 26);
  Inked(cr, kInk, 14);
  Ellipse(cr, 64, 72, 30, 26);
  Inked(cr, metal, 9);
  Poly(cr, {{52, 44}, {64, 30}, {76, 44}, {64, 56}});
  Body(cr, Hex(0x9ff0ff), kInk);
  Gloss(cr, 60, 40, 5, 4, 0.9);
}

// Equipment passes the last two digits of the id as kind, and the remainder by 3 picks the colour:
// kind 4 takes entry 1. It must not be negative, because % keeps the sign. The tier shows twice,
// in the base's material and in the number given to the star.
void Relic(cairo_t* cr, int kind, int tier) {
  static constexpr Rgb kKinds[] = {Hex(0xe8482f), Hex(0xf2c14e), Hex(0x5fd06a)};
  const Rgb c = kKinds[kind % 3];
  Poly(cr, {{40, 100}, {88, 100}, {78, 84}, {50, 84}});
  Body(cr, TierMaterial(tier), kInk);
  Glow(cr, 64, 56, 40, c, 0.45);
  Ellipse(cr, 64, 56, 26, 26);
  Body(cr, c, kInk);
  Star(cr, 64, 56, 14, 6, 4 + tier);
  Body(cr, Light(c, 0.6), kInk);
  Gloss(cr, 54, 46, 8, 5, 0.8);
}

// The bulb grows with the grade but its bottom stays at y 104, so the neck and cork are placed
// from the radius. Grade 3 gives r = 32, the bulb's centre at y 72 and the cork's top at y 10.
void Potion(cairo_t* cr, Rgb liquid, int grade) {
  const double r = 26 + grade * 2;
  RoundRect(cr, 54, 100 - 2 * r - 20, 20, 22, 4);
  Body(cr, Hex(0xd8e6ee), kInk);
  RoundRect(cr, 51, 100 - 2 * r - 26, 26, 10, 4);
  Body(cr, Hex(0x9a6b3d), kInk);
  Ellipse(cr, 64, 104 - r, r, r);
  Body(cr, liquid, kInk);
  Gloss(cr, 54, 94 - r * 1.3, r * 0.35, r * 0.22, 0.8);
  // One sparkle for each grade, in a zigzag: (84, 30), (94, 40), (84, 50) and so on. Grade 0 has
  // none.
  for (int i = 0; i < grade; ++i) Sparkle(cr, 84 + (i % 2) * 10, 30 + i * 10, 5);
}

void Scroll(cairo_t* cr, Rgb mark, bool swirl) {
  RoundRect(cr, 30, 32, 68, 64, 6);
  Body(cr, Hex(0xf0e0b8), kInk);
  // The rollers are drawn after the paper, at its top and bottom, so they cover its edges.
  for (double y : {28.0, 92.0}) {
    RoundRect(cr, 24, y, 80, 12, 6);
    Body(cr, Hex(0xc9a86a), kInk);
  }
  if (swirl) {
    cairo_arc(cr, 64, 64, 16, 0, 1.6 * kPi);
    // The second arc runs backwards on a smaller radius. Cairo joins it to the end of the first
    // with a line, so one stroke draws the whole open swirl.
    cairo_arc_negative(cr, 64, 64, 8, 1.6 * kPi, 0.2 * kPi);
    Inked(cr, mark, 4);
  } else {
    Poly(cr, {{48, 66}, {64, 50}, {80, 66}, {74, 66}, {74, 80}, {54, 80}, {54, 66}});
    Body(cr, mark, kInk);
  }
}

void Box(cairo_t* cr, Rgb colour, Rgb ribbon) {
  RoundRect(cr, 26, 50, 76, 54, 6);
  Body(cr, colour, kInk);
  RoundRect(cr, 22, 38, 84, 18, 5);
  Body(cr, Light(colour, 0.15), kInk);
  RoundRect(cr, 57, 38, 14, 66, 3);
  Body(cr, ribbon, kInk);
  Ellipse(cr, 52, 32, 12, 8);
  Body(cr, ribbon, kInk);
  Ellipse(cr, 76, 32, 12, 8);
  Body(cr, ribbon, kInk);
}

void Stone(cairo_t* cr, Rgb colour, bool rune) {
  Poly(cr, {{34, 60}, {50, 30}, {82, 28}, {98, 56}, {88, 94}, {44, 98}});
  Body(cr, colour, kInk);
  Gloss(cr, 56, 44, 12, 7, 0.6);
  if (rune) {
    // The false argument leaves a line open instead of closing it into a shape. The shaft and the
    // arrow head are then stroked together by one call.
    Poly(cr, {{64, 48}, {64, 84}}, false);
    Poly(cr, {{52, 60}, {64, 48}, {76, 60}}, false);
    Inked(cr, Light(colour, 0.7), 4);
  }
}

void Crystal(cairo_t* cr, Rgb colour) {
  Poly(cr, {{64, 14}, {86, 44}, {80, 100}, {48, 100}, {42, 44}});
  Body(cr, colour, kInk);
  Poly(cr, {{64, 14}, {64, 100}}, false);
  Inked(cr, Light(colour, 0.5), 1.5);
  Poly(cr, {{38, 60}, {30, 94}, {46, 100}}, true);
  Body(cr, Dark(colour, 0.15), kInk);
  Gloss(cr, 56, 40, 6, 12, 0.7);
}

void Book(cairo_t* cr, Rgb cover) {
  Poly(cr, {{30, 30}, {92, 24}, {98, 92}, {36, 100}});
  Body(cr, cover, kInk);
  Poly(cr, {{36, 100}, {98, 92}, {98, 100}, {38, 108}});
  Body(cr, Hex(0xf4ead8), kInk);
  Star(cr, 64, 62, 16, 7, 5);
  Body(cr, Hex(0xf2c14e), kInk);
}

void Ore(cairo_t* cr, Rgb vein) {
  Poly(cr, {{26, 82}, {38, 44}, {66, 30}, {96, 46}, {104, 86}, {70, 102}});
  Body(cr, Hex(0x7d7873), kInk);
  // The first element spells out std::pair to give the braced list a type; the others follow it.
  for (auto [x, y] : {std::pair{50.0, 60.0}, {74.0, 52.0}, {66.0, 80.0}, {88.0, 72.0}}) {
    Poly(cr, {{x - 8, y}, {x, y - 7}, {x + 8, y}, {x, y + 7}});
    Body(cr, vein, kInk);
  }
}

void Coins(cairo_t* cr) {
  // The upper coin comes last, so it lies on top of the two below.
  for (auto [x, y] : {std::pair{48.0, 86.0}, {80.0, 86.0}, {64.0, 64.0}}) {
    Ellipse(cr, x, y, 24, 24);
    Body(cr, Hex(0xf2c14e), kInk);
    Ellipse(cr, x, y, 15, 15);
    Inked(cr, Hex(0xb8860b), 2);
    Gloss(cr, x - 8, y - 9, 7, 4, 0.8);
  }
}

void Diamond(cairo_t* cr) {
  Poly(cr, {{34, 48}, {48, 28}, {80, 28}, {94, 48}, {64, 104}});
  Body(cr, Hex(0x6fe3ff), kInk);
  Poly(cr, {{34, 48}, {94, 48}}, false);
  Poly(cr, {{48, 28}, {58, 48}, {64, 104}, {70, 48}, {80, 28}}, false);
  Inked(cr, Hex(0x2f9fc9), 1.5);
  Gloss(cr, 52, 38, 8, 5, 0.9);
}

void Wisp(cairo_t* cr, Rgb c) {
  // The glow goes down first so that the flame covers its middle and only the halo shows.
  Glow(cr, 64, 70, 42, c, 0.6);
  cairo_move_to(cr, 64, 24);
  cairo_curve_to(cr, 76, 44, 92, 58, 88, 80);
  cairo_curve_to(cr, 84, 100, 44, 100, 40, 80);
  cairo_curve_to(cr, 38, 62, 58, 52, 64, 24);
  cairo_close_path(cr);
  Body(cr, c, kInk);
  Ellipse(cr, 58, 74, 4, 6);
  Ellipse(cr, 72, 74, 4, 6);
  Set(cr, kInk);
  cairo_fill(cr);
}

void Snack(cairo_t* cr) {
  Ellipse(cr, 64, 66, 36, 30);
  Body(cr, Hex(0xd9a25a), kInk);
  for (auto [x, y] : {std::pair{52.0, 56.0}, {72.0, 60.0}, {60.0, 76.0}, {78.0, 76.0}}) {
    Ellipse(cr, x, y, 4, 3);
    Set(cr, Hex(0x5a3a22));
    cairo_fill(cr);
  }
}

void Charm(cairo_t* cr) {
  RoundRect(cr, 40, 30, 48, 70, 8);
  Body(cr, Hex(0xe8d9a0), kInk);
  cairo_arc(cr, 64, 28, 8, kPi, 2 * kPi);
  Inked(cr, Hex(0xd9473b), 3);
  Star(cr, 64, 64, 14, 6, 6);
  Body(cr, Hex(0xd9473b), kInk);
}

// Draws what a monster leaves behind, shaped by its body family and coloured from its region's
// palette. A null row is allowed and gives a brown jelly.
void Drop(cairo_t* cr, const tables::MonsterTable* row) {
  const auto family = row ? tables::LookOf(*row).family : tables::BodyFamily::Slime;
  // The remainder keeps the palette index between 0 and 5, so a look with index 8 shares the
  // colour of index 2.
  const Rgb c = row ? RegionPalette(tables::LookOf(*row).region)
                          .monsters[static_cast<size_t>(tables::LookOf(*row).index % 6)]
                    : Hex(0x9a7a5a);
  switch (family) {
    case tables::BodyFamily::Slime:  // a jelly
      cairo_move_to(cr, 30, 96);
      cairo_curve_to(cr, 26, 50, 50, 34, 64, 34);
      cairo_curve_to(cr, 80, 34, 104, 50, 98, 96);
      cairo_close_path(cr);
      Body(cr, c, kInk);
      Gloss(cr, 50, 50, 12, 7, 0.8);
      break;
    case tables::BodyFamily::Flyer:  // a feather
      cairo_move_to(cr, 36, 100);
      cairo_curve_to(cr, 40, 60, 70, 30, 96, 24);
      cairo_curve_to(cr, 92, 56, 70, 86, 36, 100);
      cairo_close_path(cr);
      Body(cr, c, kInk);
      cairo_move_to(cr, 36, 100);
      cairo_line_to(cr, 86, 36);
      Inked(cr, Dark(c, 0.4), 2);
      break;
    case tables::BodyFamily::Golem:  // a core stone
      Stone(cr, c, true);
      break;
    default:  // a fang or a badge
      Poly(cr, {{44, 30}, {84, 30}, {70, 102}, {64, 104}, {58, 102}});
      Body(cr, Light(c, 0.45), kInk);
      break;
  }
}

// The dark window is painted first; with a null row it stays empty and the card is still complete.
void Card(cairo_t* cr, const tables::MonsterTable* row) {
  RoundRect(cr, 26, 16, 76, 98, 8);
  Body(cr, Hex(0xf4ead8), kInk);
  RoundRect(cr, 32, 22, 64, 64, 5);
  Set(cr, Hex(0x38405a));
  cairo_fill(cr);
  if (row) {
    cairo_save(cr);
    // Moves the origin to the window's corner, so the portrait and the clip shape can both count
    // from 0 to 64.
    cairo_translate(cr, 32, 22);
    RoundRect(cr, 0, 0, 64, 64, 5);
    // The clip keeps the portrait inside the rounded window. It lasts until the restore; without
    // that, the plate below would be shifted and cut away, as it lies under the window.
    cairo_clip(cr);
    DrawMonsterPortrait(cr, *row, 64);
    cairo_restore(cr);
  }
  RoundRect(cr, 36, 92, 56, 14, 4);
  Body(cr, Hex(0xc9a86a), kInk);
}

void Equipment(cairo_t* cr, int id, int tier) {
  const Rgb metal = TierMaterial(tier);
  // The last two digits of the id: one ending in 02 is variant 2.
  const int variant = id % 100;
  switch (items::EquipmentPart(id)) {
    case 1:
      Sword(cr, metal, Hex(0x5a3a22));
      break;
    case 2:
      Helmet(cr, metal);
      break;
    case 3:
      Gloves(cr, metal);
      break;
    case 4:
      Boots(cr, metal);
      break;
    case 5:
      Armour(cr, metal);
      break;
    case 6:
      Shield(cr, metal);
      break;
    case 7:
      Earring(cr, metal);
      break;
    case 8:
      Cloak(cr, metal);
      break;
    case 9:
      Pendant(cr, metal);
      break;
    case 10:
      Belt(cr, metal);
      break;
    case 11:
      Ring(cr, metal);
      break;
    default:
      // For every other part the variant picks the relic's colour, so this returns before the
      // marks below, which would read the same number in another sense.
      Relic(cr, variant, tier);
      return;
  }
  if (variant == 1)  // from the random box: stronger, and it shows
    for (auto [x, y, r] : {std::tuple{26.0, 28.0, 8.0}, {100.0, 96.0, 6.0}, {98.0, 30.0, 5.0}})
      Sparkle(cr, x, y, r);
  // Variant 2 carries a red seal with a star in the lower right corner, drawn last so that it
  // covers the picture.
  if (variant == 2) {
    Ellipse(cr, 100, 100, 11, 11);
    Body(cr, Hex(0xd9473b), kInk);
    Star(cr, 100, 100, 7, 3, 5);
    Body(cr, Hex(0xf2c14e), kInk);
  }
}

// Tests the two reward ids first, then the id ranges, then single ids. An id that matches nothing
// gets a plain grey stone, so a new material still has an icon before it has a picture of its own.
void Material(cairo_t* cr, const Content& content, int id) {
  if (id == items::kCoinReward) return Coins(cr);
  if (id == items::kCashReward) return Diamond(cr);
  // The rest of the id after the base is the monster's number: 3910123 is the card of monster 123,
  // and 3900123 its drop.
  if (id >= 3910000 && id < 3920000) return Card(cr, content.Monster(id - 3910000));
  if (id >= 3900000 && id < 3910000) return Drop(cr, content.Monster((id - 3900000)));
  // The hundreds digit is the tier: 3070300 gives 3. IconTier reads the same digit, so crystal and
  // frame agree.
  if (id >= 3070000 && id < 3080000) return Crystal(cr, TierMaterial((id / 100) % 10));
  switch (id) {
    case 3010000:
      return Stone(cr, Hex(0xe8542f), true);
    case 3011000:
      return Stone(cr, Hex(0x4f8fe8), true);
    case 3012000:
      return Stone(cr, Hex(0x5fd06a), true);
    case 3013000:
      return Stone(cr, Hex(0xf2c14e), true);
    case 3020000:
      return Shield(cr, Hex(0xc9d2de));
    case 3030000:
      return Stone(cr, Hex(0xe0904a), false);
    case 3040000:
      return Book(cr, Hex(0x3f6fc0));
    case 3040100:
      return Book(cr, Hex(0x8a4fd0));
    case 3040200:
      return Book(cr, Hex(0xd9473b));
    case 3050000:
      return Crystal(cr, Hex(0x5fc9b0));
    case 3060000:
      return Snack(cr);
    case 3060100:
      return Stone(cr, Hex(0xf0a8d8), true);
    case 3080000:
      return Ore(cr, Hex(0xd9884a));
    case 3081000:
      return Ore(cr, Hex(0xe3e9f0));
    case 3082000:
      return Ore(cr, Hex(0xf2c14e));
    case 3110000:
      return Charm(cr);
    case 3120000:
      return Ore(cr, Hex(0xffd24a));
    case 3120001:
      return Crystal(cr, Hex(0xf08ab0));
    case 3120002:
      return Wisp(cr, Hex(0x7fc8ff));
    default:
      return Stone(cr, Hex(0x9a8f86), false);
  }
}

// The last digit of a potion id is its grade, which sets the bottle's size here and the frame's
// colour through IconTier. A consumable that fits no test falls through to a small green potion.
void Consumable(cairo_t* cr, int id) {
  if (items::IsHpPotion(id)) return Potion(cr, Hex(0xe83b3b), id % 10);
  if (items::IsMpPotion(id)) return Potion(cr, Hex(0x3b6fe8), id % 10);
  if (id == items::kReturnScroll) return Scroll(cr, Hex(0x5fa14a), false);
  if (id == items::kTeleportScroll) return Scroll(cr, Hex(0x6a4fd0), true);
  if (items::IsBox(id)) {
    static constexpr Rgb kBoxes[] = {Hex(0xa8743f), Hex(0xe8542f), Hex(0x4f8fe8), Hex(0x8a4fd0)};
    // Two remainders work side by side: an id ending in 13 takes colour 1 and a gold ribbon, while
    // one ending in 20 takes colour 0 and a brown ribbon.
    return Box(cr, kBoxes[id % 4], id % 10 == 0 ? Hex(0x5a3a22) : Hex(0xf2c14e));
  }
  Potion(cr, Hex(0x5fd06a), 0);
}

void DrawIcon(cairo_t* cr, const Content& content, int id) {
  // The background fills the cell, so it has to come before the picture.
  IconBackground(cr, TierColour(IconTier(content, id)));
  switch (items::KindOf(id)) {
    case items::ItemKind::Equipment:
      return Equipment(cr, id, IconTier(content, id));
    case items::ItemKind::Consumable:
      return Consumable(cr, id);
    default:
      return Material(cr, content, id);
  }
}

}  // namespace

void IconBackground(cairo_t* cr, Rgb frame) {
  RoundRect(cr, 5, 5, 118, 118, 18);
  VerticalFill(cr, 5, 123, Hex(0x3d4557), Hex(0x1f212e), 1, PathAfter::Keep);
  // Ink 9 wide lies under a frame 5 wide on the same path, leaving 2 units of ink on both sides.
  // The path starts at 5 and the ink reaches 4.5 outwards, so it ends at 0.5 and stays inside the
  // cell.
  Inked(cr, kInk, 9);
  RoundRect(cr, 5, 5, 118, 118, 18);
  Inked(cr, frame, 5);
  RoundRect(cr, 10, 10, 108, 108, 14);
  Inked(cr, Light(frame, 0.5), 1);
}

// The equipment table is searched first and its own tier wins; other ids are read by their digits.
// Ids outside the listed ranges get 0.
int IconTier(const Content& content, int id) {
  for (const auto& e : content.equipment)
    if (e.id == id) return e.tier;
  if (items::IsHpPotion(id) || items::IsMpPotion(id)) return id % 10;
  if (items::IsBox(id)) return id % 10;
  if (id >= 3070000 && id < 3080000) return (id / 100) % 10;
  // The thousands digit plus one: 3080000 gives 1 and 3082000 gives 3.
  if (id >= 3080000 && id < 3083000) return 1 + (id / 1000) % 10;
  // Steps of two from the hundreds digit: 3040000, 3040100 and 3040200 give 1, 3 and 5.
  if (id >= 3040000 && id < 3041000) return 1 + 2 * ((id / 100) % 10);
  // Uses the hundreds digit of the monster's number, so a drop and a card of the same monster get
  // equal frames: 3900345 and 3910345 both give 3.
  if (id >= 3900000 && id < 3920000) return ((id % 10000) / 100) % 10;
  return 0;
}

// Icons follow table order, so a row added to the equipment table shifts the cells of all items
// after it. Empty tables give no sheet at all.
std::vector<SheetJob> ItemSheets(const Content& content) {
  std::vector<int> ids;
  for (const auto& r : content.equipment) ids.push_back(r.id);
  for (const auto& r : content.consume) ids.push_back(r.id);
  for (const auto& r : content.etc) ids.push_back(r.id);
  std::vector<SheetJob> jobs;
  for (size_t i = 0; i < ids.size(); ++i) {
    // True for i = 0, so a sheet exists before jobs.back() is first used.
    if (i % kIconsPerSheet == 0)
      jobs.push_back({"items_" + std::to_string(i / kIconsPerSheet), 1, {}});
    const int id = ids[i];
    // The callback runs after this function has returned. It copies the id but only refers to
    // content, so the caller must keep content alive until rendering is done.
    jobs.back().AddFill({tables::art::ItemIcon(id)}, kIconSize, kIconSize,
                        [&content, id](cairo_t* cr) { DrawIcon(cr, content, id); });
  }
  return jobs;
}

}  // namespace art_synth

#pragma once

// The colours of each theme (a region's look) and of the item tiers.
#include <array>
#include <string_view>

#include "tools/art_synth/Paint.h"

namespace art_synth {

struct ThemePalette {
  Rgb cloud;                // clouds, mist or smoke
  Rgb far, mid, nearShade;  // the backdrop's ridges and the near layer
  Rgb groundTop, soil, soilDark, platform;
  Rgb accent;                   // flowers, embers, crystals: the theme's bright touch
  Rgb ink;                      // every outline of the theme
  std::array<Rgb, 6> monsters;  // body colours of its monsters, by their place
};

// "1" to "6", or "dungeon" (also for any theme not known).
const ThemePalette& PaletteOf(std::string_view theme);
// A region 1 to 6; 0 for the event maps.
const ThemePalette& RegionPalette(int region);

// The frame colour of an item tier, as the item cells use it.
Rgb TierColour(int tier);
// The material an equipment tier is made of: wood, bronze, iron ... celestial.
Rgb TierMaterial(int tier);

// The outline of the interface and the icons.
inline constexpr Rgb kUiInk = Hex(0x161522);

}  // namespace art_synth

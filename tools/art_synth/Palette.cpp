/*
 * Maps a theme name, a region number or an item tier to the colours it is drawn in. PaletteOf and
 * RegionPalette index the same table, regions 1 to 6 first and the caves last, so the order of its
 * entries matters and RegionPalette(3) is the entry PaletteOf("3") gives. Both return references
 * into that constant table, which callers can keep. TierColour asks core::GameColor, while
 * TierMaterial uses a list held here.
 */
#include "tools/art_synth/Palette.h"

#include "core/screens/GameColor.h"

namespace art_synth {
namespace {

// Meadow, shore, volcano, snowfield, desert, sky ruins; then the caves of the event maps.
const std::array<ThemePalette, 7> kThemes = {{
    {Hex(0xffffff),
     Hex(0x9fcf9a),
     Hex(0x6fae62),
     Hex(0x3f7d3a),
     Hex(0x6cc04a),
     Hex(0x8a5a34),
     Hex(0x5e3b22),
     Hex(0xa27445),
     Hex(0xf6d04d),
     Hex(0x23301c),
     {Hex(0x7ed957), Hex(0xc9935a), Hex(0xe8e1d2), Hex(0x8c5a3c), Hex(0x6f8f4a), Hex(0x5c8a3a)}},
    {Hex(0xffffff),
     Hex(0x8fd0e0),
     Hex(0x4c9fc0),
     Hex(0x2f6f7f),
     Hex(0xf0dca0),
     Hex(0xd7b777),
     Hex(0xa9864e),
     Hex(0x9c7b52),
     Hex(0xff8a6a),
     Hex(0x1b2a3a),
     {Hex(0xe8694a), Hex(0x6fc3e8), Hex(0xf1f1ea), Hex(0xf08ab0), Hex(0x3fa38f), Hex(0x6a4fa3)}},
    {Hex(0x6e5a5a),
     Hex(0x7a3a32),
     Hex(0x52282a),
     Hex(0x2e1618),
     Hex(0x5a4a48),
     Hex(0x3f302e),
     Hex(0x2a1f1e),
     Hex(0x4e3c39),
     Hex(0xff7a1f),
     Hex(0x1e0d0c),
     {Hex(0xe8542f), Hex(0x7d7a7a), Hex(0xc23b22), Hex(0xffb33a), Hex(0x3a3344), Hex(0xd9441c)}},
    {Hex(0xffffff),
     Hex(0xc9dcf0),
     Hex(0x9fbcdc),
     Hex(0x6d8db0),
     Hex(0xf4f9ff),
     Hex(0x9aa9bf),
     Hex(0x6f7f98),
     Hex(0x8aa0bb),
     Hex(0x7fe0ff),
     Hex(0x1c2638),
     {Hex(0xe9eef5), Hex(0x6f8fd0), Hex(0xd8e4ef), Hex(0x9ee7ff), Hex(0x5f6f9f), Hex(0x8fd8ff)}},
    {Hex(0xfff3d8),
     Hex(0xe9c27f),
     Hex(0xd9a25a),
     Hex(0xa8743a),
     Hex(0xf0cf86),
     Hex(0xcf9f5a),
     Hex(0x9f7038),
     Hex(0xb98c55),
     Hex(0x3fc0a0),
     Hex(0x3a2614),
     {Hex(0xc0874a), Hex(0x5fa14a), Hex(0xb9a6d0), Hex(0xe0d3b0), Hex(0xd99a3a), Hex(0xf2c14e)}},
    {Hex(0xffffff),
     Hex(0xc2c8f0),
     Hex(0x9aa2dc),
     Hex(0x6a70b0),
     Hex(0xe8ecff),
     Hex(0xb7a98f),
     Hex(0x857a68),
     Hex(0xc9c0aa),
     Hex(0xffe27a),
     Hex(0x24233f),
     {Hex(0xf4f4ff), Hex(0x4f6fc0), Hex(0xb8b0a0), Hex(0x8a6fd8), Hex(0xe8d9a0), Hex(0xfff0b0)}},
    {Hex(0x5a5478),
     Hex(0x3a3452),
     Hex(0x2a2640),
     Hex(0x1b1830),
     Hex(0x6a6488),
     Hex(0x48425f),
     Hex(0x302b44),
     Hex(0x5d5675),
     Hex(0x9f7bff),
     Hex(0x0e0c18),
     {Hex(0x9a7a5a), Hex(0x8a8f99), Hex(0x6fbf5a), Hex(0xd9c28f), Hex(0xc06fe0), Hex(0x7a5fa0)}},
}};

// Wood, bronze, iron, steel, silver, gold, mithril, crystal, dragon, celestial.
constexpr std::array<Rgb, 10> kMaterials = {
    Hex(0xa8743f), Hex(0xc07f3f), Hex(0x8f959f), Hex(0xb9c4d1), Hex(0xe3e9f0),
    Hex(0xf2c14e), Hex(0x7fd9e9), Hex(0xc0a6f5), Hex(0xd9473b), Hex(0xfff1a8)};

}  // namespace

const ThemePalette& PaletteOf(std::string_view theme) {
  // Only a single character from 1 to 6 picks a region: "3" gives index 2. An empty name, "10" or
  // "dungeon" falls through to the caves at index 6.
  if (theme.size() == 1 && theme[0] >= '1' && theme[0] <= '6')
    return kThemes[static_cast<size_t>(theme[0] - '1')];
  return kThemes[6];
}

const ThemePalette& RegionPalette(int region) {
  // Region 0, a negative number or 7 and above gives the caves, so the index stays inside the
  // table.
  return region >= 1 && region <= 6 ? kThemes[static_cast<size_t>(region - 1)] : kThemes[6];
}

Rgb TierColour(int tier) {
  // The tier is passed on as it is, without the range check TierMaterial makes; the channels are
  // then brought from 0-255 to 0-1.
  const core::Color32 c = core::GameColor::LevelColor_Slot(tier);
  return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

Rgb TierMaterial(int tier) {
  // A tier outside 0 to 9 becomes wood, the first entry: 5 gives gold, while 10 and -1 both give
  // wood.
  return kMaterials[static_cast<size_t>(tier >= 0 && tier < 10 ? tier : 0)];
}

}  // namespace art_synth

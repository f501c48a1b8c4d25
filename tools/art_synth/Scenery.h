#pragma once

// The maps' look per theme: ground, earth and platform tiles and the three parallax
// layers; and the world map.
#include <vector>

#include "tools/art_synth/Content.h"
#include "tools/art_synth/Sheet.h"

namespace art_synth {

std::vector<SheetJob> ScenerySheets(const Content& content);
SheetJob WorldMapSheet();

}  // namespace art_synth

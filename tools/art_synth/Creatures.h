#pragma once

// The monsters, drawn from five body families in their region's colours, and the pet.
#include <vector>

#include "tools/art_synth/Content.h"
#include "tools/art_synth/Sheet.h"

namespace art_synth {

// One sheet for each region's monsters and one for the event maps'.
std::vector<SheetJob> MonsterSheets(const Content& content);
// A small picture of a monster for its card's icon, filling a box of the given size.
void DrawMonsterPortrait(cairo_t* cr, const tables::MonsterTable& row, double size);
SheetJob PetSheet();

}  // namespace art_synth

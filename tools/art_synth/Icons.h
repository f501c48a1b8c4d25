#pragma once

// Item icons: the picture by the item's kind, in a cell framed in its tier's colour.
#include <cairo.h>

#include "tools/art_synth/Content.h"
#include "tools/art_synth/Paint.h"
#include "tools/art_synth/Sheet.h"

namespace art_synth {

inline constexpr int kIconSize = 128;

// The dark rounded cell of an icon with its frame in the given colour.
void IconBackground(cairo_t* cr, Rgb frame);
// The tier an item's frame shows: the equipment's own, a grade for the graded
// consumables and materials, 0 for the rest.
int IconTier(const Content& content, int id);

// Every item's icon, from the three item tables.
std::vector<SheetJob> ItemSheets(const Content& content);

}  // namespace art_synth

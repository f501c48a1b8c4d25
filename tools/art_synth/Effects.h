#pragma once

// Skill effects and icons, the effects round the character, the loot, the portal and
// the damage-number glyphs.
#include <vector>

#include "tools/art_synth/Content.h"
#include "tools/art_synth/Sheet.h"

namespace art_synth {

std::vector<SheetJob> SkillSheets(const Content& content);
// Level-up, dash, teleport, the boss warning, the coin, the loot's glow and the portal.
SheetJob EffectSheet();
SheetJob DamageSheet();

}  // namespace art_synth

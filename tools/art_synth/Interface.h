#pragma once

// The interface: panel frames, buttons, tabs, the on-screen stick and buttons, the
// currency icons and the quest, achievement and guide icons.
#include "tools/art_synth/Sheet.h"

namespace art_synth {

SheetJob InterfaceSheet();

}  // namespace art_synth

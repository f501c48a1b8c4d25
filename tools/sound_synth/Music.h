#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sound_synth/Wave.h"

namespace sound_synth {

// The music loops by resource path: "BGM/title" and "BGM/region_1" to "BGM/region_6".
std::vector<std::pair<std::string, Wave>> MakeMusic();

}  // namespace sound_synth

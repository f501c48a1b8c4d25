#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sound_synth/Wave.h"

namespace sound_synth {

// Every effect clip by its resource path under the sound folder ("SFX/ok"), and in
// development builds the sound test's clip.
std::vector<std::pair<std::string, Wave>> MakeEffects();

}  // namespace sound_synth

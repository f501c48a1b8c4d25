#pragma once

// The animation controllers that come with the art: the character's poses in the
// animator's "DirectionX"/"DirectionY" blend, the monsters', the pet's and the coin's,
// as JSON files the controller loader reads.
#include <string>
#include <utility>
#include <vector>

#include "tools/art_synth/Content.h"

namespace art_synth {

// Each controller's file, relative to the art folder, and its text.
std::vector<std::pair<std::string, std::string>> Controllers(const Content& content);

}  // namespace art_synth

#pragma once

#include <string>

#include "platform/engine/Random.h"

namespace items {

// A new random UUID (version 4) in its 36-character text form: 32 lower-case
// hexadecimal digits in groups of 8-4-4-4-12, drawn from the given source.
std::string NewItemUid(engine::Random& random);

}  // namespace items

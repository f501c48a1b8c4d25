#pragma once

#include <vector>

#include "platform/engine/Config.h"

namespace core {

// Every setting the game reads, with its default; docs/configuration.md lists them.
std::vector<engine::ConfigKey> GameConfigKeys();

}  // namespace core

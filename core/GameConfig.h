#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Config.h"

namespace core {

// Every setting the game reads, with its default; docs/configuration.md lists them.
std::vector<engine::ConfigKey> GameConfigKeys();

// A link's address as the configuration gives it, checked when read: an empty one
// stays empty, and one that is not an http or https address (a file, a script, blanks)
// becomes empty with a warning that names where it was set, so that it opens nothing.
std::string WebAddressSetting(const engine::Config& config, std::string_view name);

}  // namespace core

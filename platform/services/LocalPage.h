#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services {

// The file address of a page that ships with the game: only an existing regular
// file named *.html, its path made absolute and percent-encoded. Empty otherwise.
std::optional<std::string> LocalPageUrl(const std::filesystem::path& file);

}  // namespace services

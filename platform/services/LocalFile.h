#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services {

// Small device-local files of the services (the backend session, the local
// games-platform profile), kept beside the preferences but outside that store.

// Writes through a temporary file and a rename, so a crash leaves the old text
// or the new one. The file is readable by its owner only. False on failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string* error = nullptr);
// Empty when the file does not exist or cannot be read.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                         size_t maxBytes = 65536);

}  // namespace services

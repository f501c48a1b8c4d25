#pragma once

// The program's one log of warnings and errors, kept in every build: each line holds the
// time, the level, the room that wrote it and the message, and goes to standard error and,
// once the program names one, to a log file that is rotated as it grows. A development
// build's debug log writes here too, at the info level.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace logging {

enum class Level { Info, Warning, Error };

// The log file is rotated once it passes this size; so many files are kept in all (the
// file itself and its older copies name.1.log, name.2.log, ...).
inline constexpr size_t kRotateBytes = 1024 * 1024;
inline constexpr size_t kKeptFiles = 3;

// One line; line breaks inside the message become blanks, so a line is always one entry.
void Write(Level level, std::string_view room, std::string_view message);

inline void Warn(std::string_view room, std::string_view message) {
  Write(Level::Warning, room, message);
}
inline void Error(std::string_view room, std::string_view message) {
  Write(Level::Error, room, message);
}
// The message made from "{}" placeholders, as fmt formats them.
template <class A, class... R>
void Warn(std::string_view room, fmt::format_string<A, R...> format, A&& a, R&&... rest) {
  Write(Level::Warning, room, fmt::format(format, std::forward<A>(a), std::forward<R>(rest)...));
}
template <class A, class... R>
void Error(std::string_view room, fmt::format_string<A, R...> format, A&& a, R&&... rest) {
  Write(Level::Error, room, fmt::format(format, std::forward<A>(a), std::forward<R>(rest)...));
}

// Lines from now on go to `file` as well (its folder must exist). Returns why it cannot be
// written, or "" when it is open; the lines still go to standard error either way.
std::string SetFile(const std::filesystem::path& file, size_t rotateBytes = kRotateBytes,
                    size_t keptFiles = kKeptFiles);
// Lines go to standard error only again; the file is closed.
void CloseFile();

}  // namespace logging

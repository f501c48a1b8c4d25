#pragma once

#include <string_view>

namespace core {

// The lines a player's run keeps in every build: a save that was not written, a
// cloud transfer undone, content that could not be replaced. Every such line leaves
// the game here, as an error of the game's log (platform/logging). `room` names the
// part of the game that writes it ("save", "cloud", "content").
void LogProblem(std::string_view room, std::string_view message);

}  // namespace core

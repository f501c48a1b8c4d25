#include "core/ProblemLog.h"

#include <cstdio>

#include "platform/engine/DebugLog.h"

namespace core {

void LogProblem(std::string_view room, std::string_view message) {
  // A development build's debug log already goes to standard error (or a test's sink).
  if constexpr (engine::kDevelopmentBuild) {
    engine::DebugLog::LogError(room, ": ", message);
  } else {
    std::fprintf(stderr, "Quomb RPG: %.*s: %.*s\n", static_cast<int>(room.size()), room.data(),
                 static_cast<int>(message.size()), message.data());
  }
}

}  // namespace core

/*
 * Passes problem lines to the shared logger at error level.
 */
#include "core/ProblemLog.h"

#include "platform/logging/Log.h"

namespace core {

void LogProblem(std::string_view room, std::string_view message) {
  logging::Error(room, message);
}

}  // namespace core

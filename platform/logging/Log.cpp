#include "platform/logging/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace logging {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %l %v";

// The one logger of the process. The file slot holds the log file, or nothing before the
// program names one; it takes its own lock, so the file can change while others write.
struct Logger {
  std::shared_ptr<spdlog::sinks::dist_sink_mt> fileSlot =
      std::make_shared<spdlog::sinks::dist_sink_mt>();
  spdlog::logger logger{"quomb-rpg", {std::make_shared<spdlog::sinks::stderr_sink_mt>(), fileSlot}};

  Logger() {
    logger.set_pattern(kPattern);
    logger.set_level(spdlog::level::info);
    // Warnings and errors are few, and the last before a crash matters most.
    logger.flush_on(spdlog::level::info);
  }
};

Logger& TheLogger() {
  static Logger logger;
  return logger;
}

spdlog::level::level_enum SpdLevel(Level level) {
  switch (level) {
    case Level::Error:
      return spdlog::level::err;
    case Level::Warning:
      return spdlog::level::warn;
    default:
      return spdlog::level::info;
  }
}

}  // namespace

void Write(Level level, std::string_view room, std::string_view message) {
  std::string line;
  line.reserve(room.size() + message.size() + 3);
  line += '[';
  line += room;
  line += "] ";
  for (char c : message) line += c == '\n' || c == '\r' ? ' ' : c;
  TheLogger().logger.log(SpdLevel(level), line);
}

std::string SetFile(const std::filesystem::path& file, size_t rotateBytes, size_t keptFiles) {
  Logger& l = TheLogger();
  try {
    // The sink counts the older copies only; the file itself is one of those kept.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        file.string(), rotateBytes, keptFiles > 0 ? keptFiles - 1 : 0);
    sink->set_pattern(kPattern);
    l.fileSlot->set_sinks({sink});
    return "";
  } catch (const spdlog::spdlog_ex& e) {
    l.fileSlot->set_sinks({});
    return e.what();
  }
}

void CloseFile() {
  TheLogger().fileSlot->set_sinks({});
}

}  // namespace logging

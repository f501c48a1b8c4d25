/*
 * Sends debug lines to the installed sink or, when there is none, to the program's log. Emit is
 * the common end of every route, and one mutex guards both the sink and its replacement, so lines
 * from several threads reach a sink one at a time.
 */
#include "platform/engine/DebugLog.h"

#include <mutex>

#include "platform/logging/Log.h"

namespace engine {
namespace {

std::mutex& SinkMutex() {
  // Made on first use, so logging works even while other static objects are being built.
  static std::mutex m;
  return m;
}

DebugLog::Sink& CurrentSink() {
  static DebugLog::Sink sink;
  return sink;
}

logging::Level LogLevel(DebugLog::Level level) {
  switch (level) {
    case DebugLog::Level::Warning:
      return logging::Level::Warning;
    case DebugLog::Level::Error:
      return logging::Level::Error;
    default:
      return logging::Level::Info;
  }
}

}  // namespace

void DebugLog::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  CurrentSink() = std::move(sink);
}

void DebugLog::Emit(Level level, std::string_view text) {
  // The lock is held while the sink runs, so a sink must not log through DebugLog or call SetSink.
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(level, text);
    return;
  }
  logging::Write(LogLevel(level), "debug", text);
}

void DebugLog::EmitLine(Vec3 from, Vec3 to, Color color) {
  std::ostringstream out;
  out << "line (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ") colour ("
      << color.r << ", " << color.g << ", " << color.b << ")";
  Emit(Level::Info, out.str());
}

// "{1}-{0}" with the arguments a and b gives "b-a". A brace without a number inside, or with an
// index past the arguments, is copied as it stands.
std::string DebugLog::Format(std::string_view format, std::initializer_list<std::string> args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        size_t index = 0;
        bool digits = close > i + 1;
        for (size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') digits = false;
          index = index * 10 + static_cast<size_t>(format[k] - '0');
        }
        if (digits && index < args.size()) {
          out += *(args.begin() + index);
          // The loop's own step then moves past the closing brace.
          i = close;
          continue;
        }
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace engine

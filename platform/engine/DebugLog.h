#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"

namespace engine {

#ifdef QUOMB_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

// The game's debug log. Every call compiles to nothing in a release build; in a
// development build lines go to the program's log (platform/logging) under the room
// "debug", or to a sink a test installs.
class DebugLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... A>
  static void Log(A&&... parts) {
    if constexpr (kDevelopmentBuild) Emit(Level::Info, Join(std::forward<A>(parts)...));
  }
  template <class... A>
  static void LogWarning(A&&... parts) {
    if constexpr (kDevelopmentBuild) Emit(Level::Warning, Join(std::forward<A>(parts)...));
  }
  template <class... A>
  static void LogError(A&&... parts) {
    if constexpr (kDevelopmentBuild) Emit(Level::Error, Join(std::forward<A>(parts)...));
  }
  // "{0}" style placeholders, replaced by the arguments in order.
  template <class... A>
  static void LogFormat(std::string_view format, A&&... args) {
    if constexpr (kDevelopmentBuild) Emit(Level::Info, Format(format, {ToText(args)...}));
  }
  static void DrawLine(Vec3 from, Vec3 to, Color color = {}) {
    if constexpr (kDevelopmentBuild) EmitLine(from, to, color);
  }

  // Replaces the program's log as the sink; an empty function restores it. Development
  // builds only.
  static void SetSink(Sink sink);

  static std::string Format(std::string_view format, std::initializer_list<std::string> args);

 private:
  template <class T>
  static std::string ToText(const T& v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  template <class... A>
  static std::string Join(A&&... parts) {
    std::ostringstream out;
    ((out << parts), ...);
    return out.str();
  }
  static void Emit(Level level, std::string_view text);
  static void EmitLine(Vec3 from, Vec3 to, Color color);
};

}  // namespace engine

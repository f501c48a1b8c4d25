// Feeds arbitrary bytes to the text readers: time texts, numbers and the
// configuration file. Every input must be refused or read, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Config.h"
#include "platform/engine/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto t = engine::ParseTime(text)) {
    if (engine::FormatTime(*t) != text) __builtin_trap();
  }
  (void)engine::ParseDouble(text);
  (void)engine::ParseInt32(text);
  engine::Config config({{"port", 13, false, ""}, {"devRun", false, true, ""}}, false);
  try {
    (void)config.LoadText(text);
  } catch (const engine::ConfigError&) {
  }
  return 0;
}

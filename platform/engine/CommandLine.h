#pragma once

// A program's command line, read by CLI11 the same way in the game and in every tool:
// an option takes its value as "--name value" or "--name=value", a repeated option's
// last value holds, -h/--help lists every option, and a mistake ends the program with
// status 2, what was wrong and the help on standard error. Header-only, so that the
// tools built without the engine library can use it too.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Format.h"

namespace engine {

// How reading the command line ended the program: status 0 after --help or --version,
// `text` going to standard output; status 2 after a mistake, `text` going to standard
// error.
struct CommandLineEnd {
  int status = 0;
  std::string text;
};

class CommandLine : public CLI::App {
 public:
  CommandLine(std::string program, std::string description)
      : CLI::App(std::move(description), std::move(program)) {
    option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    set_help_flag("-h,--help", "print this help and exit");
  }

  // Reads argv into the options declared; empty when the program goes on. The line
  // that says what was wrong starts with `errorPrefix`.
  std::optional<CommandLineEnd> Read(int argc, const char* const* argv,
                                     std::string_view errorPrefix) {
    try {
      parse(argc, argv);
      return std::nullopt;
    } catch (const CLI::CallForHelp&) {
      return CommandLineEnd{0, help()};
    } catch (const CLI::CallForVersion& e) {
      return CommandLineEnd{0, std::string(e.what()) + "\n"};
    } catch (const CLI::ParseError& e) {
      return CommandLineEnd{2, std::string(errorPrefix) + e.what() + "\n" + help()};
    }
  }

  // An option holding a whole number from `low` to `high`, read as ParseInt reads it:
  // decimal only, where CLI11's own reading would take 010 as octal 8 and 0x10 as 16.
  // Anything else is the mistake `need`.
  template <class T>
  CLI::Option* AddWholeNumber(const std::string& name, T& target, T low, T high, std::string need,
                              const std::string& description) {
    auto read = [&target, low, high, need = std::move(need)](const std::string& text) {
      std::optional<int64_t> value = ParseInt(text);
      if (!value || *value < low || *value > high) throw CLI::ValidationError(need);
      target = static_cast<T>(*value);
    };
    return add_option_function<std::string>(name, read, description)->type_name("N");
  }
};

// Prints the text where it belongs; the status to end the program with.
inline int Finish(const CommandLineEnd& end) {
  std::fputs(end.text.c_str(), end.status == 0 ? stdout : stderr);
  return end.status;
}

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>

namespace app {

// A reason the game cannot start, told in one line: what is wrong, where (the file,
// folder or display it is about, and the details there), and what the player can do:
// "<problem>: <where>; <remedy>". The program says it, shows it in its window when
// one is open, and ends with status 1.
class StartupFailure : public std::runtime_error {
 public:
  StartupFailure(const std::string& problem, const std::string& where, const std::string& remedy)
      : std::runtime_error(problem + ": " + where + "; " + remedy) {}
};

}  // namespace app

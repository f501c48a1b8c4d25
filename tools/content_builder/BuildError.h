#pragma once

#include <string>

namespace content_builder {

// One fault of a CSV file, at a line and a character column (both from 1).
struct BuildError {
  std::string file;
  int line = 1;
  int column = 1;
  std::string message;

  // "file:line:column: message", the form compilers and editors understand.
  std::string ToString() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
  }
};

}  // namespace content_builder

#pragma once

#include <string>
#include <vector>

#include "platform/services/EmbeddedStore.h"

namespace admin {

// Runs one command against the store; returns the exit status. Output goes to
// standard output, complaints to standard error.
int RunCommand(services::EmbeddedStore& store, const std::vector<std::string>& args);

extern const char* const kCommandHelp;

}  // namespace admin

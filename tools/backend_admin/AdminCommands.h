#pragma once

#include <string>
#include <vector>

#include "tools/backend_admin/AdminStore.h"

namespace admin {

// Runs one command against the store; returns the exit status. Output goes to
// standard output, complaints to standard error.
int RunCommand(AdminStore& store, const std::vector<std::string>& args);

extern const char* const kCommandHelp;

}  // namespace admin

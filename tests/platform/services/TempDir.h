#pragma once

#include "tests/support/TempDir.h"

namespace servicestest {
using TempDir = testsupport::TempDir;
}  // namespace servicestest

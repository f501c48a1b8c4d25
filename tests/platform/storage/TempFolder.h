#pragma once

#include "tests/support/TempDir.h"

namespace testing_support {
using TempFolder = testsupport::TempDir;
}  // namespace testing_support

#include "tables/Accessors.h"

namespace tables {

// Constant-initialised, so they exist before any code that could use them runs.
#define QUOMB_DEFINE_FACTORY(factory, table, ...) \
  constinit TableFactory<D_##table> AccessorBase::_factory##factory##_PFS;
QUOMB_TABLES(QUOMB_DEFINE_FACTORY)
#undef QUOMB_DEFINE_FACTORY

}  // namespace tables

#pragma once

#include <string_view>

namespace services {

enum class Access { Read, Write, Delete, Query };

// Who may do what in the document store, as a hosted backend's rules file would
// say it. Nobody who is not signed in may do anything; the operators' collections
// ("version", "event", "banned") are written only by the admin tool, which does not
// go through these rules.
//   "version", "event": any signed-in player reads and queries; nobody writes.
//   "banned": read only by the account the document names; nobody writes.
//   "cloud":  read, written and deleted only by its owner.
//   "rank":   any signed-in player reads and queries; written and deleted only by
//             the owner its id names (the account id, "_", then the slot number, 0 to
//             2, so that one account holds at most three entries).
//   anything else: refused.
bool IsAllowed(Access access, std::string_view collection, std::string_view id,
               std::string_view uid);

}  // namespace services

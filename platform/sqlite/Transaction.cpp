#include "platform/sqlite/Transaction.h"

#include <sqlite3.h>

#include "platform/sqlite/Error.h"

namespace sqlite {

Transaction::Transaction(Connection& db) : db_(db) {
  db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // SQLite itself ends a transaction that some errors (a full disk, say) break off.
  if (!open_ || sqlite3_get_autocommit(db_.handle())) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (const Error&) {
    // Nothing more can be done here; SQLite rolls back when the file is closed.
  }
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace sqlite

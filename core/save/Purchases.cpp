/*
 * Scans the purchase list linearly; Record asks Has first, so recording the same id twice adds one
 * row.
 */
#include "core/save/Purchases.h"

#include <algorithm>

#include "core/save/Database.h"

namespace core::Purchases {

bool Has(const Database& db, int id) {
  return std::any_of(db.purchase.begin(), db.purchase.end(),
                     [id](const tables::PurchaseList& p) { return p.id == id; });
}

void Record(Database& db, int id) {
  if (!Has(db, id)) db.purchase.emplace_back(id);
}

}  // namespace core::Purchases

#pragma once

namespace core {

class Database;

// The permanent purchase list of the save: what was bought or unlocked, by purchase id
// (100 + tier: a first cash purchase used, 200 + pack, 300 to 303 the passes, 400 + k
// a limited package, 500 + c costume c owned). Ids are never removed.
namespace Purchases {

// Whether the save records purchase `id`.
bool Has(const Database& db, int id);
// Records purchase `id` unless it is recorded already: the one writer of the list,
// for the game's own sales and the store's grants. It does not save; the caller saves
// after its own steps.
void Record(Database& db, int id);

}  // namespace Purchases
}  // namespace core

/*
 * Looks up a map's reader by id and runs it on every check, so the answer follows the file's
 * present state.
 */
#include "field/maps/MapCatalog.h"

#include <utility>

#include "core/ProblemLog.h"

namespace field {

void MapCatalog::Add(int mapId, Reader read) {
  readers_[mapId] = std::move(read);
  // A newly added reader may have other faults, so the map may report once more.
  reported_.erase(mapId);
}

std::vector<std::string> MapCatalog::Faults(int mapId) const {
  auto it = readers_.find(mapId);
  if (it == readers_.end()) return {MapFile::PathOf(mapId, {}).string() + ": no such map"};
  return it->second().errors;
}

bool MapCatalog::Check(int mapId) {
  const std::vector<std::string> faults = Faults(mapId);
  if (faults.empty()) return true;
  // insert succeeds only the first time, which keeps repeated attempts from repeating the report.
  if (reported_.insert(mapId).second)
    for (const auto& fault : faults) {
      if (report)
        report(fault);
      else
        core::LogProblem("map", fault + "; it is not entered");
    }
  return false;
}

}  // namespace field

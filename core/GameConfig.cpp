#include "core/GameConfig.h"

namespace core {

std::vector<engine::ConfigKey> GameConfigKeys() {
  return {
      {"dataFolder", "", false,
       "Per-user data folder; empty means $XDG_DATA_HOME/quomb-rpg (~/.local/share/quomb-rpg)."},
      {"devRun", false, true,
       "Development run: turns on the game's development switches. Development builds only."},
      {"liveUpdateAsset", "", true,
       "Replacement content asset the table store reloads from at start when the live update "
       "switch (SystemManager.sheet_LiveUpdate) is set. Development builds only."},
  };
}

}  // namespace core

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace testing_support {

// Texts a run takes from the outside world (an account id a backend made up) and
// what stands for them in the state, so that two runs compare on the game alone.
using StandIns = std::vector<std::pair<std::string, std::string>>;

// What a run of the game has come to, in a form two runs can compare: the clocks and
// the active scenes, every random source's state, Database's live fields with the
// current character and the item store, the stored save decoded, and every object's
// depth, name, tag, layer, active flag and position. Floats are written exactly;
// nothing depends on pointer values or on the wall clock.
std::string StateText(engine::World& world, const StandIns& standIns = {});
// FNV-1a over StateText, as 16 hex digits.
std::string StateHash(engine::World& world, const StandIns& standIns = {});

}  // namespace testing_support

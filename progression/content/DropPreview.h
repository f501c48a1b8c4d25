#pragma once

namespace engine {
class Object;
}

namespace progression {

// The preview of a dungeon or mine panel: the 11 cells (children 0 to 10 of the panel's
// child 4) hidden, then one shown for each material the monster drops, in the order of
// the drop table, each with count 0. Rows past the cells are left out.
void ShowDropPreview(engine::Object& panel, int monster);

}  // namespace progression

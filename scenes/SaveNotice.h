#pragma once

namespace core {
class Database;
}
namespace engine {
class Object;
}

namespace scenes {

// Tells the player once when saves begin to fail: a message in the field, where the
// message panels are; before the field exists (the start-up chain, the slots), a
// panel of its own on the kept root, whose Retry saves again at once. The panel
// stays until a save works. Call it while the kept root is being built.
void InstallSaveNotice(engine::Object& root, core::Database& db);

}  // namespace scenes

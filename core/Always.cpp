/*
 * Lets the first object to wake in a world claim the shared slot, and destroys later claimants
 * there.
 */
#include "core/Always.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace core {

void Always::Awake() {
  Always* kept = instance.Get();
  if (kept && &kept->world() == &world() && kept != this) {
    world().Destroy(&object());
    return;
  }
  instance = ref<Always>();
  world().KeepAcrossLoads(&object());
}

}  // namespace core

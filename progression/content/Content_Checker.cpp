/*
 * Gathers the map's tagged monsters once at start, then looks through them each frame until none
 * is alive and tells Content of the clear. Monsters that appear later are not waited for.
 */
#include "progression/content/Content_Checker.h"

#include "field/monsters/Monster.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "progression/content/Content.h"

namespace progression {

void Content_Checker::Start() {
  for (engine::Object* o : world().FindObjectsWithTag(field::Monster::kTag))
    monsters_.push_back(o->ref());
  if (const Content* content = Content::Instance()) content->Desc(dungeonId);
}

void Content_Checker::Update() {
  if (cleared_ || monsters_.empty()) return;
  for (const auto& ref : monsters_) {
    const engine::Object* o = ref.Get();
    const field::Monster* m = o ? o->GetComponent<field::Monster>() : nullptr;
    // One living monster settles the frame; a reference without an object or Monster component
    // counts as dead.
    if (m && !m->die) return;
  }
  cleared_ = true;
  if (Content* content = Content::Instance()) content->Clear();
}

}  // namespace progression

/*
 * Binds one row of a claim window to its widgets and writes the row's state into them. Find looks
 * the parts up and keeps refs; each setter then gets the part from its ref and does nothing when
 * there is none, so a row lacking one part still shows the others.
 */
#include "progression/RewardRow.h"

#include <utility>

#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace progression {
namespace {

constexpr engine::Color kClaimable{1, 1, 1, 1};

// Null in gives null out, so lookups can be chained: without a slider both nested calls in Find
// return null and countText stays empty.
engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

template <class C>
engine::Ref<C> RefTo(const engine::Object* o) {
  C* c = o ? o->GetComponent<C>() : nullptr;
  return c ? c->template ref<C>() : engine::Ref<C>();
}

}  // namespace

RewardRow RewardRow::Find(engine::Object& row) {
  RewardRow r;
  r.title = RefTo<ui::Text>(Child(&row, 0));
  engine::Object* slider = row.FindChild("Slider");
  r.slider = RefTo<ui::Slider>(slider);
  r.countText = RefTo<ui::Text>(Child(Child(slider, 1), 1));
  r.slot = RefTo<items::Slot>(row.FindChild("Slot"));
  r.button = RefTo<ui::Button>(row.FindChild("Button"));
  if (engine::Object* clear = row.FindChild("Clear")) r.clear = clear->ref();
  return r;
}

// The count is tested first, so 0 of 0 gives 0 but 1 of 0 gives 1. The result is not capped here:
// 15 of 10 gives 1.5.
float RewardRow::Fill(int count, int require) {
  if (count <= 0) return 0;
  if (require <= 0) return 1;
  return static_cast<float>(count) / static_cast<float>(require);
}

bool RewardRow::WindowShown(const engine::Component& row) {
  // Rows of hidden windows ask every frame: one walk up finds the outermost canvas.
  ui::Canvas* root = nullptr;
  // Each canvas met replaces the one before, so the last found is the outermost. A row under no
  // canvas counts as hidden.
  for (const engine::Object* o = &row.object(); o; o = o->parent())
    if (auto* c = o->GetComponent<ui::Canvas>()) root = c;
  return root && root->shown();
}

void RewardRow::SetTitle(std::string text) const {
  if (ui::Text* t = title.Get()) t->text = std::move(text);
}

void RewardRow::SetProgress(float fill, int count, int require) const {
  if (ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(fill);
  if (ui::Text* t = countText.Get())
    t->text = std::to_string(count) + "/" + std::to_string(require);
}

void RewardRow::SetClaimable(bool claimable, engine::Color waiting) const {
  ui::Button* b = button.Get();
  if (!b) return;
  // A button without an image skips only the colour; it is still enabled or disabled below.
  if (auto* image = b->object().GetComponent<ui::Image>())
    image->color = claimable ? kClaimable : waiting;
  b->SetInteractable(claimable);
}

void RewardRow::ShowClear(bool shown) const {
  if (engine::Object* c = clear.Get()) c->SetActive(shown);
}

}  // namespace progression

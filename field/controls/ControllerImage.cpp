/*
 * Copies the saved quick slots onto a row of buttons, skipping any button that has no image on its
 * first child. It works from the save alone, so the static form serves any row.
 */
#include "field/controls/ControllerImage.h"

#include "core/save/Database.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace field {

void ControllerImage::ButtonImage() {
  QuickSlotIcons(button);
}

void ControllerImage::QuickSlotIcons(const std::vector<engine::Ref<engine::Object>>& button) {
  const core::Database* db = core::Database::Instance();
  const SkillManager* skills = SkillManager::Instance();
  if (!db || !db->slot) return;
  const auto& entries = db->slot->skillButton;
  // The shorter list sets the end: eight buttons against nine entries leave the ninth entry
  // undrawn.
  for (size_t i = 0; i < button.size() && i < entries.size(); ++i) {
    const engine::Object* b = button[i].Get();
    ui::Image* icon =
        b && !b->children().empty() ? b->children()[0]->GetComponent<ui::Image>() : nullptr;
    if (!icon) continue;
    const int skill = entries[i] - 1;
    const bool shown = entries[i] != 0 && skills && skills->Has(skill);
    const std::string& path = shown ? skills->icon[static_cast<size_t>(skill)] : std::string();
    // Controller asks for this every frame, so the sprite is set only when its path differs. Alpha
    // hides a slot that has no icon.
    if (icon->sprite.path != path) icon->SetSprite(path);
    icon->SetAlpha(shown ? 1.0f : 0.0f);
  }
}

}  // namespace field

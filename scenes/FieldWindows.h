#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace field {
class Pet;
class SkillButtonManager;
class StatusText;
}  // namespace field

namespace scenes {

// The field's own windows, closed: the character sheet, the skill panel with its
// eight quick slots and the pet panel with the automatic potions' sliders. The menu
// opens them and carries the skill panel's new-skill marker.
struct FieldWindows {
  field::StatusText* status = nullptr;
  field::SkillButtonManager* skills = nullptr;
  field::Pet* pet = nullptr;
};

FieldWindows AddFieldWindows(engine::World& world, engine::Object* root);

// The HP, MP and experience bars of the HUD.
void AddStatusBars(engine::Object* hud);

}  // namespace scenes

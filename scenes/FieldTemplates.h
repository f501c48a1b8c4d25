#pragma once

#include <string>
#include <vector>

#include "field/skills/SkillManager.h"
#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// The templates the map set-up makes in every map scene, one builder file each.
namespace scenes {

// The player character and its dash, teleport and level-up effects.
void RegisterPlayerTemplates(engine::World& world);
// The standing look of a costume (0 to 4) as the figure wears it, for previews; the
// basic look for a number outside them.
video::Sprite CostumeLook(int costume);
// The map camera and the background layers.
void RegisterCameraTemplates(engine::World& world);
// The boss's warning, its hit and the effect it shows on the player.
void RegisterMonsterTemplates(engine::World& world);
// The skills, their hit effects, the damage object and the damage number.
void RegisterSkillTemplates(engine::World& world);
// The loot of monster drops.
void RegisterLootTemplate(engine::World& world);

// A monster as a map places it: the object named `name` (which carries the monster's
// id) with its parts and children, standing on the ground half a unit below `at`. A
// monster that does not respawn has no MonsterSpawn: once dead it stays dead.
engine::Object* BuildMonster(engine::World& world, engine::Object* parent, const std::string& name,
                             engine::Vec2 at, bool respawn = true);

// The skill templates in skill-index order, and the icon of each.
std::vector<std::string> SkillTemplates();
std::vector<std::string> SkillIcons();
// The hit box of each skill template, in skill-index order.
std::vector<field::SkillManager::Reach> SkillReaches();

}  // namespace scenes

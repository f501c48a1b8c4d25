/*
 * Registers the templates from which the game's objects are built. The sibling register functions
 * add theirs first, then the pet and the game assets are paired with the builder functions above.
 * Each builder takes the world, assembles an object with its components and returns that root
 * object.
 */
#include "core/screens/GameAssets.h"
#include "field/maps/MapManager.h"
#include "field/pet/Pet.h"
#include "field/pet/Pet_Body.h"
#include "field/pet/Pet_Move.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/AnimatedParts.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/RankWindow.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Object;

constexpr engine::Color kPetTint{0.6f, 0.85f, 1, 1};

// The pet's idle run of each growth stage.
field::Pet::Looks PetStages() {
  namespace art = tables::art;
  field::Pet::Looks stages;
  // The array's own size decides how many stages are built, so PetRun must accept each index from
  // 0 to size - 1.
  for (size_t i = 0; i < stages.size(); ++i)
    stages[i] = OneClip(ArtClip(art::RunOf(art::PetPose::Idle),
                                art::PetRun(static_cast<int>(i), art::PetPose::Idle)));
  return stages;
}

// The pet: a kinematic trigger that meets loot, and its figure as child 0.
Object* MakePet(engine::World& world) {
  Object* o = world.CreateObject("Pet");
  o->layer = kPetLayer;
  o->AddComponent<physics::Rigidbody>()->bodyType = physics::BodyType::Kinematic;
  auto* box = o->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  box->size = {0.4f, 0.4f};
  Object* figure = world.CreateObject("Figure", o);
  PlaceholderSprite(figure, tables::art::PetFigure(0), kPetTint, {0.35f, 0.35f}, 19,
                    video::PlaceholderShape::Circle)
      ->sprite.label = " ";
  // One array serves both uses: the figure starts on stage 0 and Pet_Move receives the whole set,
  // so an index means the same growth stage in both.
  const field::Pet::Looks stages = PetStages();
  Animate(figure, stages[0], kPetTint, video::PlaceholderShape::Circle);
  o->AddComponent<field::Pet_Move>()->animators = stages;
  o->AddComponent<field::Pet_Body>();
  return o;
}

Object* MakeGameAssets(engine::World& world) {
  Object* o = world.CreateObject("GameAssets");
  o->AddComponent<core::GameAssets>();
  return o;
}

}  // namespace

void RegisterGameTemplates(engine::World& world) {
  RegisterPlayerTemplates(world);
  RegisterCameraTemplates(world);
  RegisterMonsterTemplates(world);
  RegisterSkillTemplates(world);
  RegisterLootTemplate(world);
  RegisterRankTemplates(world);
  // The key is the constant declared by MapManager, so code that asks for the pet by that constant
  // always matches this entry.
  world.RegisterTemplate(field::MapManager::kPetTemplate, MakePet);
  world.RegisterTemplate(core::GameAssets::kTemplate, MakeGameAssets);
}

}  // namespace scenes

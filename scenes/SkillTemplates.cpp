// The skills of the quick slots: one template per skill index, named with its id (1000
// + index), with its reach, its cast animation and its hit effect; the damage object
// and the damage number.
#include <array>
#include <string>

#include "core/screens/GameAssets.h"
#include "field/controls/ControllerSkill.h"
#include "field/skills/DamagePopup.h"
#include "field/skills/Effect.h"
#include "field/skills/Skill.h"
#include "field/skills/SkillDamageSpawner.h"
#include "field/skills/SkillManager.h"
#include "field/skills/Skill_Bullet.h"
#include "field/skills/Skill_Move.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/WorldText.h"
#include "scenes/AnimatedParts.h"
#include "scenes/FieldTemplates.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace art = tables::art;

// The kind decides which component SkillFactory adds: none for Strike, Skill_Move for Dash,
// Skill_Bullet for Bullet.
enum class Kind { Strike, Dash, Bullet };

struct SkillLook {
  Kind kind;
  Vec2 reach, offset;  // the hit box, ahead of the character's position
  float seconds;       // the cast animation
  Color tint;
};

// By skill index. The character's position is 0.36 above what it stands on: a box
// 0.14 above it reaches from the ground to a unit up.
constexpr std::array<SkillLook, field::ControllerSkill::kSkillCount> kSkills{{
    {Kind::Strike, {1.6f, 1.0f}, {0.8f, 0.14f}, 0.4f, {1, 0.95f, 0.7f, 0.85f}},
    {Kind::Strike, {1.4f, 1.0f}, {0.7f, 0.14f}, 0.4f, {0.7f, 0.9f, 1, 0.85f}},
    {Kind::Bullet, {3.6f, 1.0f}, {1.8f, 0.14f}, 1.2f, {0.6f, 1, 0.8f, 0.85f}},
    {Kind::Strike, {2.0f, 1.2f}, {1.0f, 0.24f}, 0.45f, {1, 0.6f, 0.4f, 0.85f}},
    {Kind::Dash, {3.4f, 1.0f}, {1.7f, 0.14f}, 0.35f, {0.8f, 0.7f, 1, 0.85f}},
    {Kind::Strike, {2.4f, 1.6f}, {1.2f, 0.44f}, 0.5f, {1, 0.85f, 0.3f, 0.85f}},
    {Kind::Strike, {4.0f, 1.2f}, {0.0f, 0.24f}, 0.5f, {0.5f, 0.8f, 1, 0.85f}},
    {Kind::Strike, {5.0f, 2.0f}, {1.5f, 0.64f}, 0.6f, {1, 0.5f, 0.8f, 0.85f}},
}};

// The one place that turns an index into an id: index 3 is skill 1003. Templates, art and object
// names all go through it.
int SkillId(size_t index) {
  return 1000 + static_cast<int>(index);
}

// The skill refers to its hit effect by this path and the registration uses the same function, so
// the two cannot drift apart.
std::string HitTemplate(size_t index) {
  return "Effect/Hit_" + std::to_string(SkillId(index));
}

// The index is captured by value, as the factory runs long after the registering loop has ended.
// It must be below kSkillCount, since the table access is not checked.
engine::TemplateFactory SkillFactory(size_t index) {
  return [index](engine::World& world) {
    const SkillLook& look = kSkills[index];
    Object* o = world.CreateObject("Skill_" + std::to_string(SkillId(index)));
    auto* skill = o->AddComponent<field::Skill>();
    skill->effect = HitTemplate(index);
    skill->icon = art::SkillIcon(SkillId(index));
    auto* box = o->AddComponent<physics::BoxCollider>();
    // A trigger reports overlaps without pushing bodies apart, so a swing does not shove what it
    // hits.
    box->isTrigger = true;
    box->size = look.reach;
    box->offset = look.offset;
    Object* cast = world.CreateObject("Cast", o);
    // The picture gets the box's centre and size, so what the player sees matches what is hit:
    // skill 1000 draws 1.6 by 1 around {0.8, 0.14}.
    cast->localPosition = {look.offset.x, look.offset.y, 0};
    const std::string stem = art::SkillRun(SkillId(index), art::kSkillCast);
    PlaceholderSprite(cast, art::Frame(stem, 0), look.tint, look.reach, 30,
                      video::PlaceholderShape::Diamond)
        ->sprite.label = " ";
    Animate(cast, OneClip(ArtClip(art::kSkillCast, stem, look.seconds)), look.tint,
            video::PlaceholderShape::Diamond);
    if (look.kind == Kind::Dash) o->AddComponent<field::Skill_Move>();
    if (look.kind == Kind::Bullet) {
      // The cast's picture is the bullet: it flies while the hit window has long closed.
      cast->localPosition = {0.3f, look.offset.y, 0};
      // Replaces the size set above, so this has to follow PlaceholderSprite, which provides the
      // renderer. The hit box on the parent keeps its full reach of 3.6.
      cast->GetComponent<video::SpriteRenderer>()->size = {0.6f, 0.4f};
      o->AddComponent<field::Skill_Bullet>()->bullet = cast->ref();
    }
    return o;
  };
}

// The effect component is on the parent and the picture on a child, tinted like the skill's cast
// so that both read as one skill.
engine::TemplateFactory HitFactory(size_t index) {
  return [index](engine::World& world) {
    const Color tint = kSkills[index].tint;
    Object* o = world.CreateObject("Hit_" + std::to_string(SkillId(index)));
    o->AddComponent<field::Effect>();
    Object* picture = world.CreateObject("Picture", o);
    const std::string stem = art::SkillRun(SkillId(index), art::kSkillHit);
    auto* s = PlaceholderSprite(picture, art::Frame(stem, 0), tint, {0.7f, 0.7f}, 40,
                                video::PlaceholderShape::Circle);
    s->sprite.label = " ";
    // The same layer as the damage number, so hit pictures and numbers are sorted together.
    s->sortingLayer = field::Effect::kSortingLayer;
    Animate(picture, OneClip(ArtClip(art::kSkillHit, stem)), tint, video::PlaceholderShape::Circle);
    return o;
  };
}

Object* MakeDamageSpawner(engine::World& world) {
  Object* o = world.CreateObject("DamageSpawner");
  o->AddComponent<field::SkillDamageSpawner>();
  return o;
}

// The popup component gets a ref to the text on its own object, so the text must be added first.
Object* MakeDamagePopup(engine::World& world) {
  Object* o = world.CreateObject("DamagePopup");
  auto* text = o->AddComponent<ui::WorldText>();
  text->fontSize = 0.36f;
  text->size = {3, 0.6f};
  text->outlineColor = Color{0.2f, 0.05f, 0, 1};
  text->outlineWidth = 0.03f;
  // The text is drawn as it stands, without reading markup in it.
  text->richText = false;
  text->sortingLayer = field::Effect::kSortingLayer;
  o->AddComponent<field::DamagePopup>()->textMesh = text->ref<ui::WorldText>();
  return o;
}

}  // namespace

// The position in the list is the skill index, which RegisterSkillTemplates relies on when it
// pairs paths[i] with SkillFactory(i).
std::vector<std::string> SkillTemplates() {
  std::vector<std::string> paths;
  for (size_t i = 0; i < kSkills.size(); ++i)
    paths.push_back("Skill/Skill_" + std::to_string(SkillId(i)));
  return paths;
}

std::vector<std::string> SkillIcons() {
  std::vector<std::string> icons;
  for (size_t i = 0; i < kSkills.size(); ++i) icons.push_back(art::SkillIcon(SkillId(i)));
  return icons;
}

// Gives the hit boxes in index order without creating a skill. The offset comes first here, the
// reverse of SkillLook, so the two vectors are easy to swap unnoticed.
std::vector<field::SkillManager::Reach> SkillReaches() {
  std::vector<field::SkillManager::Reach> boxes;
  for (const SkillLook& look : kSkills) boxes.push_back({look.offset, look.reach});
  return boxes;
}

// Registers factories only; no object is made here. Each skill gets two templates, itself and its
// hit effect, and the two shared damage objects follow under the paths their users name.
void RegisterSkillTemplates(engine::World& world) {
  const std::vector<std::string> paths = SkillTemplates();
  for (size_t i = 0; i < kSkills.size(); ++i) {
    world.RegisterTemplate(paths[i], SkillFactory(i));
    world.RegisterTemplate(HitTemplate(i), HitFactory(i));
  }
  world.RegisterTemplate(field::SkillDamageSpawner::kTemplate, MakeDamageSpawner);
  world.RegisterTemplate(core::GameAssets::kDamagePopup, MakeDamagePopup);
}

}  // namespace scenes

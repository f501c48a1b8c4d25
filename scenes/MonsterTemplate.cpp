// The monsters of a map: the body on the monster layer with its parts, the animated
// sprite, the foot, the HP bar and the label, as the map file places them; and the
// boss's warning, its hit and the effect it shows on the player.
#include <memory>
#include <string>

#include "field/monsters/BossAttack.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterBody.h"
#include "field/monsters/MonsterCalc.h"
#include "field/monsters/MonsterHp.h"
#include "field/monsters/MonsterMove.h"
#include "field/monsters/MonsterName.h"
#include "field/monsters/MonsterPose.h"
#include "field/monsters/MonsterSpawn.h"
#include "field/skills/Effect.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/AnimatedParts.h"
#include "scenes/FieldTemplates.h"
#include "scenes/ProgressCounters.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr const char* kBossWarning = "Monster/BossWarning";
constexpr const char* kBossAttack = "Monster/BossAttack";
constexpr const char* kBossHit = "Monster/BossHit";

// A monster stands on the ground half a unit below the point the map gives.
constexpr float kFootBelow = 0.5f;
constexpr Vec2 kBodySize{0.8f, 0.8f};
// The body's box stands clear of the foot by more than the physics' margin round a box,
// so the ray down from the foot never has another monster's body to test.
constexpr float kBodyAboveFoot = 0.15f;
constexpr float kFootHeight = 0.06f;
constexpr float kProbeGap = 0.02f;  // the foot's bottom above the ground
constexpr float kBarAbove = 0.42f, kLabelAbove = 0.62f;
constexpr float kCanvasUnit = 0.01f;  // a world unit is 100 canvas units
constexpr Color kMonster{0.85f, 0.3f, 0.35f, 1};

std::string FramesStem(const std::string& id, const char* pose) {
  return "Monster/" + id + "/" + pose;
}

// The blend state "Move" over the three poses, on the art's frames of the monster.
std::shared_ptr<const anim::AnimatorController> MonsterPoses(const std::string& id) {
  auto set = std::make_shared<anim::AnimatorController>();
  set->name = "Monster_" + id;
  set->parameters = {{field::PlayerPose::kParameterX, field::kMonsterIdle.x},
                     {field::PlayerPose::kParameterY, field::kMonsterIdle.y}};
  anim::AnimatorState move;
  move.name = field::PlayerPose::kState;
  move.blendX = field::PlayerPose::kParameterX;
  move.blendY = field::PlayerPose::kParameterY;
  struct Motion {
    field::PlayerPose pose;
    const char* name;
    int frames;
    float seconds;
    bool loop;
  };
  for (const Motion& m : {Motion{field::kMonsterIdle, "idle", 2, 0.8f, true},
                          Motion{field::kMonsterWalk, "walk", 4, 0.6f, true},
                          Motion{field::kMonsterHit, "hit", 2, 0.4f, false}}) {
    anim::AnimationClip clip;
    clip.name = m.name;
    clip.length = m.seconds;
    clip.loop = m.loop;
    clip.frames = FramePaths(FramesStem(id, m.name), m.frames);
    move.motions.push_back({{m.pose.x, m.pose.y}, std::move(clip)});
  }
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(move));
  set->layers.push_back(std::move(layer));
  return set;
}

void AddParts(Object* o) {
  auto* monster = o->AddComponent<field::Monster>();
  monster->bossAttackEffect = kBossWarning;
  monster->bossAttack = kBossAttack;
  monster->effect = kBossHit;
  o->AddComponent<field::MonsterMove>();
  o->AddComponent<field::MonsterBody>();
  auto* calc = o->AddComponent<field::MonsterCalc>();
  calc->questPlus = QuestCounter();
  calc->achievePlus = AchievementCounter();
  calc->guidePlus = GuideCounter();
  calc->storyMonster = StoryMonsterCounter();
  o->AddComponent<field::MonsterSpawn>();
  o->AddComponent<physics::Rigidbody>()->bodyType = physics::BodyType::Kinematic;
  auto* body = o->AddComponent<physics::BoxCollider>();
  body->isTrigger = true;
  body->size = {kBodySize.x, kBodySize.y - kBodyAboveFoot};
  body->offset = {0, (kBodySize.y + kBodyAboveFoot) / 2 - kFootBelow};
}

void AddSprite(engine::World& world, Object* o, const std::string& id) {
  Object* sprite = world.CreateObject("Sprite", o);
  sprite->localPosition = {0, -kFootBelow, 0};
  auto* s = PlaceholderSprite(sprite, "Monster/" + id, kMonster, kBodySize, 10,
                              video::PlaceholderShape::Circle);
  s->sprite.label = " ";
  s->pivot = {0.5f, 0};
  Animate(sprite, MonsterPoses(id), kMonster, video::PlaceholderShape::Circle);
}

// The foot's box is read, never simulated: its front edge probes for the ground, its
// width meets the walls and its middle is where the loot falls.
void AddFoot(engine::World& world, Object* o) {
  Object* foot = world.CreateObject("Foot", o);
  foot->layer = field::Monster::kLayer;
  foot->localPosition = {0, kProbeGap + kFootHeight / 2 - kFootBelow, 0};
  auto* box = foot->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  box->size = {kBodySize.x, kFootHeight};
  box->SetEnabled(false);
}

// A world-space canvas over the monster whose content is drawn at 100 canvas units a
// world unit.
Object* Overhead(engine::World& world, Object* o, const char* name, float above, Vec2 size) {
  Object* canvas = ui::CreateCanvas(world, name, ui::RenderMode::WorldSpace, 30);
  canvas->SetParent(o, false);
  canvas->localPosition = {0, above, 0};
  canvas->GetComponent<ui::Canvas>()->pointerInput = false;
  canvas->GetComponent<ui::RectTransform>()->sizeDelta = {size.x * kCanvasUnit,
                                                          size.y * kCanvasUnit};
  Object* content = ui::CreateRect(canvas, "Content", {}, size);
  content->localScale = {kCanvasUnit, kCanvasUnit, 1};
  return content;
}

void AddHpBar(engine::World& world, Object* o) {
  Object* content = Overhead(world, o, "Hp", kBarAbove, {80, 10});
  ui::Slider* bar = ui::CreateSlider(content, "Bar", {}, {80, 10}, {0.15f, 0.1f, 0.1f, 0.9f},
                                     {0.9f, 0.2f, 0.2f, 1});
  if (ui::RectTransform* handle = bar->handleRect.Get()) handle->object().SetActive(false);
  bar->interactable = false;
  content->parent()->AddComponent<field::MonsterHp>()->monsterHp = bar->ref<ui::Slider>();
}

void AddLabel(engine::World& world, Object* o) {
  Object* content = Overhead(world, o, "Name", kLabelAbove, {320, 30});
  ui::Text* text = ui::CreateText(content, "Label", "", {}, {320, 30}, 20);
  text->richText = false;
  content->parent()->AddComponent<field::MonsterName>()->label = text->ref<ui::Text>();
}

// An effect that plays its frames once and goes.
engine::TemplateFactory PlayedEffect(const char* name, const std::string& stem, int frames,
                                     float seconds, Color tint, Vec2 size) {
  return [=](engine::World& world) {
    Object* o = world.CreateObject(name);
    o->AddComponent<field::Effect>();
    Object* picture = world.CreateObject("Picture", o);
    auto* s =
        PlaceholderSprite(picture, stem + "_0", tint, size, 40, video::PlaceholderShape::Diamond);
    s->sortingLayer = field::Effect::kSortingLayer;
    Animate(picture, OneClip(name, stem, frames, seconds, false), tint,
            video::PlaceholderShape::Diamond);
    return o;
  };
}

// The boss's hit covers the whole map: the warning said it was coming.
Object* MakeBossAttack(engine::World& world) {
  Object* o = world.CreateObject("BossAttack");
  o->layer = field::BossAttack::kLayer;
  o->AddComponent<field::BossAttack>();
  auto* box = o->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  box->size = {10000, 10000};
  return o;
}

}  // namespace

Object* BuildMonster(engine::World& world, Object* parent, const std::string& name, Vec2 at) {
  Object* o = world.CreateObject(name, parent);
  o->layer = field::Monster::kLayer;
  o->tag = field::Monster::kTag;
  o->SetPosition(at);
  const auto id = field::Monster::IdOf(name);
  const std::string shown = id ? std::to_string(*id) : name;
  AddParts(o);
  AddSprite(world, o, shown);
  AddFoot(world, o);
  AddHpBar(world, o);
  AddLabel(world, o);
  return o;
}

void RegisterMonsterTemplates(engine::World& world) {
  world.RegisterTemplate(kBossWarning, PlayedEffect("BossWarning", "Effect/BossWarning", 4, 0.5f,
                                                    {1, 0.35f, 0.2f, 0.8f}, {2.4f, 1.2f}));
  world.RegisterTemplate(kBossAttack, MakeBossAttack);
  world.RegisterTemplate(kBossHit, PlayedEffect("BossHit", "Effect/BossHit", 4, 0.4f,
                                                {1, 0.5f, 0.3f, 0.85f}, {1.2f, 1.2f}));
}

}  // namespace scenes

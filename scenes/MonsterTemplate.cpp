// The monsters of a map: the body on the monster layer with its parts, the animated
// sprite, the foot, the HP bar and the label, as the map file places them; and the
// boss's warning, its hit and the effect it shows on the player.
#include <memory>
#include <optional>
#include <string>

#include "field/monsters/BossAttack.h"
#include "field/monsters/Monster.h"
#include "field/monsters/MonsterBody.h"
#include "field/monsters/MonsterCalc.h"
#include "field/monsters/MonsterDatabase.h"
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
#include "tables/ArtPaths.h"
#include "tables/MonsterLook.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace art = tables::art;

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
constexpr float kProbeGap = 0.02f;                       // the foot's bottom above the ground
constexpr float kBarAbove = 0.12f, kLabelAbove = 0.32f;  // over the body's top
constexpr float kCanvasUnit = 0.01f;                     // a world unit is 100 canvas units
constexpr Color kMonster{0.85f, 0.3f, 0.35f, 1};

// The blend state "Move" over the three poses, on the art's frames of the monster.
std::shared_ptr<const anim::AnimatorController> MonsterPoses(int id) {
  auto set = std::make_shared<anim::AnimatorController>();
  set->name = art::MonsterController(id);
  set->parameters = {{field::PlayerPose::kParameterX, field::kMonsterIdle.x},
                     {field::PlayerPose::kParameterY, field::kMonsterIdle.y}};
  anim::AnimatorState move;
  move.name = field::PlayerPose::kState;
  move.blendX = field::PlayerPose::kParameterX;
  move.blendY = field::PlayerPose::kParameterY;
  struct Motion {
    field::PlayerPose pose;
    art::MonsterPose art;
  };
  for (const Motion& m : {Motion{field::kMonsterIdle, art::MonsterPose::Idle},
                          Motion{field::kMonsterWalk, art::MonsterPose::Walk},
                          Motion{field::kMonsterHit, art::MonsterPose::Hit}})
    move.motions.push_back(
        {{m.pose.x, m.pose.y}, ArtClip(art::RunOf(m.art), art::MonsterRun(id, m.art))});
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(move));
  set->layers.push_back(std::move(layer));
  return set;
}

// The size the art draws the monster at: its table row's look, or the basic size for
// a monster without a row (it is left out of the map when it starts).
Vec2 BodyOf(std::optional<int> id) {
  const field::MonsterDatabase* table = field::MonsterDatabase::Instance();
  const auto row = id && table ? table->Row(*id) : nullptr;
  if (!row) return kBodySize;
  const tables::MonsterLook look = tables::LookOf(*row);
  return {look.width, look.height};
}

void AddParts(Object* o, Vec2 body, bool respawn) {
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
  if (respawn) o->AddComponent<field::MonsterSpawn>();
  o->AddComponent<physics::Rigidbody>()->bodyType = physics::BodyType::Kinematic;
  auto* box = o->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  box->size = {body.x, body.y - kBodyAboveFoot};
  box->offset = {0, (body.y + kBodyAboveFoot) / 2 - kFootBelow};
}

void AddSprite(engine::World& world, Object* o, std::optional<int> id, Vec2 body) {
  Object* sprite = world.CreateObject("Sprite", o);
  sprite->localPosition = {0, -kFootBelow, 0};
  auto* s = PlaceholderSprite(sprite, id ? art::MonsterFigure(*id) : o->name, kMonster, body, 10,
                              video::PlaceholderShape::Circle);
  s->sprite.label = " ";
  s->pivot = {0.5f, 0};
  if (id) Animate(sprite, MonsterPoses(*id), kMonster, video::PlaceholderShape::Circle);
}

void AddFoot(engine::World& world, Object* o, Vec2 body) {
  Object* foot = world.CreateObject("Foot", o);
  foot->layer = field::Monster::kLayer;
  foot->localPosition = {0, kProbeGap + kFootHeight / 2 - kFootBelow, 0};
  auto* box = foot->AddComponent<physics::BoxCollider>();
  box->isTrigger = true;
  box->size = {body.x, kFootHeight};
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

void AddHpBar(engine::World& world, Object* o, Vec2 body) {
  Object* content = Overhead(world, o, "Hp", body.y - kFootBelow + kBarAbove, {80, 10});
  ui::Slider* bar = ui::CreateSlider(content, "Bar", {}, {80, 10}, {0.15f, 0.1f, 0.1f, 0.9f},
                                     {0.9f, 0.2f, 0.2f, 1});
  if (ui::RectTransform* handle = bar->handleRect.Get()) handle->object().SetActive(false);
  bar->interactable = false;
  content->parent()->AddComponent<field::MonsterHp>()->monsterHp = bar->ref<ui::Slider>();
}

void AddLabel(engine::World& world, Object* o, Vec2 body) {
  Object* content = Overhead(world, o, "Name", body.y - kFootBelow + kLabelAbove, {320, 30});
  ui::Text* text = ui::CreateText(content, "Label", "", {}, {320, 30}, 20);
  text->richText = false;
  content->parent()->AddComponent<field::MonsterName>()->label = text->ref<ui::Text>();
}

// An effect that plays the art's run once and goes.
engine::TemplateFactory PlayedEffect(const char* name, const art::FrameRun& run, Color tint,
                                     Vec2 size) {
  return [=](engine::World& world) {
    Object* o = world.CreateObject(name);
    o->AddComponent<field::Effect>();
    Object* picture = world.CreateObject("Picture", o);
    auto* s = PlaceholderSprite(picture, art::Frame(run.name, 0), tint, size, 40,
                                video::PlaceholderShape::Diamond);
    s->sortingLayer = field::Effect::kSortingLayer;
    Animate(picture, OneClip(ArtClip(run, std::string(run.name))), tint,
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

Object* BuildMonster(engine::World& world, Object* parent, const std::string& name, Vec2 at,
                     bool respawn) {
  Object* o = world.CreateObject(name, parent);
  o->layer = field::Monster::kLayer;
  o->tag = field::Monster::kTag;
  o->SetPosition(at);
  const auto id = field::Monster::IdOf(name);
  const Vec2 body = BodyOf(id);
  AddParts(o, body, respawn);
  AddSprite(world, o, id, body);
  AddFoot(world, o, body);
  AddHpBar(world, o, body);
  AddLabel(world, o, body);
  return o;
}

// The warning shows at the boss, the strike at the player: both in the warning's art.
void RegisterMonsterTemplates(engine::World& world) {
  world.RegisterTemplate(kBossWarning, PlayedEffect("BossWarning", art::kBossWarning,
                                                    {1, 0.35f, 0.2f, 0.8f}, {2.4f, 1.2f}));
  world.RegisterTemplate(kBossAttack, MakeBossAttack);
  world.RegisterTemplate(
      kBossHit, PlayedEffect("BossHit", art::kBossWarning, {1, 0.5f, 0.3f, 0.85f}, {1.2f, 1.2f}));
}

}  // namespace scenes

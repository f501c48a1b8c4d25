// The player character's template: the body, its trigger and foot, the seven
// components, the five costumes' animation sets and the placeholder figure.
#include <array>
#include <memory>
#include <string>

#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerAttack.h"
#include "field/player/PlayerBody.h"
#include "field/player/PlayerCalc.h"
#include "field/player/PlayerCostume.h"
#include "field/player/PlayerJump.h"
#include "field/player/PlayerMove.h"
#include "field/player/PlayerPose.h"
#include "field/player/Player_Foot.h"
#include "field/player/Player_Teleport.h"
#include "field/status/Player_Name.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/WorldText.h"
#include "scenes/AnimatedParts.h"
#include "scenes/EffectLife.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/ProgressCounters.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;

namespace art = tables::art;

// The body stands kStandHeight above what it rests on, as the platform teleport
// places it; the figure is drawn from its feet.
constexpr engine::Vec2 kBodySize{0.5f, 0.9f};
// Puts the bottom edge of the box kStandHeight below the object's origin: the centre is half the
// height up, less kStandHeight, so the edges lie at -kStandHeight and 0.9 - kStandHeight.
constexpr engine::Vec2 kBodyOffset{0, kBodySize.y / 2 - field::Player_Teleport::kStandHeight};
// A little larger than the body box. Both start at the feet, so the extra 0.05 of height shows at
// the head.
constexpr engine::Vec2 kFigureSize{0.6f, 0.95f};
// Measured from the object's origin, which is kStandHeight above the feet.
constexpr float kNameAbove = 0.82f;

// The animator's four poses, each with the art's frames and the stand-in shape shown
// while a frame has no art.
struct Pose {
  // Chooses the run of frames, while values is the point on the animator's two parameters where
  // the pose sits.
  art::Pose art;
  field::PlayerPose values;
  video::PlaceholderShape shape;
  float light;  // how much lighter than the costume's colour
};
// Idle stays first: AddFigure takes the starting frame from kPoses[0].
constexpr std::array<Pose, 4> kPoses{{
    {art::Pose::Idle, field::kIdlePose, video::PlaceholderShape::Box, 0},
    {art::Pose::Walk, field::kWalkPose, video::PlaceholderShape::Box, 0.25f},
    {art::Pose::Jump, field::kJumpPose, video::PlaceholderShape::Diamond, 0.1f},
    {art::Pose::Attack, field::kAttackPose, video::PlaceholderShape::Circle, 0.35f},
}};
// Indexed by costume number. A larger kCostumes needs a colour added here, since std::array fills
// a missing entry with a default one and gives no error.
constexpr std::array<Color, field::PlayerCostume::kCostumes> kCostumeColors{{
    {0.95f, 0.8f, 0.3f, 1},
    {0.9f, 0.45f, 0.3f, 1},
    {0.4f, 0.8f, 0.5f, 1},
    {0.55f, 0.5f, 0.95f, 1},
    {0.95f, 0.55f, 0.8f, 1},
}};

// The same name goes to the clip in CostumeSet and serves as the prefix by which FigureLook knows
// a frame, so both must get it from here. Only the right-facing run is used.
std::string PoseRun(size_t costume, const Pose& pose) {
  return art::CharacterRun(static_cast<int>(costume), pose.art, art::Facing::Right);
}

// One blend state "Move" whose motions are the four poses.
std::shared_ptr<const anim::AnimatorController> CostumeSet(size_t costume) {
  auto set = std::make_shared<anim::AnimatorController>();
  set->name = art::CostumeController(static_cast<int>(costume), art::Facing::Right);
  // The parameters start at the idle values, so a new animator stands in Idle before anything sets
  // them.
  set->parameters = {{field::PlayerPose::kParameterX, field::kIdlePose.x},
                     {field::PlayerPose::kParameterY, field::kIdlePose.y}};
  anim::AnimatorState move;
  move.name = field::PlayerPose::kState;
  // The state refers to its parameters by name, so these must be the two names declared above.
  move.blendX = field::PlayerPose::kParameterX;
  move.blendY = field::PlayerPose::kParameterY;
  // The clip's frames follow the pose alone, while its name follows both costume and pose. That is
  // how five sets share one list of poses and still show different art.
  for (const Pose& pose : kPoses)
    move.motions.push_back(
        {{pose.values.x, pose.values.y}, ArtClip(art::RunOf(pose.art), PoseRun(costume, pose))});
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(move));
  set->layers.push_back(std::move(layer));
  return set;
}

// The stand-in of a frame: the costume's colour, the pose's shape, no label.
video::Sprite FigureLook(const std::string& frame) {
  // Tries each costume with each pose until the frame's name starts with that run; rfind from
  // position 0 tests the start only. The added "_" stops a run from matching a longer name that
  // merely begins the same way, as 1 would match 10.
  for (size_t costume = 0; costume < kCostumeColors.size(); ++costume)
    for (const Pose& pose : kPoses)
      if (frame.rfind(PoseRun(costume, pose) + "_", 0) == 0) {
        const Color c = kCostumeColors[costume];
        // Moves a channel towards 1 by the pose's light, so it cannot pass 1. Costume 0's green of
        // 0.8 in the walk pose, light 0.25, becomes 0.8 + 0.2 * 0.25 = 0.85; a light of 0 changes
        // nothing.
        auto lighter = [&](float v) { return v + (1 - v) * pose.light; };
        video::Sprite s =
            video::Sprite::FromPath(frame, {lighter(c.r), lighter(c.g), lighter(c.b), 1});
        s.shape = pose.shape;
        s.label = " ";
        return s;
      }
  return video::Sprite::FromPath(frame);
}

void AddBody(Object* o) {
  auto* body = o->AddComponent<physics::Rigidbody>();
  // Without this, contacts could tip the character over.
  body->fixedRotation = true;
  // A physics engine may put a resting body to sleep and stop simulating it; a character standing
  // still has to stay active.
  body->neverSleep = true;
  // Taken from PlayerJump, so that jumps and falls work with one gravity value.
  body->gravityScale = field::PlayerJump::kGravity;
  auto* box = o->AddComponent<physics::BoxCollider>();
  box->size = kBodySize;
  box->offset = kBodyOffset;
  // The trigger that meets monsters, boss attacks and loot.
  auto* trigger = o->AddComponent<physics::BoxCollider>();
  // Has the size and place of the solid box, so whatever reaches the body meets the trigger too. A
  // trigger reports the overlap without pushing.
  trigger->isTrigger = true;
  trigger->size = kBodySize;
  trigger->offset = kBodyOffset;
}

void AddFoot(engine::World& world, Object* o, field::Player* player) {
  Object* foot = world.CreateObject("Foot", o);
  foot->layer = kPlayerLayer;
  auto* sensor = foot->AddComponent<physics::BoxCollider>();
  sensor->isTrigger = true;
  // Centred on the feet, so with its height of 0.1 the sensor reaches 0.05 below the body's bottom
  // edge and 0.05 above it.
  sensor->offset = {0, -field::Player_Teleport::kStandHeight};
  // Narrower than the body by 0.05 on each side, which keeps a wall beside the character from
  // touching the foot.
  sensor->size = {0.4f, 0.1f};
  foot->AddComponent<field::Player_Foot>()->player = player->ref<field::Player>();
}

void AddFigure(Object* o) {
  // Costume 0, idle, frame 0: the picture the object starts with.
  const std::string first = art::Frame(PoseRun(0, kPoses[0]), 0);
  auto* sprite = PlaceholderSprite(o, first, kCostumeColors[0], kFigureSize, 20);
  // Replaces the look PlaceholderSprite gave, so the first frame has the same shape and colour
  // rule as the frames that follow.
  sprite->sprite = FigureLook(first);
  // The pivot is a fraction of the picture's height, so this places the origin kStandHeight above
  // its bottom edge, level with the bottom of the body box.
  sprite->pivot = {0.5f, field::Player_Teleport::kStandHeight / kFigureSize.y};
  auto* animator = o->AddComponent<anim::Animator>();
  auto* costume = o->AddComponent<field::PlayerCostume>();
  // Builds every costume's set up front; index i is the same costume number that kCostumeColors
  // and the art names use.
  for (size_t i = 0; i < costume->animators.size(); ++i) costume->animators[i] = CostumeSet(i);
  animator->SetController(costume->animators[0]);
  o->AddComponent<anim::AnimatedSprite>()->look = FigureLook;
}

// The name plate over the figure: its scale keeps the name at world size 1 and never
// mirrored.
void AddNamePlate(engine::World& world, Object* o) {
  Object* plate = world.CreateObject("Name", o);
  plate->localPosition = {0, kNameAbove, 0};
  Object* label = world.CreateObject("Text", plate);
  auto* text = label->AddComponent<ui::WorldText>();
  text->fontSize = 0.22f;
  text->size = {3, 0.35f};
  text->color = {1, 1, 1, 1};
  text->outlineColor = engine::Color{0, 0, 0, 0.8f};
  text->sortingOrder = 40;
  // Sits on the plate and not on the text, so scaling the plate carries the text along.
  plate->AddComponent<field::Player_Name>();
}

// Player is added first and its pointer kept, because the foot needs a ref to it.
Object* MakePlayer(engine::World& world) {
  Object* o = world.CreateObject("Player");
  o->layer = kPlayerLayer;
  o->tag = "Player";
  auto* player = o->AddComponent<field::Player>();
  o->AddComponent<field::PlayerMove>();
  // The effect is held by name, and RegisterPlayerTemplates registers a template under that same
  // name. The level-up and teleport effects below work alike, so a name changed in one place must
  // change in the other.
  o->AddComponent<field::PlayerJump>()->effect = std::string(art::kDash.name);
  o->AddComponent<field::PlayerAttack>();
  o->AddComponent<field::PlayerBody>();
  auto* calc = o->AddComponent<field::PlayerCalc>();
  calc->levelUp = std::string(art::kLevelUp.name);
  // This counter looks for its manager at each call, so the player also works in a scene without
  // achievements.
  calc->achievePlus = AchievementCounter();
  o->AddComponent<field::Player_Teleport>()->effect = std::string(art::kTeleport.name);
  AddBody(o);
  AddFigure(o);
  AddFoot(world, o, player);
  AddNamePlate(world, o);
  return o;
}

// An effect made where the character stands: the art's run of frames played once,
// standing on the character's feet, and faded out after its time.
engine::TemplateFactory Effect(const art::FrameRun& run, Color tint, engine::Vec2 size,
                               float seconds, video::PlaceholderShape shape) {
  // Captures by copy, run included although it is a reference here, because the factory is called
  // after these arguments are gone.
  return [=](engine::World& world) {
    Object* o = world.CreateObject("Effect");
    auto* sprite = PlaceholderSprite(o, art::Frame(run.name, 0), tint, size, 25, shape);
    sprite->sprite.label = " ";
    // The fraction depends on the effect's height, kStandHeight / 0.5 for the dash and
    // kStandHeight / 1.2 for the teleport, so effects of different sizes stand on the same level.
    // The height must not be 0.
    sprite->pivot = {0.5f, field::Player_Teleport::kStandHeight / size.y};
    // Copied once the label is set: every frame keeps this tint, shape and label, and only the
    // path changes.
    const video::Sprite look = sprite->sprite;
    o->AddComponent<anim::Animator>()->SetController(OneClip(ArtClip(run, std::string(run.name))));
    o->AddComponent<anim::AnimatedSprite>()->look = [look](const std::string& frame) {
      video::Sprite s = look;
      s.path = frame;
      return s;
    };
    o->AddComponent<EffectLife>()->seconds = seconds;
    return o;
  };
}

}  // namespace

video::Sprite CostumeLook(int costume) {
  const size_t set = field::PlayerCostume::SetOf(costume);
  return FigureLook(art::CostumeFigure(static_cast<int>(set)));
}

// The three effects are registered under the names MakePlayer gives its components, the player
// under the name MapManager holds.
void RegisterPlayerTemplates(engine::World& world) {
  world.RegisterTemplate(field::MapManager::kPlayerTemplate, MakePlayer);
  world.RegisterTemplate(std::string(art::kDash.name),
                         Effect(art::kDash, {0.85f, 0.95f, 1, 0.8f}, {1.0f, 0.5f}, 0.3f,
                                video::PlaceholderShape::Diamond));
  world.RegisterTemplate(std::string(art::kTeleport.name),
                         Effect(art::kTeleport, {0.6f, 0.9f, 1, 0.8f}, {0.8f, 1.2f}, 0.4f,
                                video::PlaceholderShape::Circle));
  world.RegisterTemplate(std::string(art::kLevelUp.name),
                         Effect(art::kLevelUp, {1, 0.9f, 0.4f, 0.85f}, {1.2f, 1.2f}, 1.0f,
                                video::PlaceholderShape::Circle));
}

}  // namespace scenes

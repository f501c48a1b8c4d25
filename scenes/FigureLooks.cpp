#include "scenes/FigureLooks.h"

#include <array>

#include "platform/anim/AnimatedImage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetFactory.h"
#include "tables/ArtPaths.h"
#include "tables/CopyTable.h"
#include "tables/RowRecords.h"

namespace scenes {
namespace {

constexpr std::array<engine::Color, 5> kCostumeTints{{
    {0.95f, 0.8f, 0.3f, 1},
    {0.9f, 0.45f, 0.3f, 1},
    {0.4f, 0.8f, 0.5f, 1},
    {0.55f, 0.5f, 0.95f, 1},
    {0.95f, 0.55f, 0.8f, 1},
}};

// A look of one standing frame.
std::shared_ptr<const anim::AnimatorController> StandingLook(std::string name, std::string frame) {
  auto controller = std::make_shared<anim::AnimatorController>();
  controller->name = std::move(name);
  anim::AnimatorState idle;
  idle.name = "Idle";
  idle.clip.name = "Idle";
  idle.clip.frames = {std::move(frame)};
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(idle));
  controller->layers.push_back(std::move(layer));
  return controller;
}

// Reads the digits that follow `stem`: with stem "fig", "fig12" gives 1, then 1 * 10 + 2 = 12.
// Gives -1 when the frame does not start with the stem, has nothing after it or has anything but
// digits there.
int NumberAfter(const std::string& frame, const std::string& stem) {
  if (frame.rfind(stem, 0) != 0) return -1;
  int n = 0;
  for (size_t i = stem.size(); i < frame.size(); ++i) {
    if (frame[i] < '0' || frame[i] > '9') return -1;
    n = n * 10 + (frame[i] - '0');
  }
  return frame.size() > stem.size() ? n : -1;
}

}  // namespace

Looks CostumeLooks() {
  Looks looks;
  // A row counts only if its id equals the number of looks so far, which keeps each look at the
  // index of its costume. Ids 0, 1, 3 give two looks: 3 is skipped because 2 was due. Duplicates
  // and rows out of turn are skipped too.
  for (const auto& row : tables::CopyTable<tables::CostumeTable>())
    if (row.id >= 0 && static_cast<size_t>(row.id) == looks.size())
      looks.push_back(
          StandingLook("Look_" + std::to_string(row.id), tables::art::CostumeFigure(row.id)));
  if (looks.empty()) looks.push_back(StandingLook("Look_0", tables::art::CostumeFigure(0)));
  return looks;
}

Looks PetLooks() {
  Looks looks;
  for (int stage = 0; stage < tables::art::kPetStages; ++stage)
    looks.push_back(StandingLook("Pet_" + std::to_string(stage), tables::art::PetFigure(stage)));
  return looks;
}

video::Sprite FigureSprite(const std::string& frame) {
  engine::Color tint{0.6f, 0.85f, 1, 1};
  video::PlaceholderShape shape = video::PlaceholderShape::Circle;
  // The costumes' standing figures end in their number, which picks the stand-in's tint.
  std::string costumeStem = tables::art::CostumeFigure(0);
  // Dropping the last character, the 0 of costume 0, leaves the stem that the costume paths share.
  costumeStem.pop_back();
  if (int costume = NumberAfter(frame, costumeStem); costume >= 0) {
    // The tints repeat after five: costume 7 takes entry 7 % 5 = 2.
    tint = kCostumeTints[static_cast<size_t>(costume) % kCostumeTints.size()];
    shape = video::PlaceholderShape::Box;
  }
  video::Sprite sprite = video::Sprite::FromPath(frame, tint);
  sprite.shape = shape;
  sprite.label = " ";
  return sprite;
}

void AnimatedFigure(engine::Object* parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                    const std::string& first) {
  ui::Image* image = ui::CreateImage(parent, std::move(name), at, size, {1, 1, 1, 1});
  // Set directly, so the picture has a sprite before a window gives the animator its controller.
  image->sprite = FigureSprite(first);
  image->raycastTarget = false;
  image->object().AddComponent<anim::Animator>();
  image->object().AddComponent<anim::AnimatedImage>()->look = FigureSprite;
}

}  // namespace scenes

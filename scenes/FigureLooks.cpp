#include "scenes/FigureLooks.h"

#include <array>

#include "platform/anim/AnimatorController.h"
#include "tables/CopyTable.h"
#include "tables/RowRecords.h"

namespace scenes {
namespace {

constexpr int kPetStages = 5;
constexpr const char* kCostumeStem = "Character/Costume_";
constexpr const char* kPetStem = "Pet/";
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

std::string CostumeFigure(int costume) {
  return kCostumeStem + std::to_string(costume);
}

std::string PetFigure(int stage) {
  return kPetStem + std::to_string(stage);
}

Looks CostumeLooks() {
  Looks looks;
  for (const auto& row : tables::CopyTable<tables::CostumeTable>())
    if (row.id >= 0 && static_cast<size_t>(row.id) == looks.size())
      looks.push_back(StandingLook("Look_" + std::to_string(row.id), CostumeFigure(row.id)));
  if (looks.empty()) looks.push_back(StandingLook("Look_0", CostumeFigure(0)));
  return looks;
}

Looks PetLooks() {
  Looks looks;
  for (int stage = 0; stage < kPetStages; ++stage)
    looks.push_back(StandingLook("Pet_" + std::to_string(stage), PetFigure(stage)));
  return looks;
}

video::Sprite FigureSprite(const std::string& frame) {
  engine::Color tint{0.6f, 0.85f, 1, 1};
  video::PlaceholderShape shape = video::PlaceholderShape::Circle;
  if (int costume = NumberAfter(frame, kCostumeStem); costume >= 0) {
    tint = kCostumeTints[static_cast<size_t>(costume) % kCostumeTints.size()];
    shape = video::PlaceholderShape::Box;
  }
  video::Sprite sprite = video::Sprite::FromPath(frame, tint);
  sprite.shape = shape;
  sprite.label = " ";
  return sprite;
}

}  // namespace scenes

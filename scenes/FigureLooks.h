#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/video/Sprite.h"

namespace anim {
struct AnimatorController;
}
namespace engine {
class Object;
}

namespace scenes {

// The looks of the character and of the pet that the interface's panels show: one
// standing frame per costume row and one per growth stage of the pet, by the paths of
// the game's art (tables::art::CostumeFigure and PetFigure).
using Looks = std::vector<std::shared_ptr<const anim::AnimatorController>>;

// One look per costume row, by costume number from 0; at least the look without one.
Looks CostumeLooks();
// One look per growth stage of the pet, five.
Looks PetLooks();

// A figure's sprite, drawn as a tinted stand-in without a label while its art is
// missing: the costumes' in warm colours, the pet's in light blue.
video::Sprite FigureSprite(const std::string& frame);

// An animated picture of a figure on an interface row or panel, first showing `first`;
// a window sets its animator's controller to one of the looks.
void AnimatedFigure(engine::Object* parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                    const std::string& first);

}  // namespace scenes

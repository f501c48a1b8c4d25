#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Canvas.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace ui {

class Button;
class Image;
class Slider;
class Text;
class TextInput;
class ScrollList;

// Builders for the usual widgets, as a scene file would set them up. Positions
// are anchored positions from the centre of the parent; sizes in canvas units.
engine::Object* CreateCanvas(engine::World& world, std::string name,
                             RenderMode mode = RenderMode::ScreenOverlay, int sortingOrder = 0);
engine::Object* CreateRect(engine::Object* parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size);
Image* CreateImage(engine::Object* parent, std::string name, engine::Vec2 position,
                   engine::Vec2 size, engine::Color color);
Text* CreateText(engine::Object* parent, std::string name, std::string text, engine::Vec2 position,
                 engine::Vec2 size, float fontSize = 24);
// An image with a button and a centred label as its first child.
Button* CreateButton(engine::Object* parent, std::string name, std::string label,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color);
// A background, a fill area with its fill, and a handle, left to right.
Slider* CreateSlider(engine::Object* parent, std::string name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color back, engine::Color fill);
TextInput* CreateTextInput(engine::Object* parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, std::string placeholderText);
// A viewport with its content; rows go under the content object.
ScrollList* CreateScrollList(engine::Object* parent, std::string name, engine::Vec2 position,
                             engine::Vec2 size, engine::Color back);

}  // namespace ui

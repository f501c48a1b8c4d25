/*
 * Builds ready-made widgets as small trees of objects. The larger builders make a root object with
 * a background image, add child objects for the parts, then put the behaviour component on the
 * root and link it to those parts through refs. The returned component sits on the root, so its
 * object is the one to move or parent to. CreateCanvas makes a top object that can serve as the
 * parent the other builders need.
 */
#include "platform/ui/WidgetFactory.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace ui {

engine::Object* CreateCanvas(engine::World& world, std::string name, RenderMode mode,
                             int sortingOrder) {
  engine::Object* o = world.CreateObject(std::move(name));
  auto* rt = o->AddComponent<RectTransform>();
  rt->sizeDelta = {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = mode;
  canvas->sortingOrder = sortingOrder;
  // Called last, so that it runs with the size, mode and order set above and not with the
  // defaults.
  canvas->Layout();
  return o;
}

engine::Object* CreateRect(engine::Object* parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size) {
  // The new object joins its parent's world, so the parent must not be null.
  engine::Object* o = parent->world().CreateObject(std::move(name), parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return o;
}

Image* CreateImage(engine::Object* parent, std::string name, engine::Vec2 position,
                   engine::Vec2 size, engine::Color color) {
  auto* image = CreateRect(parent, std::move(name), position, size)->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* CreateText(engine::Object* parent, std::string name, std::string text, engine::Vec2 position,
                 engine::Vec2 size, float fontSize) {
  auto* t = CreateRect(parent, std::move(name), position, size)->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  return t;
}

Button* CreateButton(engine::Object* parent, std::string name, std::string label,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  Image* image = CreateImage(parent, std::move(name), position, size, color);
  engine::Object* o = &image->object();
  // The font follows the button's height: 60 units high gives size 27. Text turns its own
  // raycastTarget off, so the label is no pointer target in front of the button's image.
  Text* text = CreateText(o, "Text", std::move(label), {}, size, size.y * 0.45f);
  text->object().GetComponent<RectTransform>()->Stretch();
  auto* button = o->AddComponent<Button>();
  button->targetGraphic = image->ref<Graphic>();
  return button;
}

Slider* CreateSlider(engine::Object* parent, std::string name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color back, engine::Color fill) {
  Image* background = CreateImage(parent, std::move(name), position, size, back);
  engine::Object* o = &background->object();
  Image* fillImage = CreateImage(o, "Fill", {}, {0, 0}, fill);
  fillImage->raycastTarget = false;
  auto* fillRect = fillImage->object().GetComponent<RectTransform>();
  // From here on the slider moves only the fill's right anchor: at a normalized value of 0.25 the
  // fill covers the left quarter.
  fillRect->Stretch();
  Image* handle = CreateImage(o, "Handle", {}, {size.y, size.y * 1.4f}, {1, 1, 1, 1});
  auto* handleRect = handle->object().GetComponent<RectTransform>();
  // The slider anchors the handle from the bottom to the top of the bar, and sizeDelta adds to
  // that span: on a bar 20 high, 20 + 8 makes a handle 28 high. The anchors meet in x, so the
  // width is sizeDelta's own 20.
  handleRect->sizeDelta = {size.y, size.y * 0.4f};
  auto* slider = o->AddComponent<Slider>();
  slider->targetGraphic = handle->ref<Graphic>();
  slider->fillRect = fillRect->ref<RectTransform>();
  slider->handleRect = handleRect->ref<RectTransform>();
  // Setting the value it already has runs UpdateVisuals, which puts both parts in their starting
  // places without an event. This has to follow the two links above, because unset refs are
  // skipped.
  slider->SetValueWithoutNotify(slider->value());
  return slider;
}

TextInput* CreateTextInput(engine::Object* parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, std::string placeholderText) {
  Image* back = CreateImage(parent, std::move(name), position, size, {1, 1, 1, 1});
  engine::Object* o = &back->object();
  Text* text = CreateText(o, "Text", "", {}, size, size.y * 0.5f);
  text->object().GetComponent<RectTransform>()->Stretch(6);
  text->color = {0.1f, 0.1f, 0.1f, 1};
  text->hAlign = video::HAlign::Left;
  // Hint and typed text share the same area; TextInput enables the hint only while the field is
  // empty and unfocused. No first update is needed here, since its LateUpdate calls Show.
  Text* hint = CreateText(o, "Placeholder", std::move(placeholderText), {}, size, size.y * 0.5f);
  hint->object().GetComponent<RectTransform>()->Stretch(6);
  hint->color = {0.5f, 0.5f, 0.5f, 1};
  hint->hAlign = video::HAlign::Left;
  auto* input = o->AddComponent<TextInput>();
  input->textComponent = text->ref<Text>();
  input->placeholder = hint->ref<Text>();
  return input;
}

ScrollList* CreateScrollList(engine::Object* parent, std::string name, engine::Vec2 position,
                             engine::Vec2 size, engine::Color back) {
  Image* viewport = CreateImage(parent, std::move(name), position, size, back);
  engine::Object* o = &viewport->object();
  engine::Object* content = CreateRect(o, "Content", {}, {0, 0});
  auto* list = o->AddComponent<ScrollList>();
  list->content = content->GetComponent<RectTransform>()->ref<RectTransform>();
  // Arrange comes after the link, so that it finds the content object.
  list->Arrange();
  return list;
}

}  // namespace ui

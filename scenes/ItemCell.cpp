/*
 * Builds one inventory cell: a square frame image whose object carries the inner frame, icon, two
 * texts and lock mark as children, with the slot component added on the same object. The cell
 * starts with a transparent icon, blank texts and a hidden lock.
 */
#include "scenes/ItemCell.h"

#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace scenes {

items::Slot* CreateItemCell(engine::Object* parent, std::string name, engine::Vec2 at, float size) {
  ui::Image* frame = ui::CreateImage(parent, std::move(name), at, {size, size}, {1, 1, 1, 1});
  engine::Object* cell = &frame->object();
  // The borders are fixed while the texts and the lock scale with the cell: at size 100 the inner
  // frame is 94, the icon 86 and each text box 88 by 30.
  const float inner = size - 6;
  ui::CreateImage(cell, "Inner", {}, {inner, inner}, {0.56f, 0.56f, 0.56f, 1})->raycastTarget =
      false;
  ui::Image* icon = ui::CreateImage(cell, "Icon", {}, {inner - 8, inner - 8}, {0, 0, 0, 0});
  icon->raycastTarget = false;
  const engine::Vec2 textBox{inner - 6, size * 0.3f};
  ui::Text* quantity =
      ui::CreateText(cell, "Quantity", "", {0, -size * 0.3f}, textBox, size * 0.26f);
  quantity->hAlign = video::HAlign::Right;
  quantity->outlineColor = engine::Color{0, 0, 0, 1};
  quantity->outlineWidth = 1.5f;
  ui::Text* enchant = ui::CreateText(cell, "Enchant", "", {0, size * 0.3f}, textBox, size * 0.26f);
  enchant->hAlign = video::HAlign::Left;
  enchant->outlineColor = engine::Color{0, 0, 0, 1};
  enchant->outlineWidth = 1.5f;
  ui::Image* lock = ui::CreateImage(cell, "Lock", {size * 0.32f, size * 0.32f},
                                    {size * 0.25f, size * 0.25f}, {0.95f, 0.8f, 0.2f, 1});
  lock->raycastTarget = false;
  lock->object().SetActive(false);
  // The slot comes after its children because it reads them by their order; a new child placed
  // between them would shift that order.
  auto* slot = cell->AddComponent<items::Slot>();
  slot->Refresh();
  return slot;
}

}  // namespace scenes

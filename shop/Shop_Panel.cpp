/*
 * Brings the marks of the store tabs in line with the recorded purchases on each frame in which
 * the panel is shown. An array index plus a base gives the purchase id: 100 for cash tiers, 200
 * for inventory packs, 300 for packs, 502 for costumes. Badges and costume buttons are switched
 * both ways, while sold-out marks are just switched on.
 */
#include "shop/Shop_Panel.h"

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace shop {
namespace {

// Purchase ids are never removed, so a mark once shown stays.
void ShowSoldOut(const engine::Ref<engine::Object>& o, bool bought) {
  engine::Object* object = o.Get();
  engine::Object* mark = object ? object->FindChild("Soldout") : nullptr;
  if (mark && bought) mark->SetActive(true);
}

}  // namespace

void Shop_Panel::Update() {
  auto* canvas = object().GetComponent<ui::Canvas>();
  core::Database* db = core::Database::Instance();
  // A panel without a canvas of its own counts as shown.
  if (!db || (canvas && !canvas->enabled())) return;
  for (size_t i = 0; i < cashLimit.size(); ++i)
    if (engine::Object* badge = cashLimit[i].Get())
      badge->SetActive(!core::Purchases::Has(*db, 100 + static_cast<int>(i)));
  for (size_t i = 0; i < package_Inventory.size(); ++i)
    ShowSoldOut(package_Inventory[i], core::Purchases::Has(*db, 200 + static_cast<int>(i)));
  for (size_t i = 0; i < package.size(); ++i)
    ShowSoldOut(package[i], core::Purchases::Has(*db, 300 + static_cast<int>(i)));
  // Index 0 is costume 2, so the three entries stand for ids 502 to 504.
  for (size_t i = 0; i < costume.size(); ++i)
    if (engine::Object* buy = costume[i].Get())
      buy->SetActive(!core::Purchases::Has(*db, 502 + static_cast<int>(i)));
}

}  // namespace shop

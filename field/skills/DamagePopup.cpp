/*
 * Shows one hit as a number that drifts up, fades and destroys its own object. Create makes the
 * object, has Setup choose text, colours and timer, and then gives it a drawing order from a
 * counter shared through the game assets. From there Update runs it alone, on its own copies of
 * the colours, which it writes back to the text as they fade.
 */
#include "field/skills/DamagePopup.h"

#include <algorithm>
#include <cmath>

#include "core/screens/GameAssets.h"
#include "core/terms/LocTerms.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/RichText.h"
#include "platform/ui/WorldText.h"

namespace field {
namespace {

engine::Color Hex(const char* hex) {
  return ui::ParseColorValue(hex).value_or(engine::Color{});
}

}  // namespace

engine::Object* DamagePopup::Create(engine::Vec2 at, int64_t damage, int type, bool toPlayer) {
  core::GameAssets* assets = core::GameAssets::i();
  if (!assets) return nullptr;
  engine::Object* o = assets->object().world().Instantiate(assets->pfDamagePopup, {at.x, at.y, 0},
                                                           &assets->object());
  auto* popup = o ? o->GetComponent<DamagePopup>() : nullptr;
  // An instance without the component is returned as it is, and uses up no order.
  if (!popup) return o;
  popup->Setup(damage, type, toPlayer);
  // Orders run from 1 to 30000: after 29999 comes 30000, and the next number starts again at 1.
  if (assets->popupOrder > kOrderWrap) assets->popupOrder = 0;
  ++assets->popupOrder;
  if (ui::WorldText* text = popup->textMesh.Get()) text->sortingOrder = assets->popupOrder;
  return o;
}

void DamagePopup::Setup(int64_t damage, int type, bool toPlayer) {
  ui::WorldText* text = textMesh.Get();
  if (!text) textMesh = object().GetComponentRef<ui::WorldText>();
  text = textMesh.Get();
  if (!text) return;
  // A miss keeps the normal colours and size, even when the type says critical.
  const bool critical = damage != 0 && type == kCritical;
  engine::Color top = Hex(toPlayer ? "#FF8786FF" : "#FFF994FF");
  engine::Color bottom = Hex(toPlayer ? "#FC0204FF" : "#FFCF00FF");
  if (critical) {
    top = Hex(toPlayer ? "#FF8786FF" : "#FFC058FF");
    bottom = Hex(toPlayer ? "#FC0204FF" : "#FF7800FF");
    text->fontSize = kCriticalFontSize;
  }
  text->SetText(damage == 0 ? core::LocTerms::Damage::damage_Miss() : engine::FormatInt(damage));
  gradient = {top, top, bottom, bottom};
  text->gradient = gradient;
  outlineColor = text->outlineColor.value_or(engine::Color{0, 0, 0, 1});
  disappearTimer = kDisappearSeconds;
  moveVector = {0, 1, 0};
}

void DamagePopup::Update() {
  const float dt = time().deltaTime;
  // This stands before the timer check, so the number goes on rising while it fades.
  object().SetPosition(object().position() + moveVector * (dt / kRiseDivisor));
  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  const float fade = kFadeRate * dt;
  for (engine::Color& c : gradient) c.a -= fade;
  outlineColor.a -= fade;
  if (ui::WorldText* text = textMesh.Get()) {
    text->gradient = gradient;
    text->outlineColor = outlineColor;
  }
  // The outline's opacity decides the end. From fully opaque it lasts a third of a second at 3 a
  // second, so such a number lives about 0.88 s.
  if (std::lround(std::clamp(outlineColor.a, 0.0f, 1.0f) * 255) == 0) world().Destroy(&object());
}

}  // namespace field

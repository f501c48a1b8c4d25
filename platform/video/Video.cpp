#include "platform/video/Video.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/video/Camera.h"
#include "platform/video/SpriteRenderer.h"

namespace video {
namespace {

engine::Vec2 SpriteWorldSize(const SpriteRenderer& s, RenderBackend& backend) {
  if (s.size.x != 0 || s.size.y != 0) return s.size;
  if (!s.sprite.empty())
    if (auto px = backend.ImageSize(s.sprite.path))
      return {px->w / SpriteRenderer::kPixelsPerUnit, px->h / SpriteRenderer::kPixelsPerUnit};
  return {1, 1};
}

// Where a sprite's picture goes, in world units: its top-left corner and its size.
struct Placement {
  engine::Vec3 topLeft;
  float w = 0, h = 0;
};

// The renderer's box: its size (or the image's own) around the pivot at the object.
Placement BoxOf(const SpriteRenderer& s, RenderBackend& backend) {
  const engine::Object& o = s.object();
  engine::Vec3 scale = o.lossyScale();
  engine::Vec2 size = SpriteWorldSize(s, backend);
  float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
  engine::Vec3 centre = o.position();
  // The pivot is a fraction of the sprite from its bottom-left corner.
  return {{centre.x - s.pivot.x * w, centre.y + (1 - s.pivot.y) * h, centre.z}, w, h};
}

// Art placed by a pivot keeps its own size and stands with its pivot on the foot of the
// renderer's box (the middle of its bottom edge), or on the object when the renderer
// takes the image's size: a body drawn over its collider stands where the collider does.
Placement PivotPlacement(const SpriteRenderer& s, RenderBackend& backend, engine::Vec2 pivot,
                         bool flipped) {
  const engine::Object& o = s.object();
  engine::Vec3 scale = o.lossyScale();
  engine::Vec3 foot = o.position();
  if (s.size.x != 0 || s.size.y != 0) {
    Placement box = BoxOf(s, backend);
    foot = {box.topLeft.x + box.w / 2, box.topLeft.y - box.h, foot.z};
  }
  engine::Vec2 own{1, 1};
  if (auto px = backend.ImageSize(s.sprite.path))
    own = {px->w / SpriteRenderer::kPixelsPerUnit, px->h / SpriteRenderer::kPixelsPerUnit};
  float w = own.x * std::fabs(scale.x), h = own.y * std::fabs(scale.y);
  float px = flipped ? 1 - pivot.x : pivot.x;
  return {{foot.x - px * w, foot.y + (1 - pivot.y) * h, foot.z}, w, h};
}

void AppendSprite(DrawContext& context, const SpriteRenderer& s) {
  const engine::Object& o = s.object();
  const bool flipped = s.flipX != (o.lossyScale().x < 0);
  auto pivot = context.backend.ImagePivot(s.sprite.path);
  Placement at =
      pivot ? PivotPlacement(s, context.backend, *pivot, flipped) : BoxOf(s, context.backend);
  engine::Vec2 a = context.camera->WorldToDraw(at.topLeft);
  float ppu = context.camera->pixelsPerUnit();

  DrawItem item;
  item.kind = DrawKind::Sprite;
  item.rect = {a.x, a.y, at.w * ppu, at.h * ppu};
  item.color = s.color;
  item.sprite = s.sprite;
  item.flipX = flipped;
  item.pass = DrawList::kWorldPass;
  item.layer = context.layers.Index(s.sortingLayer);
  item.order = s.sortingOrder;
  context.list.Add(std::move(item));
}

}  // namespace

Video::Video(engine::World& world, std::shared_ptr<RenderBackend> backend)
    : world_(world), backend_(std::move(backend)) {
  hook_ = world_.AddHook(engine::Phase::Draw, [this] { Draw(); });
}

Video::~Video() {
  world_.RemoveHook(hook_);
}

const DrawList& Video::BuildDrawList() {
  list_.Clear();
  const Camera* camera = Camera::Main(world_);
  list_.clearColor = camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1};
  DrawContext context{world_, camera, *layers_, *backend_, list_};
  AppendSprites(context);
  for (auto& source : sources_) source(context);
  list_.Sort();
  return list_;
}

void Video::Draw() {
  if (!backend_->Showing()) return;
  backend_->Render(BuildDrawList());
}

void AppendSprites(DrawContext& context) {
  if (!context.camera) return;
  // Below an inactive object nothing is drawn: the walk passes over it.
  context.world.VisitObjects([&](engine::Object& o) {
    using Visit = engine::World::Visit;
    if (!o.activeInHierarchy()) return Visit::kOver;
    for (auto& c : o.components())
      if (auto* s = engine::ExactCast<SpriteRenderer>(c.get());
          s && !s->sprite.empty() && s->isActiveAndEnabled())
        AppendSprite(context, *s);
    return Visit::kInto;
  });
}

}  // namespace video

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/video/DrawList.h"
#include "platform/video/RenderBackend.h"
#include "platform/video/SortingLayers.h"

namespace engine {
class World;
}

namespace video {

class Camera;

// What a draw source is given while the frame's list is built.
struct DrawContext {
  engine::World& world;
  const Camera* camera;  // null: nothing is drawn in the world
  const SortingLayers& layers;
  RenderBackend& backend;
  DrawList& list;
};

// The drawing of one world: in the frame's draw phase it builds the draw list
// from sprite state and from every added source (the widgets add theirs), sorts
// it and hands it to the backend. Without a Video nothing is drawn at all.
// It hooks into the world, so it must go before the world does.
class Video {
 public:
  using Source = std::function<void(DrawContext&)>;

  Video(engine::World& world, std::shared_ptr<RenderBackend> backend);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  void AddSource(Source source) { sources_.push_back(std::move(source)); }
  SortingLayers& sortingLayers() { return *layers_; }
  std::shared_ptr<const SortingLayers> sharedSortingLayers() const { return layers_; }
  engine::World& world() { return world_; }
  RenderBackend& backend() { return *backend_; }

  // Builds and sorts the frame's list without drawing it.
  const DrawList& BuildDrawList();
  // BuildDrawList, then the backend draws it; the draw phase calls this. Nothing is
  // built or drawn while the backend is not showing.
  void Draw();
  const DrawList& list() const { return list_; }

 private:
  engine::World& world_;
  std::shared_ptr<RenderBackend> backend_;
  std::shared_ptr<SortingLayers> layers_ = std::make_shared<SortingLayers>();
  std::vector<Source> sources_;
  DrawList list_;
  int hook_ = 0;
};

// Appends every active sprite renderer of the world.
void AppendSprites(DrawContext& context);

}  // namespace video

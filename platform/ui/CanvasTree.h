#pragma once

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace ui {

class Canvas;
class Graphic;
class RectTransform;

// The rectangles a widget is clipped to (the viewports of scroll lists around it).
using Clips = std::vector<const RectTransform*>;

// Lays out a root canvas and visits its shown widgets back to front, in
// hierarchy order. Inactive objects and disabled nested canvases are skipped
// with everything under them; button colour states are applied on the way.
void VisitCanvas(Canvas& root, const std::function<void(Graphic&, const Clips&)>& visit);

// The shown root canvases of the world, in the order they are drawn: world-space
// ones by sorting layer and order, then interface ones by sort order and, within
// one sort order, by the frame they were shown in (hierarchy order breaks ties).
std::vector<Canvas*> RootCanvasesInDrawOrder(const engine::World& world,
                                             const std::function<int(const Canvas&)>& layerIndex);
// The same canvases in hierarchy order: what depends on the tree alone (see the
// world's treeVersion), and the draw order of that list.
std::vector<Canvas*> RootCanvasesInHierarchyOrder(const engine::World& world);
std::vector<Canvas*> InDrawOrder(const std::vector<Canvas*>& roots,
                                 const std::function<int(const Canvas&)>& layerIndex);

}  // namespace ui

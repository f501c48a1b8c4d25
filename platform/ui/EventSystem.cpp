#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"
#include "platform/ui/TextInput.h"

namespace ui {

void EventSystem::OnEnable() {
  auto* in = object().GetComponent<input::Input>();
  if (!in) return;
  in->pointerHandler = [this](const input::PointerEvent& e) { HandlePointer(e); };
  in->keyHandler = [this](const input::KeyEvent& e) { return HandleKey(e); };
  in->textHandler = [this](std::string_view t) { HandleText(t); };
}

void EventSystem::OnDisable() {
  if (auto* in = object().GetComponent<input::Input>()) {
    in->pointerHandler = nullptr;
    in->keyHandler = nullptr;
    in->textHandler = nullptr;
  }
  down_ = false;
}

// Every key asks whether a modal canvas is shown, and a walk of the whole tree for
// the answer costs more than the rest of a frame's input; the shown roots are kept
// while the tree stays as it was, and their fields (modal, sort order) read afresh.
const std::vector<Canvas*>& EventSystem::ShownRoots() const {
  const engine::World& w = world();
  if (rootsVersion_ != w.treeVersion()) {
    roots_ = RootCanvasesInHierarchyOrder(w);
    rootsVersion_ = w.treeVersion();
  }
  return roots_;
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  auto layerOf = [this](const Canvas& c) {
    return sortingLayers ? sortingLayers->Index(c.sortingLayer) : 0;
  };
  return InDrawOrder(ShownRoots(), layerOf);
}

namespace {

bool IsModal(const Canvas* c) {
  return c->modal && c->renderMode == RenderMode::ScreenOverlay;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(engine::Vec2 screen) const {
  std::vector<Canvas*> canvases = CanvasesInDrawOrder();
  // Nothing beneath the topmost modal canvas is hit.
  auto modal = std::find_if(canvases.rbegin(), canvases.rend(), IsModal);
  auto first = modal == canvases.rend() ? canvases.begin() : std::prev(modal.base());
  std::vector<RaycastHit> hits;
  for (auto it = first; it != canvases.end(); ++it) {
    Canvas* canvas = *it;
    if (!canvas->pointerInput) continue;
    auto point = ScreenToCanvasWorld(*canvas, screen);
    if (!point) continue;
    VisitCanvas(*canvas, [&](Graphic& g, const Clips& clips) {
      if (!g.raycastTarget) return;
      const RectTransform* rt = g.rectTransform();
      if (!rt || !rt->Contains(*point)) return;
      for (const RectTransform* clip : clips)
        if (!clip->Contains(*point)) return;
      const Canvas* own = g.object().GetComponentInParent<Canvas>();
      if (own && !own->pointerInput) return;
      hits.push_back({g.object().ref(), g.ref<Graphic>()});
    });
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool EventSystem::ModalShown() const {
  const std::vector<Canvas*>& canvases = ShownRoots();
  return std::any_of(canvases.begin(), canvases.end(), IsModal);
}

bool EventSystem::Settling() const {
  const engine::World& w = world();
  double since = w.time().realtimeSinceStartup - w.lastSceneBuildTime();
  return w.LoadsPending() || (w.lastSceneBuildTime() >= 0 && since < settleSeconds);
}

engine::Object* EventSystem::RaycastTop(engine::Vec2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

EventSystem::Target EventSystem::FindHandler(engine::Object* from,
                                             bool (PointerHandler::*takes)() const) {
  for (engine::Object* o = from; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled() && (h->*takes)()) return {c->ref(), h};
    }
  return {};
}

void EventSystem::SetSelected(engine::Object* object) {
  if (engine::Component* f = focused_.Get(); f && &f->object() != object) {
    focused_.Reset();
    if (auto* h = dynamic_cast<PointerHandler*>(f)) h->OnDeselect();
  }
  lastPressed_ = object ? object->ref() : engine::Ref<engine::Object>();
}

void EventSystem::HandlePointer(const input::PointerEvent& e) {
  using Type = input::PointerEvent::Type;
  switch (e.type) {
    case Type::Down:
      Press(e.position);
      break;
    case Type::Move:
      Move(e.position);
      break;
    case Type::Up:
      Release(e.position);
      break;
    case Type::Scroll:
      Scroll(e.position, e.scroll);
      break;
  }
}

void EventSystem::Press(engine::Vec2 at) {
  if (Settling()) {
    // Meant for the screen that is going, or came before the new one could be seen.
    down_ = false;
    press_ = drag_ = {};
    return;
  }
  pressBuilds_ = world().sceneBuilds();
  data_ = {};
  data_.position = data_.pressPosition = at;
  engine::Object* hit = RaycastTop(at);
  data_.hovered = hit ? hit->ref() : engine::Ref<engine::Object>();
  press_ = FindHandler(hit, &PointerHandler::TakesPress);
  drag_ = FindHandler(hit, &PointerHandler::TakesDrag);
  engine::Object* pressed = press_.Get() ? &press_.component->object() : nullptr;
  SetSelected(pressed);
  data_.pressed = lastPressed_;
  down_ = true;
  clickable_ = press_.Get() != nullptr;
  if (PointerHandler* h = press_.Get()) h->OnPointerDown(data_);
}

void EventSystem::Move(engine::Vec2 at) {
  data_.delta = at - data_.position;
  data_.position = at;
  if (!down_) return;
  PointerHandler* drag = drag_.Get();
  if (drag && !data_.dragging && (at - data_.pressPosition).Length() >= dragThreshold) {
    data_.dragging = true;
    // Dragging something else (a list around a button) is no click on the button.
    if (drag_.component != press_.component) clickable_ = false;
    drag->OnBeginDrag(data_);
  }
  if (data_.dragging && (drag = drag_.Get())) drag->OnDrag(data_);
}

void EventSystem::Release(engine::Vec2 at) {
  if (!down_) return;
  down_ = false;
  data_.delta = at - data_.position;
  data_.position = at;
  PointerHandler* press = press_.Get();
  if (press) press->OnPointerUp(data_);
  // A press made before a scene came in clicks nothing in the new one.
  if (world().sceneBuilds() != pressBuilds_) clickable_ = false;
  if (clickable_ && (press = press_.Get())) {
    Target over = FindHandler(RaycastTop(at), &PointerHandler::TakesPress);
    if (over.component == press_.component) {
      press->OnPointerClick(data_);
      auto* field = dynamic_cast<TextInput*>(press_.component.Get());
      if (field && field->focused()) focused_ = press_.component;
    }
  }
  if (PointerHandler* drag = drag_.Get(); drag && data_.dragging) drag->OnEndDrag(data_);
  data_.dragging = false;
  press_ = drag_ = {};
}

void EventSystem::Scroll(engine::Vec2 at, engine::Vec2 delta) {
  Target t = FindHandler(RaycastTop(at), &PointerHandler::TakesScroll);
  if (PointerHandler* h = t.Get()) {
    PointerEventData e = data_;
    e.position = at;
    e.scrollDelta = delta;
    h->OnScroll(e);
  }
}

bool EventSystem::HandleKey(const input::KeyEvent& e) {
  auto* field = dynamic_cast<TextInput*>(focused_.Get());
  if (!field || !field->focused()) return ModalShown();
  if (e.key == input::Key::Backspace) {
    field->Backspace();
  } else if (e.key == input::Key::Return || e.key == input::Key::Escape) {
    focused_.Reset();
    field->EndEdit();
  }
  // Every key belongs to the field while it types; the text comes as text events.
  return true;
}

void EventSystem::HandleText(std::string_view utf8) {
  if (auto* field = dynamic_cast<TextInput*>(focused_.Get()); field && field->focused())
    field->Type(utf8);
}

engine::Object* InstallEventSystem(engine::World& world) {
  if (auto* existing = world.FindObjectOfType<EventSystem>(true)) return &existing->object();
  engine::Object* o = world.CreateObject("EventSystem");
  world.KeepAcrossLoads(o);
  o->AddComponent<input::Input>();
  o->AddComponent<EventSystem>();
  return o;
}

}  // namespace ui

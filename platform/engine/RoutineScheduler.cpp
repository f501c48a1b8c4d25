/*
 * Runs coroutines in reusable slots, resuming each when its wait is over. Start puts a routine in
 * a slot and resumes it at once; a co_await on a wait reaches Suspend, which stores the innermost
 * coroutine as top and files an Entry by the kind of wait. RunPhase goes through those queues and
 * resumes what is due. Stopping a routine leaves its Entry behind, so Waiting compares sequence
 * numbers and outdated entries are dropped when met. An Entry is not due in the frame that filed
 * it, so time_.frameCount has to advance between phases.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/logging/Log.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  // A nested routine passes control to the one awaiting it; without a continuation this is the
  // root, and its slot is finished.
  if (promise.continuation) return promise.continuation;
  if (promise.owner.scheduler) promise.owner.scheduler->MarkFinished(promise.owner.slot);
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
  // Game code reports failures as messages; an exception escaping a routine is a bug.
  logging::Error("engine", "an exception escaped a routine; the program ends");
  std::terminate();
}

void SuspendRoutine(RoutineSlotRef owner, std::coroutine_handle<> top, WaitRequest request) {
  owner.scheduler->Suspend(owner.slot, top, std::move(request));
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_)
    if (s.alive && s.root) s.root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.root = root;
  s.top = root;
  s.owner = owner;
  s.alive = true;
  s.running = s.stopRequested = s.finished = false;
  root.promise().owner = {this, slot};
  // Built before Resume, because a routine that ends at once is released there and its slot's
  // generation moves on.
  RoutineHandle handle{slot, s.generation};
  Resume(slot);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Slot& s = slots_[handle.slot];
  // A running coroutine must not be destroyed, so Resume releases it once it has suspended.
  if (s.running)
    s.stopRequested = true;
  else
    Release(handle.slot);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle || handle.slot >= slots_.size()) return false;
  const Slot& s = slots_[handle.slot];
  return s.alive && s.generation == handle.generation && !s.stopRequested && !s.finished;
}

void RoutineScheduler::Suspend(uint32_t slot, std::coroutine_handle<> top, WaitRequest request) {
  Slot& s = slots_[slot];
  s.top = top;
  Entry e{0, ++seq_, time_.frameCount, slot};
  s.waitSeq = e.seq;
  switch (request.kind) {
    case WaitKind::GameTime:
      e.wake = time_.time + request.seconds;
      gameHeap_.push_back(e);
      std::push_heap(gameHeap_.begin(), gameHeap_.end(), Later{});
      break;
    case WaitKind::RealTime:
      e.wake = time_.realtimeSinceStartup + request.seconds;
      realHeap_.push_back(e);
      std::push_heap(realHeap_.begin(), realHeap_.end(), Later{});
      break;
    case WaitKind::Until:
      s.predicate = std::move(request.predicate);
      until_.push_back(e);
      break;
    // WaitKind::None lands here too, so it also waits for the next frame.
    default:
      nextFrame_.push_back(e);
      break;
  }
}

void RoutineScheduler::MarkFinished(uint32_t slot) {
  slots_[slot].finished = true;
}

bool RoutineScheduler::Waiting(const Entry& e) const {
  const Slot& s = slots_[e.slot];
  return s.alive && !s.running && s.waitSeq == e.seq;
}

void RoutineScheduler::Resume(uint32_t slot) {
  slots_[slot].running = true;
  slots_[slot].waitSeq = 0;
  std::coroutine_handle<> top = slots_[slot].top;
  top.resume();
  // The slot vector may have grown while the routine ran.
  Slot& s = slots_[slot];
  s.running = false;
  if (s.finished || s.stopRequested) Release(slot);
}

void RoutineScheduler::Release(uint32_t slot) {
  Slot& s = slots_[slot];
  Routine::Handle root = s.root;
  s.root = {};
  s.top = {};
  s.owner = nullptr;
  s.predicate = nullptr;
  s.alive = false;
  s.waitSeq = 0;
  // Handles to the old routine stop matching: once generation 0 becomes 1, a handle with slot 3
  // and generation 0 fails IsRunning.
  ++s.generation;
  free_.push_back(slot);
  // Destroyed last: destructors in the frame may call the scheduler, which by then sees the slot
  // as free.
  if (root) root.destroy();
}

void RoutineScheduler::RunList(std::vector<Entry>& list, bool checkPredicate) {
  scratch_.clear();
  scratch_.swap(list);
  std::vector<Entry> pending;
  // Resumed routines file new waits in list, so the walk goes over a separate vector.
  pending.swap(scratch_);
  for (const Entry& e : pending) {
    if (!Waiting(e)) continue;
    // A wait filed in frame 10 is due from frame 11 on.
    bool due = e.frame < time_.frameCount;
    if (due && checkPredicate) {
      auto& pred = slots_[e.slot].predicate;
      due = !pred || pred();
      if (!Waiting(e)) continue;  // the predicate stopped it
    }
    if (due)
      Resume(e.slot);
    else
      list.push_back(e);
  }
  pending.clear();
  scratch_.swap(pending);
}

void RoutineScheduler::RunHeap(std::vector<Entry>& heap, double now) {
  std::vector<Entry> notYet;
  while (!heap.empty() && heap.front().wake <= now) {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    Entry e = heap.back();
    heap.pop_back();
    if (!Waiting(e)) continue;
    if (e.frame >= time_.frameCount) {
      // Pushed back inside the loop, an elapsed entry such as Wait(0) would come to the front
      // again without end.
      notYet.push_back(e);
      continue;
    }
    Resume(e.slot);
  }
  for (const Entry& e : notYet) {
    heap.push_back(e);
    std::push_heap(heap.begin(), heap.end(), Later{});
  }
}

void RoutineScheduler::RunPhase() {
  RunList(nextFrame_, false);
  RunList(until_, true);
  RunHeap(gameHeap_, time_.time);
  RunHeap(realHeap_, time_.realtimeSinceStartup);
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

class Component;

// Owns every running routine of a world and resumes them in the routine phase.
// Waits sit in a next-frame list, an until list and two heaps ordered by wake
// time, so a frame costs only the routines that actually wake.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  // A routine that stops itself runs on to its next wait and ends there.
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  void RunPhase();
  size_t RunningCount() const { return slots_.size() - free_.size(); }

  void Suspend(uint32_t slot, std::coroutine_handle<> top, WaitRequest request);
  void MarkFinished(uint32_t slot);

 private:
  struct Slot {
    Routine::Handle root;
    std::coroutine_handle<> top;
    Component* owner = nullptr;
    std::function<bool()> predicate;
    uint64_t waitSeq = 0;
    uint32_t generation = 0;
    bool alive = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  struct Entry {
    double wake = 0;
    uint64_t seq = 0;
    int64_t frame = 0;
    uint32_t slot = 0;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.wake != b.wake ? a.wake > b.wake : a.seq > b.seq;
    }
  };

  bool Waiting(const Entry& e) const;
  void Resume(uint32_t slot);
  void Release(uint32_t slot);
  void RunList(std::vector<Entry>& list, bool checkPredicate);
  void RunHeap(std::vector<Entry>& heap, double now);

  const Time& time_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<Entry> nextFrame_, until_, gameHeap_, realHeap_, scratch_;
  uint64_t seq_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <utility>

namespace services {

// How an asynchronous service call ended.
enum class TaskStatus { Succeeded, Cancelled, Faulted };

// What a finished call hands back: its status, its value when it succeeded, and a
// short reason when it did not.
template <class T>
struct TaskResult {
  TaskStatus status = TaskStatus::Faulted;
  T value{};
  std::string error;

  bool succeeded() const { return status == TaskStatus::Succeeded; }
  static TaskResult Success(T v) { return {TaskStatus::Succeeded, std::move(v), {}}; }
  static TaskResult Fault(std::string why) { return {TaskStatus::Faulted, T{}, std::move(why)}; }
  static TaskResult Cancel() { return {TaskStatus::Cancelled, T{}, "cancelled"}; }
};

// For calls with nothing to hand back.
struct Done {
  bool operator==(const Done&) const = default;
};

// Called on the main thread, through the world's dispatcher.
template <class T>
using Callback = std::function<void(const TaskResult<T>&)>;

}  // namespace services

#pragma once

#include <memory>

namespace engine {

// Shared by an object or component and every reference to it: it outlives the
// thing itself, so a reference can always ask whether it is still there.
struct LifeToken {
  bool alive = true;
};

// A weak reference to an object or component. It reads as empty from the moment
// its target is destroyed, even though the memory is only released at the end of
// the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty reference
  Ref(T* target, std::shared_ptr<const LifeToken> token)
      : target_(target), token_(std::move(token)) {}
  template <class U>
  Ref(T* target, const Ref<U>& same) : target_(target), token_(same.Token()) {}

  T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  void Reset() {
    target_ = nullptr;
    token_.reset();
  }
  const std::shared_ptr<const LifeToken>& Token() const { return token_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

}  // namespace engine

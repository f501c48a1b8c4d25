#pragma once

#include <functional>
#include <memory>

#include "online/lounge/ILoungeLink.h"
#include "online/lounge/LoungeCallbacks.h"
#include "platform/engine/Singleton.h"

namespace online {

// The one lounge link of the run and the lists of its client's notifications. It sits
// on the kept game root, so that everything that opens the lounge (the menu's
// community button through the lounge component, the settings window's lounge button,
// the first fade-in) goes through the same link.
class LoungeLink : public engine::Singleton<LoungeLink> {
 public:
  // Makes the link on its first use; empty: the desktop's (LoungeDesktop).
  std::function<std::unique_ptr<ILoungeLink>()> make;

  // The run's link, made on first use and never replaced; null without a LoungeLink.
  static ILoungeLink* GetLink();
  ILoungeLink& Link();
  LoungeCallbacks& callbacks() { return callbacks_; }

 private:
  std::unique_ptr<ILoungeLink> link_;
  LoungeCallbacks callbacks_;
};

}  // namespace online

#include "online/lounge/LoungeLink.h"

#include "online/lounge/LoungeDesktop.h"

namespace online {

ILoungeLink* LoungeLink::GetLink() {
  LoungeLink* holder = Instance();
  return holder ? &holder->Link() : nullptr;
}

ILoungeLink& LoungeLink::Link() {
  // A missing factory, or one that returns null, falls through to the desktop link, so there is
  // one to return.
  if (!link_) link_ = make ? make() : nullptr;
  if (!link_) link_ = std::make_unique<LoungeDesktop>();
  return *link_;
}

}  // namespace online

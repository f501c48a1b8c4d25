#pragma once

namespace online {

// What the online steps tell the start-up relay (SystemManager): each sets its
// step's completion flag, on the main thread. Without a relay nothing happens.
namespace relay {
void MarkLegalDone();
void MarkOnlineInitDone();
void MarkOnlineAuthDone();
}  // namespace relay

}  // namespace online

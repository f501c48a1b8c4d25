#pragma once

#include "platform/services/SignInScreen.h"

// The sort orders of the interface canvases, lowest first: which screen lies above
// which. Of two canvases with one order, the one shown later lies above.
namespace core::SortOrder {

inline constexpr int kScreen = 0;  // a scene's own screen: start-up, slots
// The main story's dialog, which waits open at every map start until its step is
// accepted: beneath the interface, so that the menu and the messages stay in reach.
inline constexpr int kStory = 5;
inline constexpr int kHud = 10;         // the field's interface: messages, log, menu
inline constexpr int kBanner = 20;      // the map's name
inline constexpr int kWindow = 30;      // windows opened from the interface
inline constexpr int kLoading = 50;     // the loading screen
inline constexpr int kFade = 90;        // the fade around map changes
inline constexpr int kMeter = 95;       // the frame meter of development builds
inline constexpr int kStepPanel = 100;  // the panels of the start-up steps and online parts
// The games platform's own sign-in screen lies here, above the steps' panels.
inline constexpr int kSignIn = services::SignInScreen::kSortingOrder;
inline constexpr int kTransfer = 1500;    // the cloud transfer's cover and its panels
inline constexpr int kSaveNotice = 1600;  // a failed save, seen even behind the transfer
inline constexpr int kGuard = 2000;       // the guards: network lost, wrong clock

static_assert(kStepPanel < kSignIn && kSignIn < kTransfer && kTransfer < kSaveNotice &&
              kSaveNotice < kGuard);

}  // namespace core::SortOrder

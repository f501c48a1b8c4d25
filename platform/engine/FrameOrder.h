#pragma once

// One frame of the engine, in order. World::Tick runs these phases and nothing
// else; facilities (input, physics, tweens, drawing) hook into their phase.
//
//  1. Dispatch     closures posted from other threads run here, on the main thread.
//  2. Input        pointer and key events go to their handlers.
//  3. Physics      while the accumulator of scaled time holds a 0.02 s step:
//                    Start for components not started yet, every FixedUpdate,
//                    the world step (PhysicsStep hooks), then the contact
//                    events collected during it (ContactEvents hooks).
//  4. Update       Start for components not started yet, then every Update.
//  5. Routines     next-frame and until waits, then game-time waits that have
//                  elapsed, then real-time waits that have elapsed.
//  6. Late         tweens (Tweens hooks), then every LateUpdate (the camera).
//  7. EndOfFrame   deferred destroys, then scene loads and activations.
//  8. Draw         the draw list is built and drawn (nothing headless).
//
// Start always runs before a component's first FixedUpdate or Update. A component
// created during a phase gets its first Update in the next frame. A time scale of
// 0 gives no physics steps, freezes game-time waits and game-time tweens.

namespace engine {

enum class Phase {
  Dispatch,
  Input,
  PhysicsStep,
  ContactEvents,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  EndOfFrame,
  Draw,
};

inline constexpr int kPhaseCount = static_cast<int>(Phase::Draw) + 1;
inline constexpr double kFixedDeltaTime = 0.02;
// The longest frame that is simulated in one go; a longer stall is not caught up.
inline constexpr double kMaximumDeltaTime = 1.0 / 3.0;

}  // namespace engine

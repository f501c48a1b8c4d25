#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

namespace anim {

// What a layer plays now.
struct AnimatorStateInfo {
  std::string name;           // empty without a controller
  double normalizedTime = 0;  // runs from 0 to 1 over one run of the clip, and on past 1
  float length = 0;           // seconds of one run of the clip playing now
  bool IsName(std::string_view state) const { return name == state; }
};

// Plays a controller on its object in game time. The normalised time belongs to
// the state, not to the clip: a blend state that changes clip as its parameters
// move keeps counting, and only playing the state from the start resets it.
class Animator : public engine::Component {
 public:
  using ControllerPtr = std::shared_ptr<const AnimatorController>;

  // Swapping in another controller starts every layer in its default state at
  // time 0; parameters that the new controller also has keep their values.
  // Setting the controller already in use changes nothing.
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }

  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;  // 0 when absent

  // Without a normalised time, a state that is already playing goes on and any
  // other starts at 0; with one, the state (re)starts at that time.
  void Play(std::string_view state, int layer = 0,
            std::optional<double> normalizedTime = std::nullopt);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // The sprite of the frame showing now, for drawing; empty when the clip has no frames.
  const std::string& currentSprite(int layer = 0) const;

  // Moves every layer on by a number of seconds (Update passes the frame's game time).
  void Advance(float seconds);
  void Update() override;

 private:
  struct Playback {
    int state = 0;
    double normalizedTime = 0;
  };

  const AnimatorState* CurrentState(int layer) const;
  const AnimationClip* CurrentClip(int layer) const;
  bool ValidLayer(int layer) const;
  void ResetPlayback();

  ControllerPtr controller_;
  std::vector<float> values_;  // by the controller's parameter index
  std::vector<Playback> layers_;
};

}  // namespace anim

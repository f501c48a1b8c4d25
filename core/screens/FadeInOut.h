#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/tween/TweenHandle.h"

namespace ui {
class Image;
}

namespace core {

// The full-screen fade around map changes, on a full-screen image: a fade-in when a
// map scene starts, a fade-out when the player leaves a map, after which "Loading"
// loads. Only the opacity of the black changes.
class FadeInOut : public engine::Singleton<FadeInOut> {
 public:
  static constexpr float kSeconds = 0.4f;
  static constexpr const char* kLoadingScene = "Loading";

  void Awake() override;
  void FadeInPlay();
  void FadeOutPlay();

  // Fully transparent with no fade running: portals pass only then.
  bool Clear() const;
  // The opacity of the black now: the camera jumps to the player at 0.8 or more, and
  // contact damage waits for 0.
  float alpha() const;
  bool loungeShown() const { return loungeShown_; }

 private:
  void StartFade(float from, float to, bool blocking);
  void OnFadedIn();

  engine::Ref<ui::Image> image_;
  engine::Color color_{0, 0, 0, 1};
  bool loungeShown_ = false;
  tween::TweenHandle fade_;
};

}  // namespace core

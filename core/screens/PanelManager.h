#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace core {

// Short localised messages on three panels, one at a time per queue, each for a
// fixed time, and the growth effect animation. Messages on one queue never overlap
// and keep their order; the general queue and the in-game queue run side by side.
class PanelManager : public engine::Singleton<PanelManager> {
 public:
  static constexpr double kEffectSeconds = 2.25;  // real time
  static constexpr double kShowSeconds = 1.2;     // game time
  static constexpr double kContentExtraSeconds = 2.8;
  static constexpr double kGapSeconds = 0.1;

  engine::Ref<engine::Object> Panel_Message;
  engine::Ref<engine::Object> Panel_MessageIngame;
  engine::Ref<engine::Object> Panel_Effect;
  engine::Ref<engine::Object> Panel_GameOver;  // shown and hidden by the death handling
  engine::Ref<engine::Object> Panel_EnchantEffect;

  void Panel(std::string_view key, int level = 0);
  void InPanel(std::string_view key, int level = 0);
  void EffectPanel(std::string_view key);

  void Start() override;
  void Update() override;

  // Jobs waiting, not counting the one on screen; for tests and the debug overlay.
  size_t pendingMessages() const { return messageQueue_.size(); }
  size_t pendingIngame() const { return ingameQueue_.size(); }
  bool effectPlaying() const { return effectPlaying_; }

  // The text a job shows: the message term, then a blank and the level when not 0.
  static std::string MessageText(std::string_view key, int level);

 private:
  struct Job {
    engine::Ref<engine::Object> panel;
    std::string key;
    int level = 0;
    bool effect = false;  // Panel_Effect: hidden after a real-time wait
  };

  static void Enqueue(std::deque<Job>& queue, Job job);
  engine::Routine Pump(std::deque<Job>& queue);
  engine::Routine Show(Job job);
  void UpdateGrowthEffect();

  std::deque<Job> messageQueue_;
  std::deque<Job> ingameQueue_;
  bool effectPlaying_ = false;
};

}  // namespace core

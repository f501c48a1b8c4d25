/*
 * Plays each layer of a shared controller by keeping just a state index and a normalised time for
 * it. Update moves the times on; the clip, the sprite and the state info are worked out from them
 * on request. values_ and layers_ run parallel to the controller's parameters and layers, so
 * SetController replaces them along with it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"

namespace anim {
namespace {

const std::string& NoSprite() {
  static const std::string empty;
  return empty;
}

}  // namespace

void Animator::SetController(ControllerPtr controller) {
  if (controller == controller_) return;
  std::vector<float> values;
  if (controller) {
    for (const AnimatorParameter& p : controller->parameters) {
      // Matched by name, since the same parameter may have another index in the new controller.
      // This needs the old controller_ and values_, so both are replaced only after the loop.
      int old = controller_ ? controller_->FindParameter(p.name) : -1;
      values.push_back(old >= 0 ? values_[static_cast<size_t>(old)] : p.defaultValue);
    }
  }
  controller_ = std::move(controller);
  values_ = std::move(values);
  ResetPlayback();
}

void Animator::ResetPlayback() {
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorLayer& layer : controller_->layers) layers_.push_back({layer.defaultState, 0});
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (!controller_) return;
  int i = controller_->FindParameter(parameter);
  if (i < 0) {
    engine::DebugLog::LogWarning("Animator on ", object().name, ": no parameter \"", parameter,
                                 "\" in ", controller_->name);
    return;
  }
  values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  int i = controller_ ? controller_->FindParameter(parameter) : -1;
  return i < 0 ? 0.0f : values_[static_cast<size_t>(i)];
}

void Animator::Play(std::string_view state, int layer, std::optional<double> normalizedTime) {
  if (!controller_) return;
  int index = controller_->FindState(layer, state);
  if (index < 0) {
    engine::DebugLog::LogWarning("Animator on ", object().name, ": no state \"", state,
                                 "\" in layer ", layer, " of ", controller_->name);
    return;
  }
  // FindState has refused a layer out of range, and layers_ has one entry for each of the
  // controller's layers.
  Playback& p = layers_[static_cast<size_t>(layer)];
  // Lets a caller ask for the same state every frame without restarting it; passing 0.0 does
  // restart it.
  if (!normalizedTime && p.state == index) return;
  p.state = index;
  p.normalizedTime = std::max(0.0, normalizedTime.value_or(0.0));
}

bool Animator::ValidLayer(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size());
}

const AnimatorState* Animator::CurrentState(int layer) const {
  if (!controller_ || !ValidLayer(layer)) return nullptr;
  const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
  int state = layers_[static_cast<size_t>(layer)].state;
  if (state < 0 || state >= static_cast<int>(l.states.size())) return nullptr;
  return &l.states[static_cast<size_t>(state)];
}

const AnimationClip* Animator::CurrentClip(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (!s) return nullptr;
  if (!s->isBlend()) return &s->clip;
  // Chosen anew on each call, so a parameter change can switch the clip while the layer's time
  // runs on.
  return &s->Motion(GetFloat(s->blendX), GetFloat(s->blendY));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (!s) return {};
  // Not null here: CurrentState has just found a state for this layer.
  const AnimationClip* clip = CurrentClip(layer);
  return {s->name, layers_[static_cast<size_t>(layer)].normalizedTime, clip->length};
}

const std::string& Animator::currentSprite(int layer) const {
  const AnimationClip* clip = CurrentClip(layer);
  if (!clip) return NoSprite();
  return clip->SpriteAt(layers_[static_cast<size_t>(layer)].normalizedTime);
}

void Animator::Advance(float seconds) {
  if (seconds <= 0) return;
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer)
    if (const AnimationClip* clip = CurrentClip(layer))
      layers_[static_cast<size_t>(layer)].normalizedTime += seconds / clip->TimingLength();
}

void Animator::Update() {
  Advance(time().deltaTime);
}

}  // namespace anim

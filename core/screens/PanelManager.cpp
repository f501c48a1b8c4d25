#include "core/screens/PanelManager.h"

#include "core/sound/SFX.h"
#include "core/terms/TermKeys.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

// The text widget of a message panel: its first child's first child.
ui::Text* PanelText(engine::Object& panel) {
  if (panel.children().empty() || panel.children()[0]->children().empty()) return nullptr;
  return panel.children()[0]->children()[0]->GetComponent<ui::Text>();
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

void PanelManager::Panel(std::string_view key, int level) {
  Enqueue(messageQueue_, {Panel_Message, std::string(key), level, false});
}

void PanelManager::InPanel(std::string_view key, int level) {
  Enqueue(ingameQueue_, {Panel_MessageIngame, std::string(key), level, false});
}

void PanelManager::EffectPanel(std::string_view key) {
  Enqueue(ingameQueue_, {Panel_Effect, std::string(key), 0, true});
}

void PanelManager::Enqueue(std::deque<Job>& queue, Job job) {
  // A message repeated every frame (a full inventory during auto play) would
  // otherwise build a backlog of minutes: the same message still waiting at the
  // back of its queue is not queued again.
  if (!queue.empty()) {
    const Job& last = queue.back();
    if (last.key == job.key && last.level == job.level && last.panel == job.panel) return;
  }
  queue.push_back(std::move(job));
}

std::string PanelManager::MessageText(std::string_view key, int level) {
  std::string text = loc::Localization::Translate(TermKeys::Message(key));
  if (level != 0) text += " " + std::to_string(level);
  return text;
}

void PanelManager::Start() {
  StartRoutine(Pump(messageQueue_));
  StartRoutine(Pump(ingameQueue_));
}

engine::Routine PanelManager::Pump(std::deque<Job>& queue) {
  while (true) {
    if (queue.empty()) {
      co_await engine::NextFrame();
      continue;
    }
    Job job = std::move(queue.front());
    queue.pop_front();
    co_await Show(std::move(job));
  }
}

engine::Routine PanelManager::Show(Job job) {
  if (Contains(job.key, "success"))
    if (SFX* sfx = SFX::Instance()) sfx->Play_Ok();
  if (engine::Object* panel = job.panel.Get()) {
    if (ui::Text* text = PanelText(*panel)) text->SetText(MessageText(job.key, job.level));
    panel->SetActive(true);
  }
  if (job.effect) {
    co_await engine::WaitRealtime(kEffectSeconds);
    if (engine::Object* panel = job.panel.Get()) panel->SetActive(false);
    co_return;
  }
  co_await engine::Wait(kShowSeconds);
  if (Contains(job.key, "content")) co_await engine::Wait(kContentExtraSeconds);
  if (engine::Object* panel = job.panel.Get()) panel->SetActive(false);
  co_await engine::Wait(kGapSeconds);
}

void PanelManager::Update() {
  UpdateGrowthEffect();
}

void PanelManager::UpdateGrowthEffect() {
  engine::Object* panel = Panel_EnchantEffect.Get();
  if (!panel || !panel->activeInHierarchy()) {
    // Something else may hide the panel mid-animation; the flag must not stick,
    // or the next effect would never start.
    effectPlaying_ = false;
    return;
  }
  if (panel->children().size() < 3) return;
  auto* animator = panel->children()[2]->GetComponent<anim::Animator>();
  if (!animator) return;
  if (!effectPlaying_) {
    effectPlaying_ = true;
    animator->SetEnabled(true);
    animator->Play("Effect", 0, 0.0);
    return;
  }
  if (animator->GetCurrentAnimatorStateInfo().normalizedTime > 1) {
    effectPlaying_ = false;
    panel->SetActive(false);
    animator->SetEnabled(false);
  }
}

}  // namespace core

/*
 * Casts skills from the quick slots and runs one cooldown per button. SkillButtonSetting makes the
 * checks, spends and saves the MP, has Cast create the skill object and then starts the Cooldown
 * routine. That routine holds the button's entry in cooling_ true while it runs, and MayCast and
 * SkillChange read it. The cooldown belongs to the button, not to the skill.
 */
#include "field/controls/ControllerSkill.h"

#include <algorithm>
#include <cmath>

#include "core/save/Database.h"
#include "core/screens/InfoText.h"
#include "field/player/Player.h"
#include "field/player/PlayerAttack.h"
#include "field/player/PlayerCalc.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace field {
namespace {

bool InRange(int button) {
  return button >= 0 && button < ControllerSkill::kSkillCount;
}

}  // namespace

bool ControllerSkill::cooling(int button) const {
  return InRange(button) && cooling_[static_cast<size_t>(button)];
}

bool ControllerSkill::SkillChange() const {
  return std::none_of(cooling_.begin(), cooling_.end(), [](bool c) { return c; });
}

// The attack flag read is the one the skill raises when it is made, not the copy the
// player takes at physics steps: two presses with no step between cast once.
bool ControllerSkill::MayCast(int button) const {
  const Player* p = player.Get();
  // cooling() answers false for a button out of range, so InRange has to be asked as well.
  if (!p || cooling(button) || !InRange(button)) return false;
  const PlayerCalc* calc = p->calc();
  const PlayerAttack* attack = p->attacking();
  // A player without a calc or attack component is not blocked by the missing one.
  return !(calc && calc->die) && !(attack && attack->attack);
}

void ControllerSkill::SkillButtonSetting(int s, int b) {
  SkillManager* skills = SkillManager::Instance();
  core::Database* db = core::Database::Instance();
  // Cast and Cooldown rely on these checks: Cast uses the manager and the player untested, and
  // Cooldown indexes cooling_ with b.
  if (s == -1 || !skills || !skills->Has(s) || !db || !db->slot || !MayCast(b)) return;
  const auto i = static_cast<size_t>(s);
  const int cost = skills->mp[i];
  const float cooldown = skills->coolTime[i];
  // Too little MP ends here with a message, before anything is spent and without a cooldown.
  if (db->slot->mp < cost) {
    if (core::InfoText* log = core::InfoText::Instance()) log->Info("notEnoughMp");
    return;
  }
  db->slot->mp -= cost;
  db->Save();
  Cast(s);
  StartRoutine(Cooldown(b, cooldown));
}

void ControllerSkill::Cast(int s) {
  const SkillManager& skills = *SkillManager::Instance();
  Player* p = player.Get();
  const engine::Vec3 at = p->object().position();
  engine::Object* made = world().Instantiate(skills.skill[static_cast<size_t>(s)], at);
  if (!made) return;
  const engine::Vec3 c = object().localScale;
  // The size comes from this component's own object, and of the player's scale only the sign of x
  // counts: c.x of 1.5 with the player at -1 gives -1.5.
  made->localScale = {p->object().localScale.x > 0 ? c.x : -c.x, c.y, 0};
}

std::string ControllerSkill::SecondsText(float r) {
  if (r >= 1) return std::to_string(static_cast<int>(r));
  // 0.25 gives 3 tenths and shows "0.3"; 0.96 rounds up to 10 tenths and shows "1.0".
  if (r <= 0) return {};
  // One decimal, the half rounded up, "." whatever the locale.
  const int tenths = static_cast<int>(std::floor(static_cast<double>(r) * 10 + 0.5));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void ControllerSkill::ShowCooldown(int b, float fill, const std::string& text) const {
  // The button list is filled separately from kSkillCount and may be shorter, so both limits are
  // tested.
  if (!InRange(b) || static_cast<size_t>(b) >= skillButton.size()) return;
  const engine::Object* button = skillButton[static_cast<size_t>(b)].Get();
  if (!button) return;
  const auto& children = button->children();
  if (children.size() > kFillChild)
    if (auto* image = children[kFillChild]->GetComponent<ui::Image>()) image->SetFillAmount(fill);
  if (children.size() > kTimeChild)
    if (auto* label = children[kTimeChild]->GetComponent<ui::Text>()) label->SetText(text);
}

engine::Routine ControllerSkill::Cooldown(int b, float seconds) {
  const auto slot = static_cast<size_t>(b);
  cooling_[slot] = true;
  // A cooldown of 0 (or less) is over at once, with nothing divided by it.
  float f = 0, r = seconds, fill = seconds > 0 ? 1.0f : 0.0f;
  while (fill > 0) {
    // Time is taken off before the first display: with 4 seconds and a frame of 0.5, f is 0.125,
    // the fill 0.875 and the text "3".
    const float dt = time().deltaTime;
    f += dt / seconds;
    r -= dt;
    fill = std::clamp(1 - f, 0.0f, 1.0f);
    // Leaving here skips a last display and wait, so the button is freed in the same frame its
    // time runs out.
    if (fill <= 0) break;
    ShowCooldown(b, fill, SecondsText(r));
    co_await engine::NextFrame();
  }
  cooling_[slot] = false;
  ShowCooldown(b, 0, {});
}

}  // namespace field

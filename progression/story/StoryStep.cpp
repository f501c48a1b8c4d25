/*
 * Turns story step ids into their kind and target by arithmetic, and table rows into display text.
 * Kind splits an id into chapter and step, Target builds on Kind, and HuntStep is the reverse of
 * Target for hunts. The text methods go by the row's need instead: 0 means no target, and
 * IsMaterial picks both the name and the verb of any other.
 */
#include "progression/story/StoryStep.h"

#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "platform/loc/Localization.h"

namespace progression {
namespace {

using Texts = core::LocTerms::StoryMain;

std::string T(const std::string& key) {
  return loc::Localization::Translate(key);
}

// Monster ids of the six chapters end at 605 and materials start at 3900100, so one limit
// separates them. Need 0 would pass as a monster, so callers handle it first.
bool IsMaterial(int need) {
  return need > StoryStep::kLastMonsterNeed;
}

// The target's name and the word of what is done with it.
std::string TargetName(const tables::Story_MainTable& row) {
  return IsMaterial(row.need) ? T(core::TermKeys::ItemName(row.need))
                              : T(core::TermKeys::Monster(row.need));
}

std::string Verb(const tables::Story_MainTable& row) {
  return IsMaterial(row.need) ? Texts::story_Main_Collect() : Texts::story_Main_Hunt();
}

}  // namespace

StepKind StoryStep::Kind(int step) {
  // Step 305 is chapter 3, step 5: a collection, whose target is 3900302.
  const int c = Chapter(step), s = step % 100;
  if (step < 0 || c < 1 || c > kChapters || s >= kSteps) return StepKind::None;
  if (s == 0) return StepKind::Arrival;
  if (s == kSteps - 1) return StepKind::BossDungeon;
  return s % 2 == 1 ? StepKind::Collection : StepKind::Hunt;
}

int StoryStep::Target(int step) {
  const int c = Chapter(step), s = step % 100;
  switch (Kind(step)) {
    case StepKind::Arrival:
      // Chapter 3's town is 300, and so is its first monster, so a target has a meaning only
      // together with its kind.
      return c * 100;
    case StepKind::Collection:
      return kMaterials + c * 100 + (s - 1) / 2;
    case StepKind::Hunt:
      return c * 100 + (s - 2) / 2;
    case StepKind::BossDungeon:
      return c - 1;
    case StepKind::None:
      break;
  }
  return 0;
}

int StoryStep::HuntStep(int monsterId) {
  const int c = monsterId / 100, k = monsterId % 100;
  // Monster 302 gives step 306, and 305 gives 312. A k of 6 would give 314, which is past the
  // chapter's last step.
  if (monsterId < 0 || c < 1 || c > kChapters || k > 5) return 0;
  return c * 100 + 2 * k + 2;
}

std::string StoryStep::ObjectiveText(const tables::Story_MainTable& row) {
  std::string text = T(core::TermKeys::StoryStep(row.id, 2));
  if (row.need == 0) return text;
  text += "\n\n<color=green>" + T(core::TermKeys::Map(row.map)) + "</color> ";
  text += "<color=orange>" + TargetName(row) + "</color> " + std::to_string(row.require) + " " +
          Verb(row);
  return text;
}

std::string StoryStep::TrackerName(const tables::Story_MainTable& row) {
  if (row.need == 0) return T(core::TermKeys::StoryStep(row.id, 0));
  return TargetName(row) + " " + std::to_string(row.require) + " " + Verb(row);
}

std::string StoryStep::TrackerText(const tables::Story_MainTable& row, int count) {
  // The require appears twice for a step with a target: once in the name and once after the count,
  // as in 3/10.
  std::string text =
      TrackerName(row) + " ( " + std::to_string(count) + "/" + std::to_string(row.require) + " )";
  if (row.map != 0) text += " <color=orange>" + Texts::story_Main_TouchMove() + "</color>";
  return text;
}

}  // namespace progression

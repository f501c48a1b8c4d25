/*
 * Joins a fixed prefix with an id, number or word to make a term key. Nothing here looks a key up
 * or checks its argument, so an id without a row still gives a well-formed key. Changing a prefix
 * or a padding width renames keys, and content/terms.csv must change with it.
 */
#include "core/terms/TermKeys.h"

#include <cstdlib>

namespace core::TermKeys {

// Widened before std::abs, since the lowest int has no positive int counterpart. The sign is not
// counted as a digit and longer numbers are kept whole: with 4 digits, -7 gives "-0007" and 12345
// stays "12345".
std::string Padded(int value, int digits) {
  std::string text = std::to_string(std::abs(static_cast<long long>(value)));
  if (static_cast<int>(text.size()) < digits)
    text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::string Message(std::string_view key) {
  return "Message/message_" + std::string(key);
}

std::string Info(std::string_view key) {
  return "Info/info_" + std::string(key);
}

std::string ItemName(int itemId) {
  return "Item/item_" + Padded(itemId, 4) + "_Name";
}

std::string ItemDesc(int itemId) {
  return "Item/item_" + Padded(itemId, 4) + "_Desc";
}

std::string Map(int mapId) {
  return "Map/map_" + Padded(mapId, 5);
}

std::string Monster(int monsterId) {
  return "Monster/monster_" + Padded(monsterId, 5);
}

std::string Skill(int skillId) {
  return "Skill/skill_" + Padded(skillId, 4);
}

std::string Talk(std::string_view npc) {
  return "Talk/talk_" + std::string(npc);
}

std::string Tip(int n) {
  return "Tip/tip_" + std::to_string(n);
}

std::string GuideName(int missionId) {
  return "Guide/guide_" + std::to_string(missionId) + "_Name";
}

std::string GuideDesc(int missionId) {
  return "Guide/guide_" + std::to_string(missionId) + "_Desc";
}

std::string StoryStep(int stepId, int part) {
  return "StoryMain/story_Main_" + std::to_string(stepId) + "_" + std::to_string(part);
}

namespace {

// The integer division drops the last two digits: 1203 gives 1200 and 3, hence "1200_03".
std::string ByHundreds(std::string_view prefix, int id) {
  return std::string(prefix) + std::to_string(id / 100 * 100) + "_" + Padded(id % 100, 2);
}

}  // namespace

std::string QuestTitle(int questId) {
  return ByHundreds("Quest/quest_", questId);
}

std::string AchieveTitle(int achievementId) {
  return ByHundreds("Achieve/achieve_", achievementId);
}

std::string Grade(int grade) {
  return "Reinforce/reinforce_Grade_" + std::to_string(grade);
}

std::string UpgradeOption(int optionId) {
  return "Upgrade/upgrade_" + std::to_string(optionId);
}

std::string Banned(std::string_view reason) {
  return "banned_" + std::string(reason);
}

}  // namespace core::TermKeys

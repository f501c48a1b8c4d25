#pragma once

#include <string>
#include <string_view>

// The term keys the game builds at run time. Every caller builds its key here, and
// the term registry (TermRegistry.h) lists the same patterns for the lint, so a
// key the game can ask for always has its row in content/terms.csv.
namespace core::TermKeys {

// "Message/message_" + a message key (PanelManager).
std::string Message(std::string_view key);
// "Info/info_" + a log key (InfoText).
std::string Info(std::string_view key);
// "Item/item_" + the id in at least four digits + "_Name" / "_Desc".
std::string ItemName(int itemId);
std::string ItemDesc(int itemId);
// "Map/map_" + the map id in five digits.
std::string Map(int mapId);
// "Monster/monster_" + the monster id in five digits.
std::string Monster(int monsterId);
// "Skill/skill_" + the skill row id in four digits.
std::string Skill(int skillId);
// "Talk/talk_" + the NPC's object name: its speech bubble.
std::string Talk(std::string_view npc);
// "Tip/tip_" + the tip number.
std::string Tip(int n);
// The title of a quest or an achievement: "Quest/quest_" or "Achieve/achieve_", the
// id's hundreds (id / 100 x 100), "_" and the rest in two digits: "Quest/quest_100_01"
// for quest 101, "Achieve/achieve_200_00" for achievement 200.
std::string QuestTitle(int questId);
std::string AchieveTitle(int achievementId);
// "Guide/guide_" + the mission id + "_Name" / "_Desc".
std::string GuideName(int missionId);
std::string GuideDesc(int missionId);
// "StoryMain/story_Main_" + the step id + "_" + part: 0 the tracker name of a step
// without a target, 1 its introduction, 2 its objective, 3 its completion.
std::string StoryStep(int stepId, int part);
// "Reinforce/reinforce_Grade_" + an upgrade grade (0 to 4): the grade's name.
std::string Grade(int grade);
// "Upgrade/upgrade_" + an upgrade option id (1 to 11): the option's stat.
std::string UpgradeOption(int optionId);
// "banned_" + the ban reason ("Refund", "Cheat" or ""): the ban panel's second line.
std::string Banned(std::string_view reason);

// The number written with at least `digits` digits, zero-padded; a minus sign first.
std::string Padded(int value, int digits);

}  // namespace core::TermKeys

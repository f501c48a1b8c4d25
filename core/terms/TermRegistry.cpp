/*
 * Expands each kind of term key into the full list of keys it can yield. MakePatterns() pairs a
 * readable pattern with a function that makes its keys, either from the content rows in
 * TermSources or from word lists and number ranges kept here. Patterns() builds that table once,
 * and AllKeys() runs its functions in order and drops repeats. Most functions go through TermKeys,
 * so the registry and the game spell a key the same way. The caller provides the rows, for
 * instance from TermSources::FromContent().
 */
#include "core/terms/TermRegistry.h"

#include <set>

#include "core/terms/LocTerms.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "items/store/ItemIds.h"
#include "tables/Content.h"
#include "tables/CopyTable.h"
#include "tables/Max.h"

namespace core {
namespace {

// Makes one key per row, in row order. Rows that give the same key give it repeatedly; AllKeys()
// removes the repeats later.
template <class List, class Make>
std::vector<std::string> Each(const List& rows, Make&& make) {
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(make(row));
  return keys;
}

// Equipment, consumables and etc rows share one key space, so the three tables are walked with the
// same function: ItemName for the names, ItemDesc for the descriptions.
std::vector<std::string> ItemKeys(const TermSources& s, std::string (*make)(int)) {
  std::vector<std::string> keys;
  for (const auto& r : s.equipment) keys.push_back(make(r.id));
  for (const auto& r : s.consume) keys.push_back(make(r.id));
  for (const auto& r : s.etc) keys.push_back(make(r.id));
  return keys;
}

// Turns bare words into keys. The maker is a plain function pointer, which lets TermKeys::Message
// or TermKeys::Info be passed by name.
std::vector<std::string> Vocabulary(const std::vector<std::string>& words,
                                    std::string (*make)(std::string_view)) {
  std::vector<std::string> keys;
  for (const auto& w : words) keys.push_back(make(w));
  return keys;
}

// The keys of the numbers first to last.
std::vector<std::string> Numbered(std::string (*make)(int), int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n) keys.push_back(make(n));
  return keys;
}

// The order of the entries is the order of the keys in AllKeys(). The lambdas capture nothing and
// work only from the sources handed to them, so the table can be built before any content is
// loaded and used with different sources.
std::vector<TermPattern> MakePatterns() {
  return {
      {"Group/term", "the fixed terms of LocTerms",
       [](const TermSources&) { return LocTerms::AllKeys(); }},
      {"Group/term", "the screens' terms of ScreenTerms",
       [](const TermSources&) { return ScreenTerms::AllKeys(); }},
      {"Message/message_{key}", "the message keys of PanelManager's callers",
       [](const TermSources&) {
         // The vocabulary holds only the part after "Message/message_": "max_Coin" becomes
         // "Message/message_max_Coin".
         return Vocabulary(TermRegistry::MessageKeys(), TermKeys::Message);
       }},
      {"Message/message_{growth result}", "the result lines of the growth windows",
       [](const TermSources&) {
         // Same prefix as the entry above, but kept as its own pattern so that a report can name
         // the growth windows as the source.
         return Vocabulary(TermRegistry::GrowthResults(), TermKeys::Message);
       }},
      {"Info/info_{key}", "the log keys of InfoText's callers",
       [](const TermSources&) { return Vocabulary(TermRegistry::InfoKeys(), TermKeys::Info); }},
      {"Item/item_{id}_Name", "equipment, consume and etc rows",
       [](const TermSources& s) { return ItemKeys(s, TermKeys::ItemName); }},
      {"Item/item_{id}_Desc", "equipment, consume and etc rows",
       [](const TermSources& s) { return ItemKeys(s, TermKeys::ItemDesc); }},
      {"Map/map_{id:D5}", "map rows",
       [](const TermSources& s) {
         // Map ids are padded to five digits: map 101 gives "Map/map_00101".
         return Each(s.map, [](const tables::MapTable& r) { return TermKeys::Map(r.id); });
       }},
      {"Monster/monster_{id:D5}", "monster rows",
       [](const TermSources& s) {
         return Each(s.monster,
                     [](const tables::MonsterTable& r) { return TermKeys::Monster(r.id); });
       }},
      {"Skill/skill_{id:D4}", "skill rows",
       [](const TermSources& s) {
         // Four digits here, against five for maps and monsters: skill 12 gives
         // "Skill/skill_0012".
         return Each(s.skill, [](const tables::SkillTable& r) { return TermKeys::Skill(r.id); });
       }},
      {"Quest/quest_{id / 100 * 100}_{id % 100:D2}", "quest rows",
       [](const TermSources& s) {
         // Quest 215 gives "Quest/quest_200_15".
         return Each(s.quest,
                     [](const tables::QuestTable& r) { return TermKeys::QuestTitle(r.id); });
       }},
      {"Achieve/achieve_{id / 100 * 100}_{id % 100:D2}", "achievement rows (once per id)",
       [](const TermSources& s) {
         // Several rows may carry one achievement id. Each() then returns the key once per row,
         // and it is AllKeys() that brings it down to one.
         return Each(s.achievement, [](const tables::AchievementTable& r) {
           return TermKeys::AchieveTitle(r.id);
         });
       }},
      {"Guide/guide_{id}_Name", "guide rows",
       [](const TermSources& s) {
         // Guide ids are not padded, so mission 7 gives "Guide/guide_7_Name".
         return Each(s.guide,
                     [](const tables::GuideTable& r) { return TermKeys::GuideName(r.id); });
       }},
      {"Guide/guide_{id}_Desc", "guide rows",
       [](const TermSources& s) {
         return Each(s.guide,
                     [](const tables::GuideTable& r) { return TermKeys::GuideDesc(r.id); });
       }},
      {"StoryMain/story_Main_{id}_{1, 2, 3}", "storymain rows",
       [](const TermSources& s) {
         // Three keys a row: step 5 gives "StoryMain/story_Main_5_1", then "_5_2" and "_5_3". Part
         // 0 has its own pattern below because not every step has it.
         std::vector<std::string> keys;
         for (const auto& r : s.storymain)
           for (int part = 1; part <= 3; ++part) keys.push_back(TermKeys::StoryStep(r.id, part));
         return keys;
       }},
      {"StoryMain/story_Main_{id}_0", "storymain rows without a target (need 0)",
       [](const TermSources& s) {
         // Only a row whose need is 0 gets a part 0 key. Listing it for the other rows would
         // demand terms for steps that have a target.
         std::vector<std::string> keys;
         for (const auto& r : s.storymain)
           if (r.need == 0) keys.push_back(TermKeys::StoryStep(r.id, 0));
         return keys;
       }},
      {"Talk/talk_{npc}", "the speech bubbles of the town NPCs",
       [](const TermSources&) {
         std::vector<std::string> keys;
         for (const auto& npc : TermRegistry::NpcNames()) keys.push_back(TermKeys::Talk(npc));
         return keys;
       }},
      {"Tip/tip_{n}", "the loading-screen tips 0 to 3",
       [](const TermSources&) {
         // The count is exclusive: kTipCount of 4 gives tips 0 to 3.
         std::vector<std::string> keys;
         for (int n = 0; n < TermRegistry::kTipCount; ++n) keys.push_back(TermKeys::Tip(n));
         return keys;
       }},
      {"type_{id / 10000} / type_{id / 1000000}", "equipment parts 1 to 12, consumables, materials",
       [](const TermSources&) {
         // An item of each part, a consumable and a material.
         std::vector<std::string> keys;
         // Builds a sample id whose division by 10000 yields the part: part 1 is 1010000, giving
         // 101, and part 12 is 1120000, giving 112.
         for (int part = 1; part <= TermRegistry::kEquipmentParts; ++part)
           keys.push_back(items::TypeTerm(1000000 + part * 10000));
         // For these two the leading digit decides: 2000000 / 1000000 is 2 and 3000000 / 1000000
         // is 3.
         for (int id : {2000000, 3000000}) keys.push_back(items::TypeTerm(id));
         return keys;
       }},
      {"Reinforce/reinforce_Grade_{grade}", "the upgrade grades 0 to 4",
       [](const TermSources&) { return Numbered(TermKeys::Grade, 0, tables::Max::upgrade); }},
      {"Upgrade/upgrade_{option id}", "the upgrade options 1 to 11",
       [](const TermSources&) {
         // Both ends are included and the upper one is read from tables::Max, so raising that
         // limit makes the registry expect the new terms too.
         return Numbered(TermKeys::UpgradeOption, 1, tables::Max::upgrade_Id);
       }},
      {"Package/package_Limit_{num}", "the limited packages 400 to 409",
       [](const TermSources&) {
         // Both ends count, which makes ten keys. The prefix is written out here and not taken
         // from TermKeys, so a change to it must be made by hand wherever else the key is built.
         std::vector<std::string> keys;
         for (int num = 400; num <= 409; ++num)
           keys.push_back("Package/package_Limit_" + std::to_string(num));
         return keys;
       }},
      {"Product/product_{product id}", "the store's catalogue",
       [](const TermSources&) {
         std::vector<std::string> keys;
         // Adds the products from..to, both included. The prefix carries its own trailing
         // underscore: "vx_cash_" with 0 and 5 gives six keys, "Product/product_vx_cash_0" to
         // "Product/product_vx_cash_5".
         auto add = [&](const std::string& prefix, int from, int to) {
           for (int i = from; i <= to; ++i)
             keys.push_back("Product/product_" + prefix + std::to_string(i));
         };
         add("vx_cash_", 0, 5);
         add("vx_inventory_", 0, 4);
         add("vx_pack_", 0, 9);
         add("vx_pack_limit_", 0, 9);
         // The costumes count from 1, unlike the other products, which start at 0.
         add("vx_costume_", 1, 3);
         return keys;
       }},
      {"banned_{reason}", "the ban reasons of the ban check",
       [](const TermSources&) {
         // The words must match the ones ReadBan() in CheckRules.cpp puts in Ban::reason, capitals
         // included, for they become part of the key: "banned_Refund".
         std::vector<std::string> keys;
         for (const char* reason : {"", "Refund", "Cheat"})
           keys.push_back(TermKeys::Banned(reason));
         return keys;
       }},
  };
}

}  // namespace

// The content has to be open before the first table is copied, so EnsureContentOpen() comes first.
// A table added to TermSources needs its own line here, or its list stays empty and its patterns
// yield no keys.
TermSources TermSources::FromContent() {
  tables::EnsureContentOpen();
  TermSources s;
  s.equipment = tables::CopyTable<tables::EquipmentTable>();
  s.consume = tables::CopyTable<tables::ConsumeTable>();
  s.etc = tables::CopyTable<tables::EtcTable>();
  s.map = tables::CopyTable<tables::MapTable>();
  s.monster = tables::CopyTable<tables::MonsterTable>();
  s.skill = tables::CopyTable<tables::SkillTable>();
  s.quest = tables::CopyTable<tables::QuestTable>();
  s.achievement = tables::CopyTable<tables::AchievementTable>();
  s.guide = tables::CopyTable<tables::GuideTable>();
  s.storymain = tables::CopyTable<tables::Story_MainTable>();
  return s;
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. C++ guarantees that a local static is initialised once even if threads race to it.
const std::vector<TermPattern>& TermRegistry::Patterns() {
  static const std::vector<TermPattern> patterns = MakePatterns();
  return patterns;
}

// The set decides whether a key is new and the vector keeps the order, which a set alone would
// lose. insert() copies the key and reports in second whether it was added; only after that is the
// original moved into the result. The keys are expanded anew at each call.
std::vector<std::string> TermRegistry::AllKeys(const TermSources& sources) {
  std::vector<std::string> all;
  std::set<std::string> seen;
  for (const auto& pattern : Patterns())
    for (auto& key : pattern.keys(sources))
      if (seen.insert(key).second) all.push_back(std::move(key));
  return all;
}

// Kept by hand, without the "Message/message_" prefix. Nothing ties this list to the callers, so a
// message key that is passed to PanelManager but not entered here never reaches AllKeys().
const std::vector<std::string>& TermRegistry::MessageKeys() {
  // Examples of the message families, and the keys of the Parts built so far.
  static const std::vector<std::string> keys = {
      "success_Buy",
      "success_Reward",
      "max_Cash",
      "max_Coin",
      "max_Inventory",
      "notEnough_Coin",
      "notEnough_Item",
      "etc_Locked",
      "etc_EntranceLv",
      "etc_SaveFailed",
      "success_Quest",
      "success_Achieve",
      "etc_LevelUp",
      "etc_MapBroken",
      "max_Soul",
      "notEnough_Level",
      "etc_NeedAccount",
      "etc_Cloud_CoolTime",
      "success_Card",
      "notEnough_Cash",
      "etc_CantUse",
      "etc_EquipPotion",
      "etc_UnequipPotion",
      "max_Slot",
      "etc_RankFailed",
      "etc_CantMove",
      "etc_Here",
      "success_Sell",
      "success_Extract",
      "success_Delete",
      "max_Mileage",
      // The daily dungeons, the mines and crafting.
      "content_CantGo",
      "content_Clear",
      "content_Fail",
      "content_Boss",
      "content_Stone",
      "content_Coin",
      "content_Exp",
      "content_Pet",
      "content_SkillBook",
      "content_Artifact",
      "content_Material",
      "success_Craft",
      // Equipment growth.
      "max_Enchant",
      "max_Transcendence",
      "max_Level",
      "success_Enchant",
      "transcendence_Success",
      "transcendence_Fail",
      // Auto play, the skill panel and the pet.
      "etc_AutoLv",
      "etc_Auto",
      "etc_SkillCoolTime",
      "success_NewSkill",
      "success_PetLevelUp",
      // The shop.
      "notEnough_Mileage",
      "notEnough_Soul",
  };
  return keys;
}

// Suffixes for TermKeys::Message(), as in MessageKeys(): "enchant_Protect" becomes
// "Message/message_enchant_Protect".
const std::vector<std::string>& TermRegistry::GrowthResults() {
  // The upgrade's with the empty suffix is the success roll at the top grade.
  static const std::vector<std::string> keys = {
      "upgrade_Increases", "upgrade_Maintain", "upgrade_Fail",
      "upgrade_",          "enchant_Success",  "enchant_Maintain",
      "enchant_Protect",   "enchant_Degrade",  "success_Refining",
  };
  return keys;
}

// The spelling counts, since the name goes into the key unchanged: "Potion" gives
// "Talk/talk_Potion".
const std::vector<std::string>& TermRegistry::NpcNames() {
  static const std::vector<std::string> names = {"Potion", "Craft", "Teleport"};
  return names;
}

// These go through TermKeys::Info(), so "coinFull" becomes "Info/info_coinFull".
const std::vector<std::string>& TermRegistry::InfoKeys() {
  static const std::vector<std::string> keys = {
      "welcome", "coin", "exp", "item", "coinFull", "inventoryFull", "notEnoughMp", "tooFar",
  };
  return keys;
}

}  // namespace core

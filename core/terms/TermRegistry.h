#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace core {

// The content rows that term keys are made from.
struct TermSources {
  tables::RowList<tables::EquipmentTable> equipment;
  tables::RowList<tables::ConsumeTable> consume;
  tables::RowList<tables::EtcTable> etc;
  tables::RowList<tables::MapTable> map;
  tables::RowList<tables::MonsterTable> monster;
  tables::RowList<tables::SkillTable> skill;
  tables::RowList<tables::QuestTable> quest;
  tables::RowList<tables::AchievementTable> achievement;
  tables::RowList<tables::GuideTable> guide;
  tables::RowList<tables::Story_MainTable> storymain;

  // Copies the tables of the content asset in the table store.
  static TermSources FromContent();
};

// One pattern of keys the game builds, with every key it can build.
struct TermPattern {
  std::string pattern;  // "Item/item_{id}_Name"
  std::string source;   // where its values come from, for the lint's report
  std::function<std::vector<std::string>(const TermSources&)> keys;
};

// The one list of every term key the game asks for: the fixed terms of LocTerms and
// each pattern built at run time, expanded over the content rows and the
// vocabularies of the callers. The term lint reads it; a Part that adds a key adds
// it here.
class TermRegistry {
 public:
  static const std::vector<TermPattern>& Patterns();
  // Every key of every pattern, without repeats, in pattern order.
  static std::vector<std::string> AllKeys(const TermSources& sources);

  // The message keys passed to PanelManager and the log keys passed to InfoText.
  static const std::vector<std::string>& MessageKeys();
  static const std::vector<std::string>& InfoKeys();
  // The town NPCs by object name; each has a speech-bubble term.
  // The result lines of the growth windows, after "Message/message_".
  static const std::vector<std::string>& GrowthResults();
  static const std::vector<std::string>& NpcNames();
  static constexpr int kTipCount = 4;
  static constexpr int kEquipmentParts = 12;
};

}  // namespace core

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

// One entry of the dungeon window: the level range, the dungeon's map and its seconds.
struct DungeonEntry {
  int minLv = 0;
  int maxLv = 0;
  int map = 0;
  int seconds = 0;
  friend bool operator==(const DungeonEntry&, const DungeonEntry&) = default;
};

// The rules of the daily dungeons that need no scene: kinds, counters, entry texts,
// button terms, the experience bonus and the timer's text.
struct ContentRules {
  static constexpr int kMaxLevel = 60;
  static constexpr int kResetCash = 50;
  // Entries a counter gives each day: the free one, then the one by advertisement.
  static constexpr int kEntriesPerDay = 2;

  enum Kind : int {
    kBoss = 0,
    kStone = 1,
    kCoin = 2,
    kExp = 3,
    kPet = 4,
    kSkillBook = 5,
    kArtifact = 6,
    kMaterial = 7,
  };

  static int KindOf(int id) { return id / 100; }
  // Boss dungeons (-99 to 99) count on their own; the others share their kind's counter.
  static bool OwnCounter(int id) { return id >= -99 && id <= 99; }
  static int CounterId(int id) { return OwnCounter(id) ? id : KindOf(id) * 100; }
  // Kinds 0, 1, 3 and 7 end when every monster is dead and count that clear; the
  // farming kinds count at entry and succeed when their time runs out.
  static bool ClearKind(int kind);
  // Boss and exp dungeons: a used-up counter can be bought back for cash.
  static bool Resettable(int id) { return OwnCounter(id) || KindOf(id) == kExp; }

  // "minLv,map,seconds" (up to level 60) or "minLv,maxLv,map,seconds", each a decimal
  // integer; anything else is no entry.
  static std::optional<DungeonEntry> ParseEntry(std::string_view text);

  // The term of a dungeon's entry button for its counter's count (none: no entry today).
  static const char* ButtonTerm(std::optional<int> count, bool adPass, int id);
  // The message key describing the kind when its map starts; empty for none.
  static std::string_view DescKey(int kind);

  // The exp dungeon's bonus monster and multiplier; monster 0 for an id without a bonus.
  struct Bonus {
    int monster = 0;
    int multiplier = 0;
  };
  static Bonus BonusOf(int id);
  // (statExp / 100) x (multiplier x monster exp), the product taken in 64 bits and the
  // result truncated toward zero and kept within 32 bits.
  static int32_t ExpBonus(int id, float statExp, int32_t monsterExp);
  // The character's experience raised by the bonus, kept within 32 bits.
  static int32_t RaiseExp(int32_t exp, int32_t bonus);

  // Whole minutes and seconds, each in two digits: "01:05"; "00:00" at or below 0.
  static std::string TimerText(float seconds);
};

}  // namespace progression

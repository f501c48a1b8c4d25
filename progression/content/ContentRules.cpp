/*
 * Works out the daily dungeons' rules from arguments alone and keeps no state between calls. Entry
 * texts are parsed strictly, so one bad field rejects the whole entry. Both experience functions
 * pass their result through one clamp, which keeps it within 32 bits however large the inputs are.
 */
#include "progression/content/ContentRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace progression {
namespace {

constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();

// The bounds are tested before the cast because converting an out-of-range double to an integer is
// undefined in C++. NaN fails both comparisons, so it is caught first and gives 0.
int32_t Saturate(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(kMost)) return static_cast<int32_t>(kMost);
  if (v <= static_cast<double>(kLeast)) return static_cast<int32_t>(kLeast);
  return static_cast<int32_t>(v);  // toward zero
}

// The whole text must be consumed: "12a" stops at the letter and gives none, as do an empty field,
// a leading space and a number too big for int.
std::optional<int> Decimal(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return v;
}

}  // namespace

bool ContentRules::ClearKind(int kind) {
  return kind == kBoss || kind == kStone || kind == kExp || kind == kMaterial;
}

std::optional<DungeonEntry> ContentRules::ParseEntry(std::string_view text) {
  std::vector<int> parts;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    const auto part = Decimal(text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // "10,5,300" becomes levels 10 to 60, map 5, 300 seconds; "10,20,5,300" sets the upper level to
  // 20.
  if (parts.size() == 3) return DungeonEntry{parts[0], kMaxLevel, parts[1], parts[2]};
  if (parts.size() == 4) return DungeonEntry{parts[0], parts[1], parts[2], parts[3]};
  return std::nullopt;
}

const char* ContentRules::ButtonTerm(std::optional<int> count, bool adPass, int id) {
  if (!count || (*count == 1 && adPass)) return "Content/content_Enter";
  if (*count == 1) return "Content/content_EnterAd";
  return Resettable(id) ? "Content/content_EnterReset" : "Content/content_EnterEnd";
}

std::string_view ContentRules::DescKey(int kind) {
  static constexpr std::string_view kKeys[] = {
      "content_Boss", "content_Stone",     "content_Coin",     "content_Exp",
      "content_Pet",  "content_SkillBook", "content_Artifact", "content_Material"};
  return kind >= 0 && kind < 8 ? kKeys[kind] : std::string_view();
}

ContentRules::Bonus ContentRules::BonusOf(int id) {
  switch (id) {
    case 300:
      return {202, 1005};
    case 301:
      return {302, 1200};
    case 302:
      return {402, 1320};
    case 303:
      return {502, 1395};
    case 304:
      return {602, 1500};
    default:
      return {};
  }
}

int32_t ContentRules::ExpBonus(int id, float statExp, int32_t monsterExp) {
  const Bonus b = BonusOf(id);
  if (b.monster == 0) return 0;
  // Widened before multiplying, since the product can pass 32 bits. For id 300, statExp 50 and
  // monsterExp 50: 1005 x 50 = 50250, and half of it is 25125.
  const int64_t product = static_cast<int64_t>(b.multiplier) * monsterExp;
  const float bonus = (statExp / 100) * static_cast<float>(product);
  return Saturate(static_cast<double>(bonus));
}

int32_t ContentRules::RaiseExp(int32_t exp, int32_t bonus) {
  return Saturate(static_cast<double>(static_cast<int64_t>(exp) + bonus));
}

std::string ContentRules::TimerText(float seconds) {
  // Written as a negated test so that NaN also gives "00:00".
  if (!(seconds > 0)) return "00:00";
  const int64_t whole = static_cast<int64_t>(seconds);
  char text[32];
  // Minutes are not carried into hours: 65.9 seconds reads "01:05" and 3600 reads "60:00".
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                static_cast<long long>(whole % 60));
  return text;
}

}  // namespace progression

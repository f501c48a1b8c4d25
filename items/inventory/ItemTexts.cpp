/*
 * Builds the item panel's text blocks as lines joined by newlines, with colour tags for the parts
 * that stand out. Term keys go through T to be translated, while the LocTerms functions are called
 * and their result is used directly. Stats checks the linked row once and then joins the main
 * stats, the other stats and the options, so its helpers depend on that check.
 */
#include "items/inventory/ItemTexts.h"

#include <cstdio>

#include "core/screens/GameColor.h"
#include "core/terms/LocTerms.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "items/store/EquipmentValues.h"
#include "items/store/ItemIds.h"
#include "platform/loc/Localization.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

using core::LocTerms;

std::string T(const std::string& key) {
  return loc::Localization::Translate(key);
}

// Two digits a channel, so 255, 165, 0 becomes FFA500. The buffer has room for the six digits and
// the closing null; the caller adds the hash sign.
std::string Hex(core::Color32 c) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", c.r, c.g, c.b);
  return digits;
}

// One main stat: the total, then in parentheses the base with the quality's and the
// enchantment's parts when either is not 0.
std::string MainLine(const std::string& term, int base, const tables::EquipmentInfo& item, int up) {
  // With base 100, a quality value of 110, up 5 and a first step of 3, r is 10 and e is 15, and
  // the line reads 125 (100 +10 +15).
  const int64_t r = QualityValue(base, item.random) - base;
  const int64_t e = static_cast<int64_t>(up) * EnchantSteps(item)[0];
  std::string line = term + " " + std::to_string(base + r + e);
  // The parenthesis opens and closes on the same condition; change both together. The test is on
  // the quality, not on r, so a part that comes to 0 is still shown.
  if (item.random != 0 || e != 0) line += " (" + std::to_string(base);
  if (item.random > 0) line += " <color=orange>+" + std::to_string(r) + "</color>";
  // A negative number brings its own minus sign, so only the positive case writes a plus.
  if (item.random < 0) line += " <color=orange>" + std::to_string(r) + "</color>";
  if (e != 0) line += " <color=green>+" + std::to_string(e) + "</color>";
  if (item.random != 0 || e != 0) line += ")";
  return line + "\n";
}

}  // namespace

std::string ItemTexts::Name(int id, int enchant) {
  std::string name = T(NameTerm(id));
  if (enchant != 0) name += " +" + std::to_string(enchant);
  return name;
}

std::string ItemTexts::Type(const tables::EquipmentInfo& item) {
  // A record without its row shows tier 0.
  const int tier = item.itemDB ? item.itemDB->tier : 0;
  return T(TypeTerm(item.id)) + "\n" + LocTerms::ItemPanel::itemPanel_Tier() + " " +
         std::to_string(tier) + "\n" + LocTerms::Upgrade::upgrade() + " " +
         T(core::TermKeys::Grade(item.upgrade));
}

std::string ItemTexts::Type(const tables::ConsumeInfo& stack) {
  std::string text = T(TypeTerm(stack.id)) + "\n" + T(DescTerm(stack.id));
  // Without a linked row a potion shows its description alone.
  if ((IsHpPotion(stack.id) || IsMpPotion(stack.id)) && stack.itemDB)
    text += " " + std::to_string(stack.itemDB->amount);
  return text;
}

std::string ItemTexts::Type(const tables::EtcInfo& stack) {
  return T(TypeTerm(stack.id)) + "\n" + T(DescTerm(stack.id));
}

std::string ItemTexts::Stats(const tables::EquipmentInfo& item) {
  if (!item.itemDB) return "";
  // Each stat line already ends in a newline, so the extra one leaves the blank line before the
  // options.
  return MainStats(item) + OtherStats(*item.itemDB) + "\n" + Options(item);
}

std::string ItemTexts::MainStats(const tables::EquipmentInfo& item) {
  // Dereferenced unchecked: the caller must have made sure of the row.
  const tables::EquipmentTable& row = *item.itemDB;
  std::string text;
  // The row's base decides, not the total, so a stat with base 0 gets no line even on an enchanted
  // item.
  if (row.attack != 0)
    text += MainLine(LocTerms::ItemPanel::itemPanel_Attack(), row.attack, item, row.up);
  if (row.defense != 0)
    text += MainLine(LocTerms::ItemPanel::itemPanel_Defense(), row.defense, item, row.up);
  if (row.hitRate != 0)
    text += MainLine(LocTerms::ItemPanel::itemPanel_HitRate(), row.hitRate, item, row.up);
  return text;
}

std::string ItemTexts::OtherStats(const tables::EquipmentTable& row) {
  using Panel = LocTerms::ItemPanel;
  using Screen = core::ScreenTerms::Inventory;
  std::string text;
  if (row.hp != 0) text += T(Screen::inventory_Hp) + " " + std::to_string(row.hp) + "\n";
  if (row.mp != 0) text += T(Screen::inventory_Mp) + " " + std::to_string(row.mp) + "\n";
  // Holds the term functions uncalled, so a name is fetched only for a value that is shown. The
  // order here is the order on the panel, and 5 is written as 5%.
  const std::pair<std::string (*)(), int> percents[] = {
      {Panel::itemPanel_CritRate, row.critRate}, {Panel::itemPanel_CritDamage, row.critDamage},
      {Panel::itemPanel_Speed, row.speed},       {Panel::itemPanel_Jump, row.jump},
      {Panel::itemPanel_Evasion, row.evasion},   {Panel::itemPanel_Damage, row.damage},
      {Panel::itemPanel_Exp, row.exp},           {Panel::itemPanel_Drop, row.drop},
  };
  for (const auto& [term, value] : percents)
    if (value != 0) text += term() + " " + std::to_string(value) + "%\n";
  return text;
}

std::string ItemTexts::Options(const tables::EquipmentInfo& item) {
  // Without options the coloured heading is left out too.
  if (item.option.empty()) return "";
  std::string text = "<color=#" + Hex(core::GameColor::UpgradeColor_Font(item.upgrade)) + ">" +
                     LocTerms::Upgrade::upgrade() + "</color>\n";
  for (size_t i = 0; i < item.option.size(); ++i) {
    // The newline goes before each option but the first, so the block does not end in an empty
    // line.
    if (i != 0) text += "\n";
    // The suffix comes with the value, so the unit can differ from option to option.
    const auto [value, suffix] = OptionValue(item, i);
    text += T(core::TermKeys::UpgradeOption(item.option[i].optionId)) + " " +
            std::to_string(value) + suffix;
  }
  return text;
}

}  // namespace items

#include "items/store/EquipmentValues.h"

#include "platform/engine/Convert.h"
#include "tables/Max.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

// The value of an option of id 1 to 5: the share of the item's enchant step that
// the option's value buys at the item's grade.
int GradeShare(int optionId, int64_t value, int64_t grade, int up) {
  const int64_t divisor = grade - value + 2;
  // Options are never made with this value; a foreign save's one gives nothing rather
  // than an infinity cast to an integer.
  if (divisor == 0) return 0;
  float share = static_cast<float>(2 * grade * (up / 4)) / static_cast<float>(divisor);
  if (optionId == 5) share /= 10;
  return engine::TruncToInt(share);
}

}  // namespace

int64_t QualityValue(int base, int random) {
  const int64_t quality = static_cast<int64_t>(random) + 100;
  return engine::TruncToInt64(static_cast<float>(base * quality) / 100.0f);
}

std::array<int, 4> EnchantSteps(const tables::EquipmentInfo& item) {
  const int n = item.enchant;
  return {n, n + 1, 1, n < 2 ? 0 : n - 1};
}

std::pair<int, std::string> OptionValue(const tables::EquipmentInfo& item, size_t index) {
  if (index >= item.option.size()) return {0, ""};
  const tables::EquipmentOption& o = item.option[index];
  const int up = item.itemDB ? item.itemDB->up : 0;
  if (o.optionId >= 1 && o.optionId <= 5)
    return {GradeShare(o.optionId, o.optionValue, item.upgrade, up), ""};
  if (o.optionId >= 6 && o.optionId <= tables::Max::upgrade_Id) return {o.optionValue, "%"};
  return {0, ""};
}

}  // namespace items

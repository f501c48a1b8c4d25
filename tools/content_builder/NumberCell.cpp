/*
 * Turns a cell's text into a typed 32-bit number or a message saying why it cannot. ParseCell
 * rejects empty text, then picks the integer or float parser by column kind; both drop one leading
 * plus sign but quote the text as written in their messages.
 */
#include "tools/content_builder/NumberCell.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace content_builder {
namespace {

// from_chars takes no leading plus sign; a spreadsheet may write one.
std::string_view WithoutPlus(std::string_view text) {
  // +5 becomes 5, but +-5 keeps its plus, so that from_chars rejects it instead of reading -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

ParsedCell ParseInt(std::string_view text) {
  const std::string_view digits = WithoutPlus(text);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range)
    return {std::nullopt, "'" + std::string(text) + "' is outside the 32-bit integer range"};
  // from_chars stops at the first character that does not fit: 1.5 yields 1 with end at the point,
  // so end must be checked as well.
  if (ec != std::errc() || end != digits.data() + digits.size())
    return {std::nullopt, "'" + std::string(text) + "' is not a whole number"};
  return {tablestore::Cell(value), {}};
}

ParsedCell ParseFloat(std::string_view text) {
  const std::string_view number = WithoutPlus(text);
  float value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range)
    return {std::nullopt, "'" + std::string(text) + "' is outside the 32-bit float range"};
  if (ec != std::errc() || end != number.data() + number.size())
    return {std::nullopt, "'" + std::string(text) + "' is not a number"};
  // from_chars accepts inf and nan as floats, so they get this far.
  if (!std::isfinite(value))
    return {std::nullopt, "'" + std::string(text) + "' is not a finite number"};
  return {tablestore::Cell(value), {}};
}

}  // namespace

ParsedCell ParseCell(std::string_view text, tablestore::ColumnKind kind) {
  if (text.empty()) return {std::nullopt, "the cell is empty"};
  return kind == tablestore::ColumnKind::Int ? ParseInt(text) : ParseFloat(text);
}

}  // namespace content_builder

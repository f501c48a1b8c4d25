/*
 * Works out a regular price from the sale price on another label and writes it to the text of its
 * own object. Start arms a short delay, Update counts it down and calls ShowRegularPrice once, and
 * that hands the sale text to RegularPrice. There the text is split at its blank into currency
 * code and amount, and dollar amounts are handled in cents.
 */
#include "shop/Package_Price.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace shop {
namespace {

// "#,###" or "#,###.##": thousands grouped by commas, up to two decimals without
// trailing zeros, nothing for a zero whole part.
std::string Grouped(double v, bool decimals) {
  // Rounding comes before the split into whole and cents, so 9.999 becomes 10 with no cents rather
  // than 9 with 100.
  const double rounded = decimals ? std::round(v * 100) / 100 : std::round(v);
  auto whole = static_cast<int64_t>(std::floor(rounded));
  std::string digits = whole > 0 ? std::to_string(whole) : "";
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  if (!decimals) return out;
  int cents = static_cast<int>(std::lround((rounded - static_cast<double>(whole)) * 100));
  if (cents == 0) return out;
  char tail[4];
  std::snprintf(tail, sizeof tail, "%02d", cents);
  std::string fraction = tail;
  if (fraction.back() == '0') fraction.pop_back();
  return out + "." + fraction;
}

}  // namespace

void Package_Price::Start() {
  showIn_ = kDelay;
}

void Package_Price::Update() {
  // Negative means idle: showIn_ starts so, and falling below zero ends the wait, so the label is
  // written once per Start.
  if (showIn_ < 0) return;
  showIn_ -= time().deltaTime;
  if (showIn_ < 0) ShowRegularPrice();
}

std::optional<std::string> Package_Price::RegularPrice(std::string_view sale, float multiple) {
  const size_t blank = sale.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view code = sale.substr(0, blank);
  std::string_view rest = sale.substr(blank + 1);
  rest = rest.substr(0, rest.find(' '));
  std::string amountText;
  for (char c : rest)
    if (c != ',' && c != '.') amountText += c;
  std::optional<int64_t> amount = engine::ParseInt(amountText);
  if (!amount || *amount < 0) return std::nullopt;
  const bool usd = code == "USD";
  // Dollar prices are taken to end one cent below a round sum, so the cent is added before
  // multiplying and taken off after: "USD 4.99" times 2 goes 499, 500, 1000, 999 and gives "USD
  // 9.99".
  double v = static_cast<double>(multiple) * static_cast<double>(*amount + (usd ? 1 : 0));
  if (usd) v = (v - 1) / 100;
  return std::string(code) + " " + Grouped(v, usd);
}

void Package_Price::ShowRegularPrice() {
  const ui::Text* sale = text.Get();
  auto* own = object().GetComponent<ui::Text>();
  if (!sale || !own) return;
  if (std::optional<std::string> regular = RegularPrice(sale->text, multiple)) own->text = *regular;
}

}  // namespace shop

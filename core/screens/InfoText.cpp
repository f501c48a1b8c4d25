/*
 * Keeps a log of translated lines and rewrites the widget's whole text after each change. The
 * public calls differ only in what they add behind the translated key; all of them end in Append,
 * which trims, stores and redraws.
 */
#include "core/screens/InfoText.h"

#include "core/terms/TermKeys.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

std::string Line(std::string_view key) {
  return "\n" + loc::Localization::Translate(TermKeys::Info(key));
}

}  // namespace

void InfoText::Start() {
  lines_.clear();
  Redraw();
  Info("welcome");
}

void InfoText::Info(std::string_view key) {
  Append(Line(key));
}

void InfoText::Info(std::string_view key, int n) {
  // Thousands grouped with commas; 0 gives no digits at all.
  Append(Line(key) + " +" + engine::FormatGrouped(n));
}

void InfoText::Info_Equip(std::string_view key, int itemId) {
  Append(Line(key) + " " + loc::Localization::Translate(TermKeys::ItemName(itemId)));
}

// Old lines go before the new one is added, so with maxLines at 20 the 21st line pushes out the
// first. A maxLines of 0 or less sets no limit.
void InfoText::Append(std::string line) {
  while (maxLines > 0 && static_cast<int>(lines_.size()) >= maxLines) lines_.pop_front();
  lines_.push_back(std::move(line));
  Redraw();
}

std::string InfoText::Joined() const {
  std::string all;
  for (const auto& line : lines_) all += line;
  return all;
}

void InfoText::Redraw() {
  const auto& children = object().children();
  // Without that widget nothing is drawn, but the lines are still kept.
  if (children.empty() || children[0]->children().empty()) return;
  if (auto* text = children[0]->children()[0]->GetComponent<ui::Text>()) text->SetText(Joined());
}

}  // namespace core

#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Singleton.h"

namespace core {

// The scrolling log of the field interface: the last 20 localised lines (gains,
// pick-ups, warnings), oldest first, in the text widget of its first child's first
// child. A new interface starts a new log with the welcome line.
class InfoText : public engine::Singleton<InfoText> {
 public:
  int maxLines = 20;

  void Info(std::string_view key);
  void Info(std::string_view key, int n);
  void Info_Equip(std::string_view key, int itemId);

  void Start() override;
  const std::deque<std::string>& lines() const { return lines_; }
  // Every line joined oldest first; each begins with a line break.
  std::string Joined() const;

 private:
  void Append(std::string line);
  void Redraw();

  std::deque<std::string> lines_;
};

}  // namespace core

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace video {

// The named sorting layers of the world, back to front. A name that is not in
// the list sorts with "Default".
class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  SortingLayers() : names_{kDefault} {}
  // Replaces the list; "Default" is added at the front when missing.
  void Set(std::vector<std::string> backToFront);
  int Index(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace video

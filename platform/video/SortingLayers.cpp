/*
 * Turns a layer name into its position in a back-to-front list that is sure to hold the default
 * layer.
 */
#include "platform/video/SortingLayers.h"

#include <algorithm>

namespace video {

void SortingLayers::Set(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
    backToFront.insert(backToFront.begin(), kDefault);
  names_ = std::move(backToFront);
}

int SortingLayers::Index(std::string_view name) const {
  int fallback = 0;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
    // Noted during the scan, so an unknown name needs no second pass.
    if (names_[i] == kDefault) fallback = static_cast<int>(i);
  }
  return fallback;
}

}  // namespace video

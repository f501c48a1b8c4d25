#pragma once

#include <filesystem>

namespace video {

// The two faces every text is set in: DejaVu Sans, and Noto Sans CJK for what it
// lacks (Korean above all). The CJK collection holds several faces; kKoreanIndex
// picks the Korean one.
struct FontFiles {
  std::filesystem::path latin;
  std::filesystem::path korean;
  int koreanIndex = 0;

  // The installed Debian fonts (fonts-dejavu-core, fonts-noto-cjk); a path is left
  // empty when nothing is found.
  static FontFiles Installed();
};

}  // namespace video

#pragma once

#include <filesystem>
#include <string>

namespace video {

// The two faces every text is set in, found through fontconfig: a Korean face that has
// the Hangul syllables and the Latin letters (Noto Sans CJK KR where it is installed),
// and a Latin face for everything it has (DejaVu Sans where it is installed), which is
// the Korean face itself when no other font has the Latin letters. A face inside a font
// collection is picked by its index.
struct FontFiles {
  std::filesystem::path latin;
  int latinIndex = 0;
  std::filesystem::path korean;
  int koreanIndex = 0;

  // The installed fonts as fontconfig knows them; a path is left empty when no
  // installed font covers its letters.
  static FontFiles Installed();
  // Why texts cannot be drawn in both languages, or "" when both faces are there.
  std::string Missing() const;
};

}  // namespace video

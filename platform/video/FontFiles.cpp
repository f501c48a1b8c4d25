#include "platform/video/FontFiles.h"

#include <string>

namespace video {
namespace {

// Face order inside the regular CJK collection: JP, KR, SC, TC, HK.
constexpr int kKoreanInCollection = 1;

}  // namespace

FontFiles FontFiles::Installed() {
  namespace fs = std::filesystem;
  std::error_code ec;
  FontFiles f;
  for (const char* p :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
    if (fs::is_regular_file(p, ec)) {
      f.latin = p;
      break;
    }
  struct Candidate {
    const char* path;
    int index;
  };
  for (Candidate c :
       {Candidate{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kKoreanInCollection},
        Candidate{"/usr/share/fonts/opentype/noto/NotoSansCJKkr-Regular.otf", 0},
        Candidate{"/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", kKoreanInCollection}})
    if (fs::is_regular_file(c.path, ec)) {
      f.korean = c.path;
      f.koreanIndex = c.index;
      break;
    }
  return f;
}

}  // namespace video

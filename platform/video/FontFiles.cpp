#include "platform/video/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <initializer_list>
#include <memory>
#include <optional>

namespace video {
namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetFree {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct ConfigFree {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

struct Face {
  std::filesystem::path file;
  int index = 0;
};

// Letters a face must have: the Latin alphabet, and for the Korean face the first and
// the last Hangul syllable and the first jamo as well.
std::unique_ptr<FcCharSet, CharSetFree> Letters(bool hangul) {
  std::unique_ptr<FcCharSet, CharSetFree> letters(FcCharSetCreate());
  for (FcChar32 c = 'A'; c <= 'Z'; ++c) FcCharSetAddChar(letters.get(), c);
  for (FcChar32 c = 'a'; c <= 'z'; ++c) FcCharSetAddChar(letters.get(), c);
  if (hangul)
    for (FcChar32 c : {0xAC00u, 0xD7A3u, 0x3131u}) FcCharSetAddChar(letters.get(), c);
  return letters;
}

// The best installed scalable face for `pattern` (a fontconfig name such as
// "DejaVu Sans:lang=en") that has every one of `letters`.
std::optional<Face> Match(FcConfig* config, const char* pattern, const FcCharSet& letters) {
  std::unique_ptr<FcPattern, PatternFree> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern)));
  if (!wanted) return std::nullopt;
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetFree> sorted(
      FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    int index = 0;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
      continue;
    if (!FcCharSetIsSubset(&letters, has)) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return Face{reinterpret_cast<const char*>(file), index};
  }
  return std::nullopt;
}

}  // namespace

FontFiles FontFiles::Installed() {
  FontFiles f;
  // A configuration of our own, gone when the faces are found: nothing else of the
  // program uses fontconfig.
  std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
  if (!config) return f;
  if (auto korean = Match(config.get(), "sans-serif:lang=ko", *Letters(true))) {
    f.korean = korean->file;
    f.koreanIndex = korean->index;
  }
  if (auto latin = Match(config.get(), "DejaVu Sans:lang=en", *Letters(false))) {
    f.latin = latin->file;
    f.latinIndex = latin->index;
  } else {
    f.latin = f.korean;
    f.latinIndex = f.koreanIndex;
  }
  return f;
}

std::string FontFiles::Missing() const {
  if (!korean.empty() && !latin.empty()) return "";
  return "no installed font has both Hangul and Latin letters (fontconfig found none)";
}

}  // namespace video

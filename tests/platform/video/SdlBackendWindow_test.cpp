// The SDL backend in a real window (run on a virtual display; skipped without
// one): images from the art folder, placeholders for missing or broken files,
// flipping, opacity and the letterboxed canvas.
#include "platform/video/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/video/ArtAtlas.h"
#include "platform/video/DrawList.h"
#include "platform/video/MessageScreen.h"
#include "platform/video/Screen.h"

// The X client libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:libgallium\n"
         "leak:libLLVM\nleak:libdbus\nleak:libSDL2\nleak:libfontconfig\n";
}

namespace {

namespace fs = std::filesystem;
using video::DrawItem;
using video::DrawKind;

uint32_t Rgb(uint32_t argb) {
  return argb & 0xFFFFFF;
}

class SdlBackendWindow : public ::testing::Test {
 protected:
  fs::path art;
  std::unique_ptr<video::SdlBackend> backend;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    art = fs::temp_directory_path() / ("quomb-art-" + std::to_string(std::random_device{}()));
    fs::create_directories(art / "Item");
    fs::create_directories(art / "Broken");
    WriteHalves(art / "Item" / "halves.png");
    std::ofstream(art / "Broken" / "bad.png") << "not a picture";
    WriteHalves(Outside());
    WriteAtlas();
    video::WindowOptions options;
    options.software = true;
    options.artRoot = art;
    std::string error;
    backend = video::SdlBackend::Open(options, error);
    ASSERT_TRUE(backend) << error;
  }
  void TearDown() override {
    backend.reset();
    if (!art.empty()) {
      fs::remove_all(art);
      fs::remove(Outside());
    }
  }

  fs::path Outside() const { return art.parent_path() / (art.filename().string() + "-out.png"); }

  // 4 x 2 pixels: the left half red, the right half blue.
  static void WriteHalves(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) px[y * (s->pitch / 4) + x] = x < 2 ? 0xFFFF0000u : 0xFF0000FFu;
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }

  // A sheet of three 4 x 4 squares, red, blue and green, drawn at twice the canvas's
  // pixels, and its index: the red one fills, the blue one (two names) stands on a
  // pivot, the green one repeats; "Item/halves" also names a frame, but its file wins.
  void WriteAtlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    constexpr uint32_t kColours[] = {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 12; ++x) px[y * (s->pitch / 4) + x] = kColours[x / 4];
    IMG_SavePNG(s, (art / "sheet_0.png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(art / video::ArtAtlas::kIndexName) << R"({"format": 1, "sheets": [
      {"file": "sheet_0.png", "w": 12, "h": 4, "scale": 2, "frames": [
        {"names": ["Atlas/red", "Item/halves"], "rect": [0, 0, 4, 4], "pivot": [2, 2], "place": "fill"},
        {"names": ["Atlas/blue", "Atlas/alias"], "rect": [4, 0, 4, 4], "pivot": [2, 4],
         "place": "pivot"},
        {"names": ["Atlas/green"], "rect": [8, 0, 4, 4], "pivot": [2, 2], "place": "repeat"}]}]})";
  }

  video::Screenshot Draw(video::DrawList& list) {
    list.clearColor = {0, 0, 0, 1};
    backend->RequestScreenshot();
    backend->Render(list);
    auto shot = backend->TakeScreenshot();
    EXPECT_TRUE(shot);
    return shot ? *shot : video::Screenshot{};
  }

  static DrawItem Sprite(std::string path, video::DrawRect rect, engine::Color color = {}) {
    DrawItem i;
    i.kind = DrawKind::Sprite;
    i.sprite = video::Sprite::FromPath(std::move(path), {0, 1, 0, 1});
    i.rect = rect;
    i.color = color;
    return i;
  }
};

TEST_F(SdlBackendWindow, ImagesLoadByPathAndMissingOrBrokenOnesArePlaceholders) {
  EXPECT_EQ(backend->ImageSize("Item/halves")->w, 4);
  EXPECT_EQ(backend->ImageSize("Item/halves.png")->h, 2);
  EXPECT_FALSE(backend->ImageSize("Broken/bad"));  // said once on standard error
  EXPECT_FALSE(backend->ImageSize("Item/none"));
  // A readable image beside the art folder is still out of reach.
  EXPECT_FALSE(backend->ImageSize("../" + art.filename().string() + "-out"));
  EXPECT_FALSE(backend->ImageSize(Outside().string()));

  video::DrawList list;
  list.Add(Sprite("Item/halves", {100, 100, 80, 40}));
  DrawItem flipped = Sprite("Item/halves", {300, 100, 80, 40});
  flipped.flipX = true;
  list.Add(flipped);
  list.Add(Sprite("Item/none", {500, 100, 100, 100}));
  list.Add(Sprite("Broken/bad", {700, 100, 100, 100}));
  list.Add(Sprite("Item/halves", {900, 100, 80, 40}, {1, 1, 1, 0.5f}));
  video::Screenshot shot = Draw(list);
  EXPECT_EQ(Rgb(shot.At(110, 120)), 0xFF0000u);
  EXPECT_EQ(Rgb(shot.At(170, 120)), 0x0000FFu);
  EXPECT_EQ(Rgb(shot.At(310, 120)), 0x0000FFu) << "a flipped image shows its right half left";
  EXPECT_EQ(Rgb(shot.At(370, 120)), 0xFF0000u);
  EXPECT_EQ(Rgb(shot.At(510, 110)), 0x00FF00u) << "a missing file is a placeholder in its colour";
  EXPECT_EQ(Rgb(shot.At(710, 110)), 0x00FF00u) << "so is a broken one";
  uint32_t half = Rgb(shot.At(910, 120));
  EXPECT_NEAR(static_cast<int>(half >> 16), 128, 3) << "half opaque over black";
  EXPECT_EQ(Rgb(shot.At(50, 50)), 0u);
}

TEST_F(SdlBackendWindow, AtlasFramesDrawTheirPartOfTheSheetAndAMissingPathIsSaidOnce) {
  EXPECT_EQ(backend->ImageSize("Atlas/red")->w, 2) << "in canvas pixels: the sheet is finer";
  EXPECT_FALSE(backend->ImagePivot("Atlas/red")) << "a filling frame has no pivot";
  auto pivot = backend->ImagePivot("Atlas/alias");
  ASSERT_TRUE(pivot);
  EXPECT_FLOAT_EQ(pivot->x, 0.5f);
  EXPECT_FLOAT_EQ(pivot->y, 0) << "measured from the bottom";
  EXPECT_EQ(backend->ImageSize("Item/halves")->h, 2) << "the picture file, not the frame";

  testing::internal::CaptureStderr();
  video::DrawList list;
  list.Add(Sprite("Atlas/red", {100, 100, 40, 40}));
  list.Add(Sprite("Atlas/alias", {200, 100, 40, 40}));
  list.Add(Sprite("Atlas/green", {300, 100, 100, 40}));
  list.Add(Sprite("Atlas/none", {500, 100, 40, 40}));
  video::Screenshot shot = Draw(list);
  Draw(list);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Rgb(shot.At(120, 120)), 0xFF0000u);
  EXPECT_EQ(Rgb(shot.At(220, 120)), 0x0000FFu) << "by either of its names";
  for (int x : {305, 355, 395}) EXPECT_EQ(Rgb(shot.At(x, 120)), 0x00FF00u) << x;
  EXPECT_EQ(Rgb(shot.At(405, 120)), 0u) << "the repeats end with the box";
  EXPECT_EQ(Rgb(shot.At(520, 110)), 0x00FF00u) << "a missing frame is a placeholder";
  const std::string line = "no art for Atlas/none";
  ASSERT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "said once: " << said;
}

// Placeholder shapes carry their colour and opacity in the texture: a faded one blends
// over what is under it, an opaque box covers its rectangle, a round one leaves its
// corners, and a long thin strip is still drawn as a box with its border.
TEST_F(SdlBackendWindow, PlaceholdersBlendByTheirOpacityAndKeepTheirShape) {
  video::DrawList list;
  DrawItem back;
  back.kind = DrawKind::Rect;
  back.rect = {0, 0, 1280, 720};
  back.color = {0, 0, 1, 1};
  list.Add(back);
  list.Add(Sprite("Item/none", {100, 100, 100, 100}, {1, 1, 1, 0.5f}));
  DrawItem round = Sprite("Item/none", {300, 100, 100, 100});
  round.sprite.shape = video::PlaceholderShape::Circle;
  list.Add(round);
  list.Add(Sprite("Item/none", {0, 400, 1280, 30}));
  video::Screenshot shot = Draw(list);
  const uint32_t faded = Rgb(shot.At(115, 185));  // clear of the label
  EXPECT_NEAR(static_cast<int>(faded >> 8 & 0xFF), 128, 6) << "half the green";
  EXPECT_NEAR(static_cast<int>(faded & 0xFF), 128, 6) << "over half the blue";
  EXPECT_EQ(Rgb(shot.At(350, 125)), 0x00FF00u);
  EXPECT_EQ(Rgb(shot.At(302, 102)), 0x0000FFu) << "the corner of a circle shows what is under it";
  EXPECT_EQ(Rgb(shot.At(400, 415)), 0x00FF00u) << "the strip's inside";
  EXPECT_NE(Rgb(shot.At(400, 400)), 0x00FF00u) << "and its darker border";
}

TEST_F(SdlBackendWindow, ClipAndFilledPartsAreHonoured) {
  video::DrawList list;
  DrawItem fill;
  fill.kind = DrawKind::Rect;
  fill.rect = {100, 100, 200, 100};
  fill.color = {1, 1, 1, 1};
  fill.source = {0, 0, 0.5f, 1};  // the left half
  list.Add(fill);
  DrawItem clipped = fill;
  clipped.rect = {400, 100, 200, 100};
  clipped.source = {0, 0, 1, 1};
  clipped.clip = video::DrawRect{400, 100, 50, 50};
  list.Add(clipped);
  video::Screenshot shot = Draw(list);
  EXPECT_EQ(Rgb(shot.At(150, 150)), 0xFFFFFFu);
  EXPECT_EQ(Rgb(shot.At(250, 150)), 0u);
  EXPECT_EQ(Rgb(shot.At(420, 120)), 0xFFFFFFu);
  EXPECT_EQ(Rgb(shot.At(480, 120)), 0u);
  EXPECT_EQ(Rgb(shot.At(420, 170)), 0u);
}

// Pixels in a box that differ from the black background.
int Inked(const video::Screenshot& shot, video::DrawRect box) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x)
      if (Rgb(shot.At(x, y)) != 0) ++n;
  return n;
}

DrawItem TextItem(std::string text, video::DrawRect box) {
  DrawItem t;
  t.kind = DrawKind::Text;
  t.rect = box;
  t.runs.push_back({std::move(text), {1, 1, 1, 1}, 32});
  return t;
}

TEST_F(SdlBackendWindow, KoreanAndLatinTextIsDrawnInItsFaces) {
  video::DrawList list;
  list.Add(TextItem("Quomb", {100, 300, 300, 60}));
  list.Add(TextItem("안녕하세요", {500, 300, 300, 60}));
  DrawItem wrapped = TextItem("one two three four five six", {100, 450, 150, 200});
  wrapped.style.wrap = true;
  wrapped.style.vAlign = video::VAlign::Top;
  list.Add(wrapped);
  video::Screenshot shot = Draw(list);
  EXPECT_GT(Inked(shot, {100, 300, 300, 60}), 200);
  EXPECT_GT(Inked(shot, {500, 300, 300, 60}), 400) << "Hangul comes from the CJK face";
  EXPECT_GT(Inked(shot, {100, 530, 150, 40}), 50) << "a wrapped text goes on below its first line";
  EXPECT_EQ(Inked(shot, {260, 450, 100, 200}), 0) << "and stays inside its width";
}

TEST(SdlBackendNoFontsWindow, TextIsSkippedAndTheRestDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  video::WindowOptions options;
  options.software = true;
  options.fonts = {};  // neither face can be opened
  std::string error;
  auto backend = video::SdlBackend::Open(options, error);
  ASSERT_TRUE(backend) << error;
  video::DrawList list;
  list.Add(TextItem("no font", {100, 100, 300, 60}));
  DrawItem box;
  box.kind = DrawKind::Rect;
  box.rect = {500, 100, 50, 50};
  list.Add(box);
  backend->RequestScreenshot();
  backend->Render(list);
  backend->Render(list);  // said once, not every frame
  auto shot = backend->TakeScreenshot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(Inked(*shot, {100, 100, 300, 60}), 0);
  EXPECT_EQ(Rgb(shot->At(520, 120)), 0xFFFFFFu);
}

TEST_F(SdlBackendWindow, AWiderWindowLetterboxesTheCanvas) {
  SDL_SetWindowSize(backend->window(), 1600, 720);
  SDL_PumpEvents();
  int wx = 0, wy = 0;
  backend->CanvasToWindow(0, 0, wx, wy);
  EXPECT_EQ(wx, 160);
  EXPECT_EQ(wy, 0);
  backend->CanvasToWindow(video::kScreenWidth, video::kScreenHeight, wx, wy);
  EXPECT_EQ(wx, 1440);
  EXPECT_EQ(wy, 720);
}

// Pixels of two screenshots' boxes (of one size) that differ in a channel by more
// than a rounding would, and how many of the first's are inked at all.
struct Difference {
  int differing = 0, inked = 0;
};
Difference Compare(const video::Screenshot& a, int ax, int ay, const video::Screenshot& b, int bx,
                   int by, int w, int h) {
  Difference d;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = Rgb(a.At(ax + x, ay + y)), q = Rgb(b.At(bx + x, by + y));
      if (p != 0) ++d.inked;
      for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((p >> shift) & 0xFF) -
                     static_cast<int>((q >> shift) & 0xFF)) > 24) {
          ++d.differing;
          break;
        }
    }
  return d;
}

TEST_F(SdlBackendWindow, InAWindowTwiceTheCanvasTextsAreSetAtTheWindowsOwnPixels) {
  // The same words at half the size in a window of twice the canvas's pixels must look
  // as sharp as at full size in a window of the canvas's own: set at 60 pixels, not
  // set at 30 and stretched.
  auto words = [](float size, video::DrawRect box) {
    DrawItem t = TextItem("Quomb 한국어", box);
    t.runs[0].size = size;
    t.style.hAlign = video::HAlign::Left;
    t.style.vAlign = video::VAlign::Top;
    return t;
  };
  video::DrawList full;
  full.Add(words(60, {100, 100, 900, 120}));
  video::Screenshot reference = Draw(full);

  video::WindowOptions options;
  options.software = true;
  options.width = 2 * video::kScreenWidth;
  options.height = 2 * video::kScreenHeight;
  std::string error;
  auto large = video::SdlBackend::Open(options, error);
  ASSERT_TRUE(large) << error;
  EXPECT_NE(SDL_GetWindowFlags(large->window()) & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  EXPECT_FLOAT_EQ(large->density(), 2);
  video::DrawList half;
  half.Add(words(30, {50, 50, 450, 60}));
  half.clearColor = {0, 0, 0, 1};
  large->RequestScreenshot();
  large->Render(half);
  auto shot = large->TakeScreenshot();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, options.width) << "the screenshot holds the window's own pixels";
  Difference d = Compare(reference, 100, 100, *shot, 100, 100, 900, 120);
  EXPECT_GT(d.inked, 2000);
  EXPECT_LT(d.differing, d.inked / 50) << "differing " << d.differing << " of " << d.inked;
}

TEST(SdlBackendScreenSaverWindow, TheScreenSaverStaysOffWhileTheWindowIsOpen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  // Even where the desktop's settings would let SDL allow it.
  ::setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
  video::WindowOptions options;
  options.software = true;
  std::string error;
  auto backend = video::SdlBackend::Open(options, error);
  ::unsetenv("SDL_VIDEO_ALLOW_SCREENSAVER");
  ASSERT_TRUE(backend) << error;
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlBackendWindow, AMessageAloneIsShownInTheWindow) {
  backend->RequestScreenshot();
  video::ShowMessageUntilDismissed(*backend, "the content asset cannot be read", 1);
  auto shot = backend->TakeScreenshot();
  ASSERT_TRUE(shot);
  int light = 0;
  for (int y = 300; y < 420; ++y)
    for (int x = 0; x < shot->w; ++x)
      if ((Rgb(shot->At(x, y)) & 0xFF) > 200) ++light;
  EXPECT_GT(light, 500) << "the message's letters in the middle of the window";
  EXPECT_LT(Rgb(shot->At(20, 20)) & 0xFF, 60) << "on a dark ground";
}

}  // namespace

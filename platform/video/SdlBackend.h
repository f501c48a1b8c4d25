#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/FontFiles.h"
#include "platform/video/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace video {

class TextureCache;
class TextRenderer;

// The pixels of one frame of the canvas, 0xAARRGGBB, row by row from the top.
struct Screenshot {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

struct WindowOptions {
  std::string title = "Quomb RPG";
  int width = 1280, height = 720;
  bool software = false;  // the SDL software renderer instead of an accelerated one
  bool vsync = false;
  // Sprite files and the atlas of sheets; empty: no art, every sprite a placeholder.
  std::filesystem::path artRoot;
  FontFiles fonts = FontFiles::Installed();
};

// A resizable window showing the fixed 1280 x 720 canvas, letterboxed and drawn at the
// window's own pixel density (texts are set at the size they appear at). Owns the
// SDL video subsystem while it lives: every texture and font it made is freed
// before the subsystem closes. The screen saver stays off while it is open.
class SdlBackend : public RenderBackend {
 public:
  // Null, with the reason in error, when no window can be opened: no display, or one
  // where SDL can only give its offscreen or dummy stand-in (unless SDL_VIDEODRIVER
  // asks for that one). Texts in a face that has no font are skipped.
  static std::unique_ptr<SdlBackend> Open(const WindowOptions& options, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Render(const DrawList& list) override;
  std::optional<PixelSize> ImageSize(std::string_view path) override;
  std::optional<engine::Vec2> ImagePivot(std::string_view path) override;
  // False while the window is minimised or hidden: nothing is drawn then.
  bool Showing() const override;

  // The window's own events: F11 and Alt+Enter switch between the window and the full
  // screen. True when the event was the window's and goes no further.
  bool HandleEvent(const SDL_Event& event);
  void ToggleFullscreen();
  bool fullscreen() const;
  // Window pixels per canvas pixel as drawn now (above 1 on a high-density display or
  // in a window larger than the canvas).
  float density() const;

  // The next Render keeps a copy of what it drew, read back before it is shown.
  void RequestScreenshot() { wantScreenshot_ = true; }
  std::optional<Screenshot> TakeScreenshot();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  uint32_t windowId() const;
  // Canvas pixels (origin top-left) to window pixels, for events sent to the window.
  void CanvasToWindow(float x, float y, int& wx, int& wy) const;
  size_t cachedTextTextures() const;

 private:
  SdlBackend() = default;
  bool Init(const WindowOptions& options, std::string& error);
  void DrawItemOf(const struct DrawItem& item);
  void DrawRectItem(const struct DrawItem& item);
  void DrawSprite(const struct DrawItem& item);
  void DrawPlaceholder(const struct DrawItem& item);
  void Capture();

  bool videoUp_ = false, imageUp_ = false, ttfUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  bool wantScreenshot_ = false;
  std::optional<Screenshot> screenshot_;
};

}  // namespace video

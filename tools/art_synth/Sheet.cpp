/*
 * Turns a job's frames into numbered PNG pages and a record of where the frames landed. Render
 * hands the job to Pack, which assigns page and corner without drawing, and then runs Draw on one
 * page after another. Pack and Draw both take sizes from SheetSize, so the room reserved is the
 * room drawn. Draw paints the frames, tests their opacity, fills the gutters and saves the file.
 * The Add methods only queue frames on the job; no drawing callback runs before Render.
 */
#include "tools/art_synth/Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace art_synth {
namespace {

// Transparent pixels around every frame, so that smooth scaling never reads a
// neighbour; frames that reach their edges have their edge pixels copied into it.
constexpr int kGutter = 2;

// A frame's size on its sheet: its drawn size at the job's scale, a filling frame's
// rounded up, so that pictures that stand side by side overlap rather than part.
std::pair<int, int> SheetSize(const SheetJob& job, const FrameSpec& f) {
  auto size = [&](int v) {
    const double scaled = v * job.drawScale;
    // The small subtraction drops floating-point noise before rounding up: 100 * 1.1 comes out a
    // hair above 110, and a bare ceil would give 111. A real fraction still rounds up: 25 at scale
    // 1.25 is 31.25, so 32 for a filling frame and 31 for the others.
    return static_cast<int>(f.place == video::FramePlace::Fill ? std::ceil(scaled - 1e-6)
                                                               : std::lround(scaled));
  };
  return {size(f.w), size(f.h)};
}

// The size grows to cover the cells in use, so a page is usually smaller than the sheet limit. The
// corner is that of the frame itself, inside its gutter.
struct Page {
  int w = 0, h = 0;
  std::vector<std::pair<size_t, std::pair<int, int>>> placed;  // frame index, its corner
};

// Shelf packing: frames go left to right in rows, a row as high as its tallest cell, and a new
// page starts when a row no longer fits below. Earlier rows and pages are not revisited.
std::vector<Page> Pack(const SheetJob& job) {
  std::vector<size_t> order(job.frames.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first keeps the frames of a row close in height, which wastes less space. The stable
  // sort leaves equal heights in the job's order, so the same job packs the same way again.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return job.frames[a].h > job.frames[b].h; });
  std::vector<Page> pages(1);
  int x = 0, y = 0, row = 0;
  for (size_t i : order) {
    const FrameSpec& f = job.frames[i];
    const auto [w, h] = SheetSize(job, f);
    const int cw = w + 2 * kGutter, ch = h + 2 * kGutter;
    // Refusing oversized cells here guarantees that a cell fits at the start of an empty page, so
    // the two wraps below need no retry.
    if (cw > kSheetWidth || ch > kSheetHeight || w <= 0 || h <= 0)
      throw std::runtime_error(job.name + ": frame " + f.names.front() + " cannot fit on a sheet");
    // With x at 2000, a cell 104 wide would end at 2104, past 2048, so it starts a new row below
    // the tallest cell of this one. This comes before the height test, which needs the new y.
    if (x + cw > kSheetWidth) x = 0, y += row, row = 0;
    if (y + ch > kSheetHeight) {
      pages.emplace_back();
      x = y = row = 0;
    }
    Page& page = pages.back();
    page.placed.push_back({i, {x + kGutter, y + kGutter}});
    page.w = std::max(page.w, x + cw);
    page.h = std::max(page.h, y + ch);
    x += cw;
    row = std::max(row, ch);
  }
  return pages;
}

// Pivot frames keep a transparent gutter; the other placements get theirs filled by Extrude.
bool ReachesItsEdges(video::FramePlace place) {
  return place != video::FramePlace::Pivot;
}

// Copies a frame's edge pixels into its gutter: across for a repeating frame (its
// right edge continues its left one; a tile's bottom its top too), outward for the
// others.
void Extrude(cairo_surface_t* s, int x, int y, int w, int h, bool wrapX, bool wrapY) {
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  // Cairo gives the stride in bytes; the pixels are indexed as 32-bit words.
  const int stride = cairo_image_surface_get_stride(s) / 4;
  auto at = [&](int px, int py) -> uint32_t& { return data[py * stride + px]; };
  for (int row = 0; row < h; ++row)
    for (int g = 1; g <= kGutter; ++g) {
      // With wrapping, the pixel just left of the frame (g = 1) repeats its last column, x + w -
      // 1, and the one just right of it repeats column x. Without wrapping, the nearest edge
      // column is repeated.
      at(x - g, y + row) = wrapX ? at(x + w - g, y + row) : at(x, y + row);
      at(x + w - 1 + g, y + row) = wrapX ? at(x + g - 1, y + row) : at(x + w - 1, y + row);
    }
  // Runs after the side gutters are filled, and over their columns too, so that the corners are
  // copied from finished pixels.
  for (int g = 1; g <= kGutter; ++g)
    for (int col = -kGutter; col < w + kGutter; ++col) {
      at(x + col, y - g) = wrapY ? at(x + col, y + h - g) : at(x + col, y);
      at(x + col, y + h - 1 + g) = wrapY ? at(x + col, y + g - 1) : at(x + col, y + h - 1);
    }
}

// Whether every pixel of the frame is fully opaque: such frames need no blending.
bool Opaque(cairo_surface_t* s, int x, int y, int w, int h) {
  // In ARGB32 the alpha is the top byte of the native word, so the shift works on either byte
  // order.
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      if ((data[(y + row) * stride + x + col] >> 24) != 0xFF) return false;
  return true;
}

// Draws one page and writes it as the job's name with the page number. Throws std::runtime_error
// when cairo reports a failure, after releasing its objects.
WrittenSheet Draw(const SheetJob& job, const Page& page, size_t number,
                  const std::filesystem::path& folder) {
  WrittenSheet sheet{
      job.name + "_" + std::to_string(number) + ".png", page.w, page.h, job.scale, {}};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  const double k = job.drawScale;
  for (const auto& [index, corner] : page.placed) {
    const FrameSpec& f = job.frames[index];
    const auto [w, h] = SheetSize(job, f);
    cairo_save(cr);
    cairo_translate(cr, corner.first, corner.second);
    cairo_rectangle(cr, 0, 0, w, h);
    // Keeps a drawing that runs past its frame out of the gutter and the neighbouring frames.
    cairo_clip(cr);
    cairo_new_path(cr);
    // The drawing fills the frame edge to edge, whatever the rounding of its size.
    const double kx = static_cast<double>(w) / f.w, ky = static_cast<double>(h) / f.h;
    // A filling frame 25 wide at 1.25 takes 32 pixels, so it is stretched by 32 / 25 = 1.28. The
    // pivot below uses the same factors and stays on the same point of the picture.
    cairo_scale(cr, kx, ky);
    if (f.draw) f.draw(cr);
    cairo_restore(cr);
    std::array<int, 4> slice = f.slice;
    for (int& b : slice) b = static_cast<int>(std::lround(b * k));
    sheet.frames.push_back({f.names, corner.first, corner.second, w, h, f.pivotX * kx,
                            f.pivotY * ky, f.place, slice, false});
  }
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(surface);
  for (PlacedFrame& f : sheet.frames) {
    f.opaque = Opaque(surface, f.x, f.y, f.w, f.h);
    if (ReachesItsEdges(f.place))
      Extrude(surface, f.x, f.y, f.w, f.h,
              f.place == video::FramePlace::Repeat || f.place == video::FramePlace::Tile,
              f.place == video::FramePlace::Tile);
  }
  cairo_surface_mark_dirty(surface);
  // A cairo context keeps its first error, so one look after the loop covers all the drawing calls
  // above.
  const cairo_status_t drawn = cairo_status(cr);
  const std::filesystem::path file = folder / sheet.file;
  const cairo_status_t written =
      drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, file.c_str()) : drawn;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file.string() + ": " + cairo_status_to_string(written));
  // Frames in the index follow the order they were asked for, not the packing order.
  std::sort(sheet.frames.begin(), sheet.frames.end(),
            [](const PlacedFrame& a, const PlacedFrame& b) { return a.names < b.names; });
  return sheet;
}

// The common part of the Add methods; the pivot starts at the frame's centre, and AddPivot
// replaces it.
FrameSpec Spec(std::vector<std::string> names, int w, int h, video::FramePlace place,
               DrawFrame draw) {
  FrameSpec f;
  f.names = std::move(names);
  f.w = w;
  f.h = h;
  f.pivotX = w / 2.0;
  f.pivotY = h / 2.0;
  f.place = place;
  f.draw = std::move(draw);
  return f;
}

}  // namespace

void SheetJob::AddPivot(std::vector<std::string> names, int w, int h, double px, double py,
                        DrawFrame draw) {
  FrameSpec f = Spec(std::move(names), w, h, video::FramePlace::Pivot, std::move(draw));
  f.pivotX = px;
  f.pivotY = py;
  frames.push_back(std::move(f));
}

void SheetJob::AddFill(std::vector<std::string> names, int w, int h, DrawFrame draw) {
  frames.push_back(Spec(std::move(names), w, h, video::FramePlace::Fill, std::move(draw)));
}

void SheetJob::AddRepeat(std::vector<std::string> names, int w, int h, DrawFrame draw) {
  frames.push_back(Spec(std::move(names), w, h, video::FramePlace::Repeat, std::move(draw)));
}

void SheetJob::AddTile(std::vector<std::string> names, int w, int h, DrawFrame draw) {
  frames.push_back(Spec(std::move(names), w, h, video::FramePlace::Tile, std::move(draw)));
}

SheetJob WorldJob(std::string name) {
  SheetJob job;
  job.name = std::move(name);
  job.scale = kWorldScale;
  job.drawScale = kWorldDraw;
  return job;
}

// One border width serves all four sides. It is given in frame pixels; Draw scales it to sheet
// pixels.
void SheetJob::AddSlice(std::vector<std::string> names, int w, int h, int border, DrawFrame draw) {
  FrameSpec f = Spec(std::move(names), w, h, video::FramePlace::Slice, std::move(draw));
  f.slice = {border, border, border, border};
  frames.push_back(std::move(f));
}

// Packing is complete before the first page is drawn, so a frame that cannot fit throws before any
// file is written. A failure while drawing a later page leaves the earlier files in the folder. A
// job without frames writes nothing.
std::vector<WrittenSheet> Render(const SheetJob& job, const std::filesystem::path& folder) {
  std::vector<WrittenSheet> sheets;
  if (job.frames.empty()) return sheets;
  const std::vector<Page> pages = Pack(job);
  for (size_t i = 0; i < pages.size(); ++i) sheets.push_back(Draw(job, pages[i], i, folder));
  return sheets;
}

}  // namespace art_synth
